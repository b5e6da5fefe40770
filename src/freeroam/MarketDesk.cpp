#include "freeroam/MarketDesk.h"
#include "freeroam/MarketParent.h"
#include "freeroam/MenuController.h"
#include "freeroam/ScreenNodes.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/render/BlurEffect.h"
#include "platform/store/Prefs.h"
#include "platform/vehicle/VehicleController.h"
#include "profile/TheManager.h"

namespace mc {

using screen::show;

void MarketDesk::OpenMarketButton() {
    if (MarketParent::isOpen() || mc_.events.eventRunning) return;
    if (!MarketParent::open()) return;
    if (mc_.paused) {
        show(mc_.pauseParent, false);
        show(mc_.topBarParent, false);
        return;
    }
    if (mc_.eventMenu) {
        show(mc_.eventTriggerParent, false);
        show(mc_.topBarParent, false);
        return;
    }
    // From driving: the game stops behind the market as it does behind the pause screen.
    if (VehicleController* vc = mc_.drvController.get()) vc->setEnabled(false);
    if (BlurEffect* blur = mc_.constantBlurEffect.get()) {
        blur->blurSize = 5;
        blur->setEnabled(true);
    }
    if (mc_.freezeFrameCo) mc_.stopCoroutine(mc_.freezeFrameCo);
    mc_.freezeFrameCo = mc_.startCoroutine(mc_.freezeFrame());
    mc_.EnableCarSounds(false);
    show(mc_.gamePlayParent, false);
    Time::setTimeScale(0);
}

void MarketDesk::CloseMarket() {
    MarketParent::close();
    if (mc_.freezeFrameCo) mc_.stopCoroutine(mc_.freezeFrameCo);
    mc_.freezeFrameCo = {};
    if (!mc_.paused && !mc_.eventMenu) {
        show(mc_.gamePlayParent, true);
        mc_.EnableCarSounds(true);
        Time::setTimeScale(1);
        mc_.ResetCarInputs();
        if (VehicleController* vc = mc_.drvController.get()) vc->setEnabled(true);
        mc_.DisableBlur();
    }
    if (mc_.paused) {
        show(mc_.topBarParent, true);
        screen::alpha(mc_.topBarParent, 1);
        show(mc_.pauseParent, true);
        screen::alpha(mc_.pauseParent, 1);
    }
    if (mc_.eventMenu) {
        mc_.DisableBlur();
        show(mc_.topBarParent, true);
        screen::alpha(mc_.topBarParent, 1);
        show(mc_.eventTriggerParent, true);
        screen::alpha(mc_.eventTriggerParent, 1);
    }
}

void MarketDesk::CloseMarketAsk() {
    mc_.EnableCarSounds(true);
    Time::setTimeScale(1);
    mc_.ResetCarInputs();
    mc_.DisableBlur();
}

void MarketDesk::AddCoin() {
    Prefs::setInt("Cash", Prefs::getInt("Cash") + kFreeCash);
    Log::info("获取成功");
}

void MarketDesk::AddGems() {
    Prefs::setInt("Diamond", Prefs::getInt("Diamond") + kFreeDiamonds);
    Log::info("获取成功");
}

void MarketDesk::RewardedVideoGameplay() {
    TheManager::rewardedGameplayWatched = true;
    show(mc_.events.rewardedVideoGameplayButtonObject, false);
    AddCoin();
}

void MarketDesk::declare(Operations& ops) {
    using Self = MarketDesk;
    auto fwd = [&ops](const char* name, void (Self::*fn)()) {
        ops.addRaw(name, [fn](Component& c, const Args&) {
            (static_cast<MenuController&>(c).market.*fn)();
        });
    };
    fwd("OpenMarketButton", &Self::OpenMarketButton);
    fwd("CloseMarket", &Self::CloseMarket);
    fwd("CloseMarketAsk", &Self::CloseMarketAsk);
    fwd("AddCoin", &Self::AddCoin);
    fwd("AddGems", &Self::AddGems);
    fwd("RewardedVideoGameplay", &Self::RewardedVideoGameplay);
}

}  // namespace mc
