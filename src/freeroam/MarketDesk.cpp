/*
 * Suspends free roam while the market is shown, resumes it afterwards, and pays out free cash and
 * diamonds. Opening branches on the controller's paused and eventMenu flags, which are left
 * unchanged here, so closing reads the same flags to find the screen to bring back. Only an
 * opening from driving has to stop the car, sounds and time, since the other two just hide their
 * panels. The grants write straight to the stored profile.
 */
#include "freeroam/MarketDesk.h"
#include "freeroam/MarketParent.h"
#include "freeroam/MenuController.h"
#include "freeroam/MenuPartOps.h"
#include "freeroam/RewardedAdTimer.h"
#include "freeroam/ScreenNodes.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/render/BlurEffect.h"
#include "platform/services/ChannelService.h"
#include "platform/store/Prefs.h"
#include "platform/vehicle/VehicleController.h"
#include "profile/TheManager.h"

namespace mc {

using screen::show;

void MarketDesk::OpenMarketButton() {
    if (MarketParent::isOpen() || owner().events.eventRunning) return;
    // Checked before anything is hidden or stopped, so a null result leaves the time scale, sounds
    // and HUD as they were.
    if (!MarketParent::open()) return;
    if (owner().pause.paused) {
        show(owner().pause.pauseParent, false);
        show(owner().pause.topBarParent, false);
        return;
    }
    if (owner().eventMenu) {
        show(owner().pause.eventTriggerParent, false);
        show(owner().pause.topBarParent, false);
        return;
    }
    // From driving: the game stops behind the market as it does behind the pause screen.
    if (VehicleController* vc = owner().drvController.get()) vc->setEnabled(false);
    if (BlurEffect* blur = owner().pause.constantBlurEffect.get()) {
        blur->blurSize = 5;
        blur->setEnabled(true);
    }
    owner().pause.startFreezeFrame();
    owner().pause.EnableCarSounds(false);
    show(owner().pause.gamePlayParent, false);
    Time::setTimeScale(0);
}

void MarketDesk::CloseMarket() {
    MarketParent::close();
    if (owner().pause.freezeFrameCo) owner().stopCoroutine(owner().pause.freezeFrameCo);
    // The handle is cleared so that a second close does not try to stop the same coroutine again.
    owner().pause.freezeFrameCo = {};
    // Neither flag set means the market was opened from driving. Inputs are reset before the
    // vehicle controller is enabled, so the car does not resume on input from before the stop.
    if (!owner().pause.paused && !owner().eventMenu) {
        show(owner().pause.gamePlayParent, true);
        owner().pause.EnableCarSounds(true);
        Time::setTimeScale(1);
        owner().controls.ResetCarInputs();
        if (VehicleController* vc = owner().drvController.get()) vc->setEnabled(true);
        owner().pause.DisableBlur();
    }
    if (owner().pause.paused) {
        show(owner().pause.topBarParent, true);
        // The top bar and pause panel carry fade tweens from 0 to 1, so alpha is set outright to
        // bring them back opaque whatever value a fade left.
        screen::alpha(owner().pause.topBarParent, 1);
        show(owner().pause.pauseParent, true);
        screen::alpha(owner().pause.pauseParent, 1);
    }
    if (owner().eventMenu) {
        owner().pause.DisableBlur();
        show(owner().pause.topBarParent, true);
        screen::alpha(owner().pause.topBarParent, 1);
        show(owner().pause.eventTriggerParent, true);
        screen::alpha(owner().pause.eventTriggerParent, 1);
    }
}

// Resumes sound, time, inputs and the unblurred view only; the market object, HUD and vehicle
// controller keep their state.
void MarketDesk::CloseMarketAsk() {
    owner().pause.EnableCarSounds(true);
    Time::setTimeScale(1);
    owner().controls.ResetCarInputs();
    owner().pause.DisableBlur();
}

void MarketDesk::AddCoin() {
    // Adds to the stored balance: 2500 becomes 12500.
    Prefs::setInt("Cash", Prefs::getInt("Cash") + kFreeCash);
    Log::info("获取成功");
}

void MarketDesk::AddGems() {
    Prefs::setInt("Diamond", Prefs::getInt("Diamond") + kFreeDiamonds);
    Log::info("获取成功");
}

void MarketDesk::RewardedVideoGameplay() {
    if (videoRunning_) return;  // a second tap while the video plays
    videoRunning_ = true;
    // The callback holds a handle instead of this, because the controller may be gone when the
    // video ends; it then returns without paying.
    Handle<MenuController> self = &owner();
    ChannelService::instance().showRewardedVideo("gameplay", [self](bool success) {
        MenuController* m = self.get();
        if (!m) return;
        // Cleared before the success check, so a failed or abandoned video can be tried again.
        m->market.videoRunning_ = false;
        if (!success) return;  // no reward for a video not watched to the end
        TheManager::rewardedGameplayWatched = true;
        RewardedAdTimer::startCoolDown();
        show(m->events.rewardedVideoGameplayButtonObject, false);
        m->market.AddCoin();
    });
}

void MarketDesk::declare(Operations& ops) {
    using Self = MarketDesk;
    // A member pointer, not an object: declare is static and has no controller instance to bind
    // to.
    constexpr auto part = &MenuController::market;
    addPartOp(ops, "OpenMarketButton", part, &Self::OpenMarketButton);
    addPartOp(ops, "CloseMarket", part, &Self::CloseMarket);
    addPartOp(ops, "CloseMarketAsk", part, &Self::CloseMarketAsk);
    addPartOp(ops, "AddCoin", part, &Self::AddCoin);
    addPartOp(ops, "AddGems", part, &Self::AddGems);
    addPartOp(ops, "RewardedVideoGameplay", part, &Self::RewardedVideoGameplay);
}

}  // namespace mc
