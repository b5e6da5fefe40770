// GetCoinsPanel: the coin offer — watch a rewarded video for 5000 coins. Opens whenever a
// purchase lacks coins.
#pragma once
#include "shell/VideoOfferPanel.h"

namespace mc {

class GetCoinsPanel final : public VideoOfferPanel {
    MC_COMPONENT(GetCoinsPanel)
public:
    void declareOperations(Operations& ops) override;
    void GetCoins();

protected:
    void Claim() override { GetCoins(); }
};

}  // namespace mc
