// FDScene and FDYScene: show their bonus panels.
#include "shell/FDScene.h"
#include "platform/core/Time.h"
#include "shell/BonusPanel.h"
#include "shell/UIManager.h"

namespace mc {

void FDScene::start() {
    Time::setTimeScale(1);
    UIManager::Instance().ShowPanel<FDPanel>();
}

void FDYScene::start() {
    Time::setTimeScale(1);
    UIManager::Instance().ShowPanel<FDYPanel>();
}

}  // namespace mc
