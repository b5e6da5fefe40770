// GetCoinsPanel: the coin offer — watch a rewarded video for 5000 coins. Opens whenever a
// purchase lacks coins.
#pragma once
#include "shell/BasePanel.h"

namespace mc {

class GetCoinsPanel final : public BasePanel {
    MC_COMPONENT(GetCoinsPanel)
public:
    Handle<Button> noBtn, freeBtn;
    void visitHandles(HandleVisitor& v) override {
        BasePanel::visitHandles(v);
        v.all(noBtn, freeBtn);
    }
    void awake() override;
    void Init() override;
    void declareOperations(Operations& ops) override;
    void GetCoins();
    void Close();
};

}  // namespace mc
