// PausePanel: the shell's pause over a run — resume, restart (one stamina point) and home. The
// game clock stops while it is shown.
#pragma once
#include "shell/BasePanel.h"

namespace mc {

class PausePanel final : public BasePanel {
    MC_COMPONENT(PausePanel)
public:
    Handle<Button> restartBtn, homeBtn, resumeBtn;
    void visitHandles(HandleVisitor& v) override {
        BasePanel::visitHandles(v);
        v.all(restartBtn, homeBtn, resumeBtn);
    }
    void awake() override;
    void Init() override;
    void declareOperations(Operations& ops) override;
    void ShowPanel() override;
    void HidePanel(std::function<void()> cellBack) override;
    void Restart();
    void GoHome();
    void Resume();
};

}  // namespace mc
