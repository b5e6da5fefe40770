// DriveHud: refreshes the HUD labels and the nitro bar from the car, the wallet and the store.
#include "freeroam/DriveHud.h"
#include <cmath>
#include "freeroam/MenuController.h"
#include "platform/core/GameMath.h"
#include "platform/store/Prefs.h"
#include "platform/ui/Label.h"
#include "platform/ui/ProgressBar.h"
#include "platform/core/Node.h"
#include "platform/physics/Rigidbody.h"
#include "platform/vehicle/VehicleController.h"
#include "platform/vehicle/VehicleSettings.h"
#include "profile/TheManager.h"
#include "shell/BrawnManager.h"
#include "shell/ShellTexts.h"

namespace mc {

namespace {
// Stores the new value as well as comparing it, so a caller that gets true must redraw at once:
// the next call with the same value returns false.
template <class T>
bool changed(T& shown, T now) {
    if (shown == now) return false;
    shown = now;
    return true;
}
void setText(const Handle<Label>& l, std::string text) {
    if (Label* label = l.get()) label->setText(std::move(text));
}
// The second label is given a copy and the first then takes the string by move. In the opposite
// order the second one would be set from a moved-from string.
void setBoth(const Handle<Label>& a, const Handle<Label>& b, int value) {
    std::string text = formatN0(value);
    setText(b, text);
    setText(a, std::move(text));
}
}  // namespace

std::string DriveHud::gearText(int currentGear, int direction) {
    // Gears are counted from 0 in the controller, so gear 0 shows "1", while direction -1 shows
    // "R" whatever the gear is.
    if (direction == -1 || currentGear < 0) return "R";
    return std::to_string(currentGear + 1);
}

void DriveHud::update() {
    if (VehicleController* vc = TheManager::drv_controller.get()) {
        // Along the ground: a fall or a climb does not show as riding speed.
        float kmh = vc->speed;
        // With a body, the vertical part of the velocity is left out and 3.6 turns m/s into km/h:
        // x = 3 and z = 4 give 5 m/s, so 18.
        if (Rigidbody* rb = vc->rigidbody()) {
            const Vec3 v = rb->velocity();
            kmh = std::sqrt(v.x * v.x + v.z * v.z) * 3.6f;
        }
        if (changed(shownSpeed_, static_cast<int>(roundToInt(kmh * TheManager::mileMultiplier))))
            setText(speedLabel, std::to_string(shownSpeed_));
        // Evaluated apart from the test below, because || would skip it on a direction change,
        // leave the stored gear stale and cause a second redraw next frame.
        const bool gearChanged = changed(shownGear_, vc->currentGear);
        if (changed(shownDirection_, vc->direction) || gearChanged)
            setText(gearLabel, gearText(vc->currentGear, vc->direction));
        if (ProgressBar* bar = nitroBar.get())
            bar->setValue(clamp01(vc->nosAmount / TheManager::maxNosTank));
    }
    // The stored state starts at -1, which matches neither 0 nor 1, so the first update sets both
    // buttons.
    const int manual = VehicleSettings::instance().useAutomaticGear ? 0 : 1;
    if (changed(shownManual_, manual))
        for (const Handle<Node>* b : {&gearUpButton, &gearDownButton})
            if (Node* n = b->get()) n->setActive(manual == 1);
    if (changed(shownUnit_, TheManager::mileMultiplier))
        setText(speedUnitLabel, ShellTexts::Tr(TheManager::mileMultiplier == 1.0f ? "KM/H" : "MPH"));
    if (changed(shownCoins_, BrawnManager::instance().Coins()))
        setBoth(coinsLabel, topBarCoinsLabel, shownCoins_);
    if (changed(shownCash_, static_cast<int>(Prefs::getInt("Cash"))))
        setBoth(cashLabel, topBarCashLabel, shownCash_);
    if (changed(shownDiamonds_, static_cast<int>(Prefs::getInt("Diamond"))))
        setBoth(diamondLabel, topBarDiamondLabel, shownDiamonds_);
    if (MenuController* mc = menuController.get())
        if (shownCamera_ != mc->cameras.currentCameraMode) {
            shownCamera_ = mc->cameras.currentCameraMode;
            setText(cameraModeLabel, ShellTexts::Tr(shownCamera_));
        }
}

}  // namespace mc
