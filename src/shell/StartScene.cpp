// StartScene: music and the start bar.
#include "shell/StartScene.h"
#include "platform/core/Time.h"
#include "shell/BKMusic.h"
#include "shell/StartPanel.h"
#include "shell/UIManager.h"

namespace mc {

void StartScene::start() {
    Time::setTimeScale(1);
    BKMusic::instance().PlayMusic("Sounds/BGM");
    UIManager::Instance().ShowPanel<StartPanel>();
}

}  // namespace mc
