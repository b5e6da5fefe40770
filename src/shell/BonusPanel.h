// BonusPanel: the bonus scenes' panels — one reward to take (FDPanel: coins, FDYPanel: stamina),
// once per visit, then home to the main menu.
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

class FDPanel final : public BonusPanel {
    MC_COMPONENT(FDPanel)
public:
    FDPanel() {
        rewardType = 1;
        amount = 1000;
    }
};

class FDYPanel final : public BonusPanel {
    MC_COMPONENT(FDYPanel)
public:
    FDYPanel() {
        rewardType = 2;
        amount = 5;
    }
};

}  // namespace mc
