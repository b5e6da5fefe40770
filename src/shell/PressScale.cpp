// PressScale: shrinks a held button and restores it on release.
#include "shell/PressScale.h"
#include "platform/core/Node.h"
#include "platform/ui/Button.h"

namespace mc {

void PressScale::start() {
    restScale_ = node()->transform().localScale();
    auto* button = node()->getComponent<Button>();
    if (!button) return;
    Handle<PressScale> self = this;
    button->addPressListener([self](bool down) {
        if (PressScale* p = self.get())
            p->node()->transform().setLocalScale(down ? p->restScale_ * p->pressedScale
                                                      : p->restScale_);
    });
}

}  // namespace mc
