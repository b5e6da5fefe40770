// UnlockPanel: unlocks one more level for a rewarded video.
#pragma once
#include "shell/BasePanel.h"

namespace mc {

class UnlockPanel final : public BasePanel {
    MC_COMPONENT(UnlockPanel)
public:
    Handle<Button> unLockBtn, closeBtn;
    void visitHandles(HandleVisitor& v) override {
        BasePanel::visitHandles(v);
        v.all(unLockBtn, closeBtn);
    }
    void awake() override;
    void Init() override;
    void declareOperations(Operations& ops) override;
    void UnLockLevel();
    void Close();
};

}  // namespace mc
