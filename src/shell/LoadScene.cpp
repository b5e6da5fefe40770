// LoadScene: panels closed, the bar, the traffic by level, free roam.
#include "shell/LoadScene.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Time.h"
#include "profile/TheManager.h"
#include "shell/BrawnManager.h"
#include "shell/GamePanel.h"
#include "shell/LevelPanel.h"
#include "shell/LoadPanel.h"
#include "shell/LostPanel.h"
#include "shell/MainPanel.h"
#include "shell/PausePanel.h"
#include "shell/UIManager.h"
#include "shell/WinPanel.h"

namespace mc {

// Clears away the shell's panels and gives the loading bar arrive as its completion. Since arrive
// is virtual, a subclass changes the destination without touching the rest.
void LoadScene::start() {
    Time::setTimeScale(1);
    UIManager& ui = UIManager::Instance();
    ui.HidePanel<GamePanel>();
    ui.HidePanel<PausePanel>();
    ui.HidePanel<WinPanel>();
    ui.HidePanel<LostPanel>();
    ui.HidePanel<MainPanel>();
    ui.HidePanel<LevelPanel>();
    if (LoadPanel* p = ui.ShowPanel<LoadPanel>()) {
        // The bar finishes long after start has returned, so the callback holds a handle, not a
        // bare pointer, and does nothing if this component is gone by then.
        Handle<LoadScene> self = this;
        p->GoMain([self] {
            if (LoadScene* s = self.get()) s->arrive();
        });
    }
}

void LoadScene::arrive() {
    const int level = BrawnManager::instance().tempLevelId;
    if (level == 1) TheManager::trafficMode = false;
    if (level == 2) TheManager::trafficMode = true;
    SceneManager::load("Freeroam");
}

}  // namespace mc
