// LoadScene: the loading screen before a run. Closes the shell's in-game and menu panels, runs
// the loading bar and then sets the traffic by the chosen level (1 off, 2 on, others keep it)
// and opens "Freeroam".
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

}  // namespace mc
