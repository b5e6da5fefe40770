// StartPanel: the start bar opens the main menu.
#include "shell/StartPanel.h"
#include "platform/core/Node.h"
#include "platform/core/SceneManager.h"
#include "shell/ShellAds.h"
#include "shell/UIManager.h"

namespace mc {

void StartPanel::ShowPanel() {
    ShowActivated();
    setBar(0);
}

void StartPanel::Init() {
    pickBackground();
    ShellAds::Moment("102");
    runBar([] {
        SceneManager::load("MainScene");
        UIManager::Instance().HidePanel<StartPanel>();
        ShellAds::Moment("144");
    });
}

}  // namespace mc
