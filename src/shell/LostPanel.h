// LostPanel: a run lost — restart or home.
#pragma once
#include "shell/ResultPanel.h"

namespace mc {

class LostPanel final : public ResultPanel {
    MC_COMPONENT(LostPanel)
public:
    void awake() override;
    void Init() override;
    void declareOperations(Operations& ops) override;
    void ShowPanel() override;
};

}  // namespace mc
