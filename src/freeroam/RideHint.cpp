// RideHint: the first-ride controls hint, by device, fading once the bike has been ridden.
#include "freeroam/RideHint.h"
#include <algorithm>
#include "platform/core/Node.h"
#include "platform/core/Time.h"
#include "platform/input/Input.h"
#include "platform/store/Prefs.h"
#include "platform/ui/Label.h"
#include "platform/vehicle/VehicleController.h"
#include "profile/TheManager.h"
#include "shell/LanguageManager.h"

namespace mc {

namespace {
constexpr const char* kDoneKey = "FirstRideHintDone";
}

std::string RideHint::hintFor(Device d) {
    switch (d) {
        case Device::Pad:
            return LanguageManager::pick(
                "RT 油门 · 左摇杆 转向 · LT 刹车 · A 氮气 · Start 暂停",
                "RT ride · LT brake · left stick steer\nA nitro · Start pause");
        case Device::Touch:
            return LanguageManager::pick(
                "按住绿色踏板前进 · 左侧箭头转向 · 红色踏板刹车",
                "Hold the green pedal to ride\narrows steer · the red pedal brakes");
        default:
            return LanguageManager::pick(
                "W / Up 油门 · A D / Left Right 转向 · S / Down 刹车 · Shift 氮气 · Esc 暂停",
                "W / Up ride · S / Down brake\nA D / Left Right steer · Shift nitro · Esc pause");
    }
}

// Once the hint is marked done, the label is hidden and the component disabled, so update does no
// further work. A label already assigned is used before the search by name.
void RideHint::start() {
    if (!rideHint)
        if (Node* n = node()->findDeep("rideHint")) rideHint = n->getComponent<Label>();
    Label* l = rideHint.get();
    if (!l) return;
    const bool show = Prefs::getInt(kDoneKey) != 1;
    l->node()->setActive(show);
    if (!show) setEnabled(false);
}

// A connected pad wins over touch. The first touch is remembered in touched_, so the touch hint
// stays after the finger lifts instead of falling back to the keys.
RideHint::Device RideHint::device() {
    if (Input::touchCount() > 0) touched_ = true;
    if (Input::padConnected()) return Device::Pad;
    return touched_ ? Device::Touch : Device::Keyboard;
}

void RideHint::update() {
    Label* l = rideHint.get();
    if (!l) return;
    std::string text = hintFor(device());
    // The device is checked every update, but the label is written only when the text differs, for
    // example after a pad is plugged in.
    if (text != shown_) {
        l->setText(text);
        shown_ = std::move(text);
    }
    if (VehicleController* vc = TheManager::drv_controller.get()) {
        const Vec3 p = vc->transform().position();
        // Adds up the path covered, not the distance from the start: 30 m out and 30 m back reach
        // the 60 m limit. The first sample only sets last_, otherwise the distance from the world
        // origin would count as ridden.
        if (haveLast_) ridden_ += distance(p, last_);
        last_ = p;
        haveLast_ = true;
    }
    if (!fading_ && ridden_ >= kRideMetres) {
        fading_ = true;
        // Saved when the fade begins, so leaving the scene during the fade does not bring the hint
        // back. The fading_ flag keeps this to a single write.
        Prefs::setInt(kDoneKey, 1);
    }
    if (!fading_) return;
    // Unscaled time makes the length of the fade independent of the game's time scale.
    fadeLeft_ -= Time::unscaledDeltaTime();
    // With 0.25 s of the 1 s fade left, alpha is 0.25. The lower bound of 0 covers the last step,
    // which can take fadeLeft_ below zero.
    l->color.a = std::max(0.0f, fadeLeft_ / kFadeSeconds);
    if (fadeLeft_ <= 0) {
        l->node()->setActive(false);
        setEnabled(false);
    }
}

}  // namespace mc
