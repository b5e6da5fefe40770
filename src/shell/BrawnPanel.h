// BrawnPanel: the stamina offer — watch a rewarded video for 10 stamina points.
#pragma once
#include "shell/BasePanel.h"

namespace mc {

class BrawnPanel final : public BasePanel {
    MC_COMPONENT(BrawnPanel)
public:
    Handle<Button> noBtn, freeBtn;
    void visitHandles(HandleVisitor& v) override {
        BasePanel::visitHandles(v);
        v.all(noBtn, freeBtn);
    }
    void awake() override;
    void Init() override;
    void declareOperations(Operations& ops) override;
    void GetBrawn();
    void Close();
    // Spends one stamina point for a run; with none left opens this panel and returns false.
    static bool Spend();
};

}  // namespace mc
