// WinPanel: a run won — next level, restart or home.
#pragma once
#include "shell/ResultPanel.h"

namespace mc {

class WinPanel final : public ResultPanel {
    MC_COMPONENT(WinPanel)
public:
    Handle<Button> nextBtn;
    void visitHandles(HandleVisitor& v) override {
        ResultPanel::visitHandles(v);
        v.all(nextBtn);
    }
    void awake() override;
    void Init() override;
    void declareOperations(Operations& ops) override;
    void ShowPanel() override;
    void Next();
};

}  // namespace mc
