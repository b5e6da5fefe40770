// ExitPanel: leave the game on confirmation.
#include "shell/ExitPanel.h"
#include "platform/services/ChannelService.h"

namespace mc {

void ExitPanel::Confirm() { ChannelService::instance().send(ChannelService::kShowQuit); }

}  // namespace mc
