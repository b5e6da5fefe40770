// ProfileNoticeKeeper: keeps the profile notice (a MsgPanel with `text`) in front of the panels
// the first scenes open after it (the start screen, the main menu's starter pack) until the
// player dismisses it or another message takes the panel. Lives on a persistent node.
#pragma once
#include <string>
#include "platform/core/Component.h"

namespace mc {

class ProfileNoticeKeeper final : public Component {
    MC_COMPONENT(ProfileNoticeKeeper)
public:
    std::string text;
    void lateUpdate() override;
    // Shows text in the MsgPanel and keeps it in front.
    static void show(const std::string& text);
};

}  // namespace mc
