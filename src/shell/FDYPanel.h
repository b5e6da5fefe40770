// FDYPanel: the bonus panel that gives 5 stamina points.
#pragma once
#include "shell/BonusPanel.h"

namespace mc {

class FDYPanel final : public BonusPanel {
    MC_COMPONENT(FDYPanel)
public:
    FDYPanel() {
        rewardType = 2;
        amount = 5;
    }
};

}  // namespace mc
