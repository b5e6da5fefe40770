// DisableObjectButton: hides objectToDisable when its button is pressed. A button given no object
// closes the panel it sits on (its parent), the usual place of a close button.
#pragma once
#include "platform/core/Component.h"

namespace mc {

class DisableObjectButton final : public Component {
    MC_COMPONENT(DisableObjectButton)
public:
    Handle<Node> objectToDisable;

    void Pressed();
    MC_HANDLES(objectToDisable)
    void declareOperations(Operations& ops) override;
    void start() override;
};

}  // namespace mc
