// BrawnPanel: the stamina offer — watch a rewarded video for 10 stamina points.
#pragma once
#include "shell/VideoOfferPanel.h"

namespace mc {

class BrawnPanel final : public VideoOfferPanel {
    MC_COMPONENT(BrawnPanel)
public:
    void declareOperations(Operations& ops) override;
    void GetBrawn();
    // Spends one stamina point for a run; with none left opens this panel and returns false.
    static bool Spend();

protected:
    void Claim() override { GetBrawn(); }
};

}  // namespace mc
