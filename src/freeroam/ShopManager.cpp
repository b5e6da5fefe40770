/*
 * Trades diamonds for cash against the balances stored in Prefs. awake() finds the dialogs and
 * labels by name and gives the dialogs disabled tweens for later use. AskOffer() stores an offer
 * in requiredDiamond and cashToBuy, AskConfirmation() opens either the question or the shortage
 * dialog, and exchange() moves the money only while the question is on screen. The panel's own
 * buttons are off while a dialog is open, so every path that closes one has to turn them on again
 * or open the next dialog.
 */
#include "freeroam/ShopManager.h"
#include "freeroam/MarketParent.h"
#include "freeroam/ScreenNodes.h"
#include "platform/core/GameMath.h"
#include "platform/core/Node.h"
#include "platform/core/TweenHelpers.h"
#include "platform/store/Prefs.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "profile/TheManager.h"

namespace mc {

using screen::show;

namespace {
// The market's tweens run in real time: it opens over a stopped game.
template <class T>
void tween(Node* n, Vec4 from, Vec4 to, float seconds, Ease ease) {
    TweenSetup t;
    t.from = from;
    t.to = to;
    t.duration = seconds;
    t.ease = ease;
    t.realTime = true;
    // Added disabled, so that attaching the tween in awake() does not play it.
    t.enabled = false;
    addTweenUnlessPresent<T>(n, t);
}
}  // namespace

// Takes cash before diamonds, the reverse of AskOffer(). Both are ints, so swapped arguments
// compile and only show in the sentence.
std::string ShopManager::confirmationText(int cash, int diamonds) {
    return "Are you sure you wish to get " + formatN0(cash) + " Cash in exchange for " +
           formatN0(diamonds) + " Diamonds?";
}

void ShopManager::awake() {
    TheManager::shopManager = this;
    // Both wiring helpers fill only empty handles, so one assigned beforehand is kept.
    auto wireNode = [this](Handle<Node>& h, const char* name) {
        if (!h) h = node()->findDeep(name);
    };
    auto wireLabel = [this](Handle<Label>& h, const char* name) {
        if (!h)
            if (Node* n = node()->findDeep(name)) h = n->getComponent<Label>();
    };
    wireLabel(cashLabel, "cashLabel");
    wireLabel(diamondLabel, "diamondLabel");
    wireLabel(confirmationLabel, "confirmationLabel");
    wireNode(confirmationParent, "confirmationParent");
    wireNode(notEnoughDiamondParent, "notEnoughDiamondParent");
    wireNode(notEnoughDiamondPivot, "notEnoughDiamondPivot");
    wireNode(transactionCompletedParent, "transactionCompletedParent");
    wireNode(transactionVortex, "transactionVortex");
    // Searched from the root because the background need not lie below this node.
    if (!background) background = node()->root()->findDeep("background");
    // Has to run after the dialog handles are wired, since they decide which buttons are left out
    // of the list.
    if (allButtons.empty())
        for (Button* b : node()->getComponentsInChildren<Button>(true)) {
            // The dialogs' own buttons stay usable while a dialog is open.
            bool inDialog = false;
            // A dialog that was not found contains nothing, so it excludes no button.
            for (const Handle<Node>* d :
                 {&confirmationParent, &notEnoughDiamondParent, &transactionCompletedParent})
                inDialog = inDialog || (d->get() && b->node()->isChildOf(d->get()));
            if (!inDialog) allButtons.push_back(b);
        }
    const Vec4 zero{}, one{1, 1, 1, 1};
    for (const Handle<Node>* d :
         {&confirmationParent, &notEnoughDiamondParent, &transactionCompletedParent})
        tween<TweenAlpha>(d->get(), zero, one, 0.25f, Ease::OutCubic);
    tween<TweenScale>(notEnoughDiamondPivot.get(), {0.6f, 0.6f, 1, 0}, one, 0.35f, Ease::OutBounce);
    tween<TweenAlpha>(transactionVortex.get(), zero, one, 0.4f, Ease::OutCubic);
    tween<TweenScale>(transactionVortex.get(), {0.3f, 0.3f, 1, 0}, one, 0.5f, Ease::OutQuint);
    // Half a turn about z; it outlasts the vortex's fade and growth.
    tween<TweenRotation>(transactionVortex.get(), zero, {0, 0, 180, 0}, 1.2f, Ease::OutCubic);
}

// Balances may have changed while the panel was hidden, so the labels are refreshed each time it
// is enabled.
void ShopManager::onEnable() { SetWalletValues(); }

// Reads Prefs instead of currentCash and currentDiamond, which only hold the balances of the last
// check.
void ShopManager::SetWalletValues() {
    if (Label* l = cashLabel.get()) l->setText(formatN0(Prefs::getInt("Cash")));
    if (Label* l = diamondLabel.get()) l->setText(formatN0(Prefs::getInt("Diamond")));
}

void ShopManager::AskOffer(int diamonds, int cash) {
    // exchange() adds the cash and subtracts the diamonds unchecked, so a negative amount would
    // turn the trade around. A rejected offer leaves the previous one in place.
    if (diamonds <= 0 || cash <= 0) return;
    requiredDiamond = diamonds;
    cashToBuy = cash;
    AskConfirmation();
}

// Works on the stored offer; without an earlier AskOffer() that is the default of 10 diamonds for
// 5000 cash. An exact balance is enough: 10 diamonds open the question, 9 open the shortage
// dialog.
void ShopManager::AskConfirmation() {
    currentDiamond = Prefs::getInt("Diamond");
    if (currentDiamond < requiredDiamond) {
        screen::fadeIn(notEnoughDiamondParent);
        screen::playScale(notEnoughDiamondPivot);
    } else {
        if (Label* l = confirmationLabel.get()) l->setText(confirmationText(cashToBuy, requiredDiamond));
        screen::fadeIn(confirmationParent);
    }
    SetActiveAllButtons(false);
}

// Exchanges without the completion overlay; exchange() itself turns the buttons back on.
void ShopManager::Confirm() { exchange(); }

void ShopManager::ConfirmButton() {
    // The order matters: a successful exchange() enables the panel's buttons and
    // TransactionCompleted() disables them again under its overlay.
    if (exchange()) TransactionCompleted();
}

bool ShopManager::exchange() {
    if (!screen::shown(confirmationParent)) return false;  // no question was asked
    // The balance is read again: it may have changed while the question was open.
    currentDiamond = Prefs::getInt("Diamond");
    // Closed before any money moves, so a second press finds no open question and cannot pay
    // twice.
    show(confirmationParent, false);
    if (currentDiamond < requiredDiamond) {
        screen::fadeIn(notEnoughDiamondParent);
        screen::playScale(notEnoughDiamondPivot);
        // The buttons stay off here because the shortage dialog is now open;
        // CloseNotEnoughDiamonds() enables them.
        return false;
    }
    currentCash = Prefs::getInt("Cash");
    // With 3000 cash, 25 diamonds and the default offer this stores 8000 cash and 15 diamonds.
    Prefs::setInt("Cash", currentCash + cashToBuy);
    Prefs::setInt("Diamond", currentDiamond - requiredDiamond);
    SetActiveAllButtons(true);
    // Comes after both writes, because the labels are filled from Prefs.
    SetWalletValues();
    return true;
}

void ShopManager::CloseConfirmation() {
    SetActiveAllButtons(true);
    show(confirmationParent, false);
}

void ShopManager::CloseNotEnoughDiamonds() {
    SetActiveAllButtons(true);
    show(notEnoughDiamondParent, false);
}

void ShopManager::TransactionCompleted() {
    SetActiveAllButtons(false);
    screen::fadeIn(transactionCompletedParent);
    screen::playAlpha(transactionVortex);
    screen::playScale(transactionVortex);
    TheManager::RotationTweener(transactionVortex.get());
}

void ShopManager::ContinueButton() {
    show(transactionCompletedParent, false);
    SetActiveAllButtons(true);
}

void ShopManager::SetActiveAllButtons(bool enabled) {
    // Handles whose button no longer exists are skipped.
    for (auto& h : allButtons)
        if (Button* b = h.get()) b->setInteractable(enabled);
}

void ShopManager::CloseMarketButton() {
    if (TheManager::currentScene == "MainGarage") {
        // The garage is looked up by component type name and called by operation name, so this
        // code needs no garage header. If none is found, nothing is closed.
        Node* garage = Node::findMatching(
            [](const Node& n) { return n.getComponentByTypeName("MainGarageManager") != nullptr; });
        if (garage) garage->call("CloseMarket");
        return;
    }
    if (Component* menu = TheManager::menuController.get()) menu->node()->call("CloseMarket");
}

void ShopManager::OpenMarket() { MarketParent::open(); }

// The strings are the names callers use, so they must stay the same when a method is renamed.
// exchange() is not listed and is reached only through Confirm() and ConfirmButton().
void ShopManager::declareOperations(Operations& ops) {
    using S = ShopManager;
    ops.add("OpenMarket", &S::OpenMarket);
    ops.add("SetWalletValues", &S::SetWalletValues);
    ops.add("AskConfirmation", &S::AskConfirmation);
    ops.add("AskOffer", &S::AskOffer);
    ops.add("Confirm", &S::Confirm);
    ops.add("ConfirmButton", &S::ConfirmButton);
    ops.add("CloseConfirmation", &S::CloseConfirmation);
    ops.add("CloseNotEnoughDiamonds", &S::CloseNotEnoughDiamonds);
    ops.add("TransactionCompleted", &S::TransactionCompleted);
    ops.add("ContinueButton", &S::ContinueButton);
    ops.add("SetActiveAllButtons", &S::SetActiveAllButtons);
    ops.add("CloseMarketButton", &S::CloseMarketButton);
}

}  // namespace mc
