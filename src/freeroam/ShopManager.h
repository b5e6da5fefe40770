// ShopManager: the diamond market panel: exchanges diamonds for cash at the offer chosen on the
// panel, through a confirmation dialog (or the not-enough-diamonds dialog), then a completion
// overlay. The panel lives in the persistent market object (MarketParent), so the garage and free
// roam share it; its close button hands back to whichever scene opened it.
#pragma once
#include <vector>
#include "platform/core/Component.h"

namespace mc {

class Button;
class Label;

class ShopManager final : public Component {
    MC_COMPONENT(ShopManager)
public:
    int requiredDiamond = 10;
    int cashToBuy = 5000;
    int currentDiamond = 0;
    int currentCash = 0;
    std::vector<Handle<Button>> allButtons;  // every button of the panel (found at creation)
    Handle<Label> cashLabel, diamondLabel;
    Handle<Node> confirmationParent;
    Handle<Label> confirmationLabel;
    Handle<Node> notEnoughDiamondParent, notEnoughDiamondPivot;
    Handle<Node> transactionCompletedParent, transactionVortex;
    Handle<Node> background;

    void SetWalletValues();
    void AskConfirmation();
    // An offer button: picks its offer, then asks.
    void AskOffer(int diamonds, int cash);
    void Confirm();
    // The confirmation's YES button: the exchange, then its completion overlay.
    void ConfirmButton();
    void CloseConfirmation();
    void CloseNotEnoughDiamonds();
    void TransactionCompleted();
    void ContinueButton();
    void SetActiveAllButtons(bool enabled);
    void CloseMarketButton();
    // Shows the market (the garage's market button calls it on the node named "ShopManager").
    void OpenMarket();

    // The confirmation question for an offer.
    static std::string confirmationText(int cash, int diamonds);

    MC_HANDLES(allButtons, cashLabel, diamondLabel, confirmationParent, confirmationLabel,
               notEnoughDiamondParent, notEnoughDiamondPivot, transactionCompletedParent,
               transactionVortex, background)
    void declareOperations(Operations& ops) override;
    void awake() override;
    void onEnable() override;

private:
    // The exchange of a confirmed offer; false when no question was open or diamonds ran short.
    bool exchange();
};

}  // namespace mc
