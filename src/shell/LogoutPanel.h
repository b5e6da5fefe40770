// LogoutPanel: confirms logging out of the channel ("onLogout").
#pragma once
#include "shell/ConfirmPanel.h"

namespace mc {

class LogoutPanel final : public ConfirmPanel {
    MC_COMPONENT(LogoutPanel)
public:
    void Confirm() override;
};

}  // namespace mc
