// StartPanel: the start screen's bar; when full it opens "MainScene".
#pragma once
#include "shell/LoadingPanel.h"

namespace mc {

class StartPanel final : public LoadingPanel {
    MC_COMPONENT(StartPanel)
public:
    void ShowPanel() override;
    void Init() override;
};

}  // namespace mc
