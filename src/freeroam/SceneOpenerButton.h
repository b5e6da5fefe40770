// SceneOpenerButton: a button that opens a named scene through the scene loader ("SceneLoader"),
// with the game clock running again. The shop entrance panel sets its scene name.
#pragma once
#include <string>
#include "platform/core/Component.h"

namespace mc {

class SceneOpenerButton final : public Component {
    MC_COMPONENT(SceneOpenerButton)
public:
    std::string sceneName;

    // Sets the scene loader's target, time scale 1, loads "SceneLoader".
    void OpenScene();
    void start() override;
    void declareOperations(Operations& ops) override;
};

}  // namespace mc
