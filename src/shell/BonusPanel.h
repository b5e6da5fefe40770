// BonusPanel: what the bonus scenes' panels share — one reward to take once per visit, then
// home to the main menu.
#pragma once
#include "shell/BasePanel.h"

namespace mc {

class BonusPanel : public BasePanel {
public:
    Handle<Button> getBtn, homeBtn;
    int rewardType = 1;  // 1 coins, 2 stamina
    int amount = 0;
    bool taken = false;
    void visitHandles(HandleVisitor& v) override {
        BasePanel::visitHandles(v);
        v.all(getBtn, homeBtn);
    }
    void awake() override;
    void Init() override;
    void Take();
    void GoHome();
};

}  // namespace mc
