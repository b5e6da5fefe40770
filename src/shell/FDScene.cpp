// FDScene: shows its bonus panel.
#include "shell/FDScene.h"
#include "platform/core/Time.h"
#include "shell/FDPanel.h"
#include "shell/UIManager.h"

namespace mc {

void FDScene::start() {
    Time::setTimeScale(1);
    UIManager::Instance().ShowPanel<FDPanel>();
}

}  // namespace mc
