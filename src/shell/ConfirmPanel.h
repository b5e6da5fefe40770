// ConfirmPanel: a yes-or-no question with an ok and a close button (the exit and logout panels).
#pragma once
#include "shell/BasePanel.h"

namespace mc {

class ConfirmPanel : public BasePanel {
public:
    Handle<Button> okBtn, closeBtn;
    void visitHandles(HandleVisitor& v) override {
        BasePanel::visitHandles(v);
        v.all(okBtn, closeBtn);
    }
    void awake() override;
    void Init() override;
    virtual void Confirm() = 0;
    void Close();
};

}  // namespace mc
