// LoadScene: the loading screen before a run. Closes the shell's in-game and menu panels, runs
// the loading bar and then sets the traffic by the chosen level (1 off, 2 on, others keep it)
// and opens "Freeroam". LoadHomeScene is the same screen on the way home to "MainScene".
#pragma once
#include "platform/core/Component.h"

namespace mc {

class LoadScene : public Component {
    MC_COMPONENT(LoadScene)
public:
    void start() override;

protected:
    virtual void arrive();
};

class LoadHomeScene final : public LoadScene {
    MC_COMPONENT(LoadHomeScene)

protected:
    void arrive() override;
};

}  // namespace mc
