// CheckpointRotator: on the checkpoint marker. Turns the marker every frame to the main camera's
// heading (upright), and names its coloured sign and the panel that pulses on a pass.
#pragma once
#include "platform/core/Component.h"

namespace mc {

class CheckpointRotator final : public Component {
    MC_COMPONENT(CheckpointRotator)
public:
    Handle<Node> mainSprite;   // the coloured sign (its colour marks the last stretch)
    Handle<Node> panelObject;  // pulses when a checkpoint is passed

    // The sign's colour (every renderer below mainSprite is tinted with it).
    void setColor(Color c);
    Color color() const { return color_; }

    MC_HANDLES(mainSprite, panelObject)
    void lateUpdate() override;

private:
    Color color_{0, 1, 1, 0.2f};
};

}  // namespace mc
