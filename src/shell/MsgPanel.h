// MsgPanel: a one-button notice; its ok button hides it.
#pragma once
#include "shell/BasePanel.h"

namespace mc {

class Label;
class Button;

class MsgPanel final : public BasePanel {
    MC_COMPONENT(MsgPanel)
public:
    Handle<Label> message;
    Handle<Button> okBtm;
    void visitHandles(HandleVisitor& v) override {
        BasePanel::visitHandles(v);
        v.all(message, okBtm);
    }
    // Takes its widgets from the children named after the fields when they are not set.
    void awake() override;
    void Init() override;
    void setMessage(const std::string& text);
};

}  // namespace mc
