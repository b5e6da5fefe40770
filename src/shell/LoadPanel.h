// LoadPanel: the loading screens' bar; GoMain runs an action when full.
#pragma once
#include <functional>
#include "shell/LoadingPanel.h"

namespace mc {

class LoadPanel final : public LoadingPanel {
    MC_COMPONENT(LoadPanel)
public:
    void ShowPanel() override;
    void Init() override;
    void GoMain(std::function<void()> action);
};

}  // namespace mc
