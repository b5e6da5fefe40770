// ExitPanel: leave the game on confirmation.
#include "shell/ExitPanel.h"
#include "platform/core/Node.h"
#include "platform/core/NodeWiring.h"
#include "platform/services/ChannelService.h"
#include "shell/UIManager.h"

namespace mc {

void ExitPanel::awake() {
    MC_WIRE(node(), okBtn, closeBtn);
    BasePanel::awake();
}
void ExitPanel::Init() {
    onClick(okBtn, &ExitPanel::Confirm);
    onClick(closeBtn, &ExitPanel::Close);
}
void ExitPanel::Confirm() { ChannelService::instance().send(ChannelService::kShowQuit); }
void ExitPanel::Close() { UIManager::Instance().HidePanel<ExitPanel>(); }

}  // namespace mc
