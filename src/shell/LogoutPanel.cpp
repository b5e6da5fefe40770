// LogoutPanel: log out on confirmation.
#include "shell/LogoutPanel.h"
#include "platform/services/ChannelService.h"

namespace mc {

void LogoutPanel::Confirm() {
    ChannelService::instance().send(ChannelService::kLogout);
    Close();
}

}  // namespace mc
