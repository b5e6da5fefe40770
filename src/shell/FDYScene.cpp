// FDYScene: shows its bonus panel.
#include "shell/FDYScene.h"
#include "platform/core/Time.h"
#include "shell/FDYPanel.h"
#include "shell/UIManager.h"

namespace mc {

void FDYScene::start() {
    Time::setTimeScale(1);
    UIManager::Instance().ShowPanel<FDYPanel>();
}

}  // namespace mc
