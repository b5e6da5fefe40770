// Toggle: an on/off switch. A click flips it; the check graphic is shown while on; the change
// event goes to a named operation (one bool argument) and/or listeners.
#pragma once
#include <functional>
#include <vector>
#include "platform/ui/Selectable.h"
#include "platform/ui/UiBinding.h"

namespace mc {

class Toggle : public Selectable {
    MC_COMPONENT(Toggle)
public:
    bool isOn = false;
    Handle<Node> checkGraphic;  // shown while on
    UiBinding onChange;

    void visitHandles(HandleVisitor& v) override {
        v.all(targetGraphic, checkGraphic, onChange.target);
    }
    void setIsOn(bool on, bool notify = true);
    void addChangeListener(std::function<void(bool)> fn) { listeners_.push_back(std::move(fn)); }

    void awake() override;
    void onUiClick(const PointerData&) override;
    bool wantsUiDrag() const override { return false; }

private:
    void showCheck();
    std::vector<std::function<void(bool)>> listeners_;
};

}  // namespace mc
