// QuitGameButton: quits the application when its button is pressed.
#pragma once
#include "platform/core/Component.h"

namespace mc {

class QuitGameButton final : public Component {
    MC_COMPONENT(QuitGameButton)
public:
    void Pressed();
    void declareOperations(Operations& ops) override;
    void start() override;
};

}  // namespace mc
