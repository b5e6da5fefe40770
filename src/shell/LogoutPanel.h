// LogoutPanel: confirms logging out of the channel ("onLogout").
#pragma once
#include "shell/BasePanel.h"

namespace mc {

class LogoutPanel final : public BasePanel {
    MC_COMPONENT(LogoutPanel)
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
