// GarageUpgrades: prices, the page and buying a level.
#include "garage/GarageUpgrades.h"
#include <algorithm>
#include "garage/MainGarageManager.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Tween.h"
#include "platform/core/GameMath.h"
#include "platform/core/Log.h"
#include "platform/core/Node.h"
#include "platform/store/Prefs.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "profile/TheManager.h"

namespace mc {

namespace {

// Entries must stay in the order of the Row enum, since buy() picks one by row number. The car ID
// goes in front to form the stored key, so the turbo level of car "010" lies under
// "010CurrentTurboLevel".
const char* const kSuffix[GarageUpgrades::kRows] = {
    "CurrentEngineLevel",       "CurrentTurboLevel",   "CurrentTireLevel",
    "CurrentTransmissionLevel", "CurrentChassisLevel", "CurrentSuspensionLevel"};

// Hands out the address of the level kept in TheManager, so level() reads and buy() raises the
// same variable. Suspension is served by the default branch, so a row added to the enum would
// share its level until it gets a case.
int* managerLevel(GarageUpgrades::Row r) {
    switch (r) {
        case GarageUpgrades::Engine:
            return &TheManager::currentEngineLevel;
        case GarageUpgrades::Turbo:
            return &TheManager::currentTurboLevel;
        case GarageUpgrades::Tires:
            return &TheManager::currentTireLevel;
        case GarageUpgrades::Transmission:
            return &TheManager::currentTransmissionLevel;
        case GarageUpgrades::Chassis:
            return &TheManager::currentChassisLevel;
        default:
            return &TheManager::currentSuspensionLevel;
    }
}

// The widgets of one row as plain pointers, collected again for each use and not kept. A widget
// that was not wired is null here, which is why showRow() tests each one.
struct RowWidgets {
    Label* level;
    Label* price;
    Image* ring;
    Button* button;
    Node* maxed;
};

RowWidgets widgets(MainGarageManager& g, GarageUpgrades::Row r) {
    switch (r) {
        case GarageUpgrades::Engine:
            return {g.engineLevelLabel.get(), g.enginePriceLabel.get(), g.engineFillCircle.get(),
                    g.engineButton.get(), g.engineMaxObject.get()};
        case GarageUpgrades::Turbo:
            return {g.turboLevelLabel.get(), g.turboPriceLabel.get(), g.turboFillCircle.get(),
                    g.turboButton.get(), g.turboMaxObject.get()};
        case GarageUpgrades::Tires:
            return {g.tiresLevelLabel.get(), g.tiresPriceLabel.get(), g.tiresFillCircle.get(),
                    g.tiresButton.get(), g.tiresMaxObject.get()};
        case GarageUpgrades::Transmission:
            return {g.transmissionLevelLabel.get(), g.transmissionPriceLabel.get(),
                    g.transmissionFillCircle.get(), g.transmissionButton.get(),
                    g.transmissionMaxObject.get()};
        case GarageUpgrades::Chassis:
            return {g.chassisLevelLabel.get(), g.chassisPriceLabel.get(), g.chassisFillCircle.get(),
                    g.chassisButton.get(), g.chassisMaxObject.get()};
        default:
            return {g.suspensionLevelLabel.get(), g.suspensionPriceLabel.get(),
                    g.suspensionFillCircle.get(), g.suspensionButton.get(),
                    g.suspensionMaxObject.get()};
    }
}

}  // namespace

// The level passed in is the one already owned, and level + 1 is the one being sold. With unit
// 500, level 3 and car level 2 the price is 500 * 4 * 2 = 4000. Widening the unit first keeps the
// products in 64 bits until the result is clamped to an int.
int GarageUpgrades::price(int unit, int level, int carLevel) {
    return saturateToInt32(static_cast<int64_t>(unit) * (level + 1) * carLevel);
}

int GarageUpgrades::level(Row r) const { return *managerLevel(r); }

void GarageUpgrades::showRow(Row r) {
    const RowWidgets w = widgets(g_, r);
    const int lv = level(r);
    const bool maxed = lv >= maxLevel[r];
    if (w.level) w.level->setText(std::to_string(lv));
    // Level 5 of 20 fills a quarter of the ring. The cap covers a stored level above the maximum,
    // and a maximum of zero shows a full ring instead of dividing by zero.
    if (w.ring)
        w.ring->fillAmount =
            maxLevel[r] > 0 ? std::min(1.0f, static_cast<float>(lv) / maxLevel[r]) : 1;
    if (w.maxed) w.maxed->setActive(maxed);
    if (w.button) w.button->node()->setActive(!maxed);
    if (w.price) w.price->setText(formatN0(price(priceUnit[r], lv, TheManager::currentCarLevel)));
}

void GarageUpgrades::fill() {
    // TheManager's values are refreshed first because showRow() takes the levels and the car level
    // from there.
    TheManager::GetCurrentCarValues(true);
    TheManager::GetCurrentPerformanceValues();
    for (int r = 0; r < kRows; ++r) showRow(static_cast<Row>(r));
}

void GarageUpgrades::buy(Row r) {
    // A row at its top level sells nothing (its button is hidden; keys and pads check too).
    if (level(r) >= maxLevel[r]) return showRow(r);
    // The price has to be taken before the level goes up, otherwise the buyer would pay for the
    // level after this one.
    g_.currentCustomizationPrice = price(priceUnit[r], level(r), TheManager::currentCarLevel);
    const int cash = Prefs::getInt("Cash");
    if (cash < g_.currentCustomizationPrice) {
        // Too little cash ends the purchase here, before the stored cash or level has been
        // touched.
        MainGarageManager::show(g_.AddCoinPanel, true);
        return;
    }
    Log::info("ShowADOnPlay");
    Prefs::setInt("Cash", saturatingAdd(cash, -static_cast<int64_t>(g_.currentCustomizationPrice)));
    // The stored level and TheManager's copy go up together. showRow() reads only the copy, so
    // leaving that out would show the old level and price.
    const std::string key = g_.currentCarID + kSuffix[r];
    Prefs::setInt(key, saturatingAdd(Prefs::getInt(key), 1));
    ++*managerLevel(r);
    showRow(r);
    // Buying the last level has just hidden this button, but its node still gives the position for
    // the effect.
    if (Button* b = widgets(g_, r).button) UpgradePerformanceVisual(b->node());
    g_.showroom.UpdatePerformanceBars();
    g_.UpdateMainLabels();
}

// A null position still plays both sounds and moves the arrow; just the effect at the button is
// left out.
void GarageUpgrades::UpgradePerformanceVisual(Node* at) {
    g_.playInstallClip(0.5f);
    g_.playClip(g_.clickAudioSource.get(), g_.upgradeClip, 0.7f);
    if (Node* fx = g_.upgradeEffectParent.get(); fx && at) {
        fx->transform().setPosition(at->transform().position());
        MainGarageManager::popIn(fx);
    }
    if (Node* arrow = g_.upgradeEffectArrow.get()) TheManager::PositionTweener(arrow);
}

void GarageUpgrades::DisableUpgradeVisual() {
    MainGarageManager::show(g_.upgradeEffectParent, false);
}

}  // namespace mc
