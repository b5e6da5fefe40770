// ExitPanel: confirms leaving the game ("ADShowQuit").
#pragma once
#include "shell/ConfirmPanel.h"

namespace mc {

class ExitPanel final : public ConfirmPanel {
    MC_COMPONENT(ExitPanel)
public:
    void Confirm() override;
};

}  // namespace mc
