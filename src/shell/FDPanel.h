// FDPanel: the bonus panel that gives 1000 coins.
#pragma once
#include "shell/BonusPanel.h"

namespace mc {

class FDPanel final : public BonusPanel {
    MC_COMPONENT(FDPanel)
public:
    FDPanel() {
        rewardType = 1;
        amount = 1000;
    }
};

}  // namespace mc
