// ExitPanel: confirms leaving the game ("ADShowQuit").
#pragma once
#include "shell/BasePanel.h"

namespace mc {

class ExitPanel final : public BasePanel {
    MC_COMPONENT(ExitPanel)
public:
    Handle<Button> okBtn, closeBtn;
    void visitHandles(HandleVisitor& v) override {
        BasePanel::visitHandles(v);
        v.all(okBtn, closeBtn);
    }
    void awake() override;
    void Init() override;
    void Confirm();
    void Close();
};

}  // namespace mc
