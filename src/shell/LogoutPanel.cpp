// LogoutPanel: log out on confirmation.
#include "shell/LogoutPanel.h"
#include "platform/core/Node.h"
#include "platform/core/NodeWiring.h"
#include "platform/services/ChannelService.h"
#include "shell/UIManager.h"

namespace mc {

void LogoutPanel::awake() {
    MC_WIRE(node(), okBtn, closeBtn);
    BasePanel::awake();
}
void LogoutPanel::Init() {
    onClick(okBtn, &LogoutPanel::Confirm);
    onClick(closeBtn, &LogoutPanel::Close);
}
void LogoutPanel::Confirm() {
    ChannelService::instance().send(ChannelService::kLogout);
    UIManager::Instance().HidePanel<LogoutPanel>();
}
void LogoutPanel::Close() { UIManager::Instance().HidePanel<LogoutPanel>(); }

}  // namespace mc
