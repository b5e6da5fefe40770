// LoadHomeScene: the loading screen on the way home; its bar ends in "MainScene".
#pragma once
#include "shell/LoadScene.h"

namespace mc {

class LoadHomeScene final : public LoadScene {
    MC_COMPONENT(LoadHomeScene)

protected:
    void arrive() override;
};

}  // namespace mc
