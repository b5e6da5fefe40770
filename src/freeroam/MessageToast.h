// MessageToast: turns the shell's message panel into a short notice at the top of the screen
// while riding: no shade, no button, nothing that takes a click; it closes itself after
// `seconds` of real time (the pause does not hold it).
#pragma once
#include <string>
#include "platform/core/Component.h"

namespace mc {

class MessageToast final : public Component {
    MC_COMPONENT(MessageToast)
public:
    static constexpr float kSeconds = 2.0f;
    float seconds = kSeconds;

    // Shows the message panel with `text` as a toast.
    static void show(const std::string& text);

    void start() override;
};

}  // namespace mc
