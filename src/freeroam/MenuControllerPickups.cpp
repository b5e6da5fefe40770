// MenuController: the operations of the world's pickups and volumes — restart zones, diamonds,
// collectible items, the locked-map sign, speed-camera information, shop entrances, no-gravity
// zones, cash, double-score and repair pickups, crash smoke and the overlays' hide operations.
#include "freeroam/EventProperties.h"
#include "freeroam/MenuController.h"
#include "freeroam/PlacedItem.h"
#include "freeroam/SceneOpenerButton.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/GameMath.h"
#include "platform/core/Node.h"
#include "platform/core/Resources.h"
#include "platform/core/Tween.h"
#include "platform/core/TweenPlayer.h"
#include "platform/physics/Rigidbody.h"
#include "platform/store/Prefs.h"
#include "platform/vehicle/VehicleController.h"
#include "profile/TheManager.h"

namespace mc {

namespace {

void setShown(const Handle<Node>& h, bool shown) {
    if (Node* n = h.get()) n->setActive(shown);
}

// The alpha channel uses the first component of the vector; the other three are left at zero.
void setAlpha(const Handle<Node>& h, float a) {
    if (Node* n = h.get()) Tween::writeChannel(n, TweenChannel::Alpha, {a, 0, 0, 0}, false);
}

// The scene's own controller comes first and the shared one in TheManager is the fallback. The
// result is null when neither exists, so callers must check it.
VehicleController* carController(const MenuController& mc) {
    if (VehicleController* vc = mc.drvController.get()) return vc;
    return TheManager::drv_controller.get();
}

Rigidbody* carBody(const MenuController& mc) {
    VehicleController* vc = carController(mc);
    // Null covers both a missing controller and a controller without a body.
    return vc ? vc->rigidbody() : nullptr;
}

// The object's alpha tween, set to run from `from` to `to`, played from its start.
void playAlphaRange(Node* n, float from, float to) {
    if (!n) return;
    // A tween already on the object keeps its own duration and easing; half a second and linear
    // apply just to one added here. The end points are overwritten on every call, which lets the
    // same object fade in and later out.
    auto* tween = n->getComponent<TweenAlpha>();
    if (!tween) {
        tween = n->addComponent<TweenAlpha>();
        tween->spec.duration = 0.5f;
        tween->spec.ease = Ease::Linear;
    }
    tween->spec.from.x = from;
    tween->spec.to.x = to;
    tween->play();
}

AudioSource* effectSource(MenuController& mc) {
    // The source is added on first use and remembered, so later sounds share one component.
    if (!mc.effectAudioSource) mc.effectAudioSource = mc.node()->addComponent<AudioSource>();
    return mc.effectAudioSource.get();
}

void playOnce(MenuController& mc, std::shared_ptr<AudioClip>& clip, const char* path) {
    // The clip is the caller's member, passed by reference, so a successful load happens once. A
    // failed load leaves it null: the sound is skipped and the next call tries again.
    if (!clip) clip = Resources::load<AudioClip>(path);
    if (clip)
        if (AudioSource* src = effectSource(mc)) src->playOneShot(clip);
}

// Restart zone: the car slows, floats for a second, and is put back on the chosen point.
Coroutine restartSequence(Handle<MenuController> self, Handle<Node> point) {
    MenuController* mc = self.get();
    if (!mc) co_return;
    if (VehicleController* vc = carController(*mc)) vc->killEngine();
    if (Rigidbody* rb = carBody(*mc)) {
        // A velocity of 30 becomes 5, so the car drifts on slowly instead of stopping dead.
        rb->setVelocity(rb->velocity() / 6.0f);
        rb->setUseGravity(false);
    }
    co_await seconds(1.0f);
    // The controller may have been destroyed during the second, so the pointer from before the
    // wait must not be used again.
    mc = self.get();
    if (!mc) co_return;
    Rigidbody* rb = carBody(*mc);
    // Gravity comes back before the target point is checked, so that a missing point cannot leave
    // the car floating.
    if (rb) rb->setUseGravity(true);
    mc->UseTPSCamera();
    VehicleController* vc = carController(*mc);
    if (vc) vc->startEngine();
    Node* p = point.get();
    // Without a point the car stays where it is, with gravity on, the chase view set and the
    // engine started.
    if (!p || !vc) co_return;
    // The car is placed 3 units above the point and drops onto the ground from there.
    vc->node()->transform().setPositionAndRotation(p->transform().position() + Vec3{0, 3, 0},
                                                   p->transform().rotation());
    if (rb) {
        // The speed and spin left from before the move are cleared, or the car would carry them
        // away from the restart point.
        rb->setVelocity({0, 0, 0});
        rb->setAngularVelocity({0, 0, 0});
    }
}

// No-gravity zone: after the rising sound, the looping zone sound starts.
Coroutine gravitySequence(Handle<MenuController> self) {
    // The delay gives the rising sound time to play. ExitNoGravityZone stops this coroutine, so a
    // short visit to the zone never reaches the loop.
    co_await seconds(0.87f);
    MenuController* mc = self.get();
    if (!mc) co_return;
    if (!mc->gravitySoundObject)
        if (const Node* t = Resources::loadTemplate("Misc/GravitySound")) {
            Node* car = TheManager::carObject.get();
            // The sound object is created once, as a child of the car so that it follows it, and
            // after that it is shown and hidden. If the template does not load, the handle stays
            // empty and the next visit tries again.
            mc->gravitySoundObject = instantiate(t, car);
            if (car) mc->gravitySoundObject->transform().setLocalPosition({0, 0, 0});
        }
    setShown(mc->gravitySoundObject, true);
}

}  // namespace

// ---- restart zone ----------------------------------------------------------------------------

void MenuController::RestartZone(Node* point) { startCoroutine(restartSequence(this, point)); }

// ---- diamonds and items ----------------------------------------------------------------------

void MenuController::DiamondCollect(std::string diamondID) {
    // The saturating add holds the count at the integer limit instead of wrapping to a negative
    // number. The collected flag is not read here, so one call per diamond is expected.
    Prefs::setInt("Diamond", saturatingAdd(Prefs::getInt("Diamond"), 1));
    // The ID is part of the key: diamond 7 is stored under DiamondCollected7.
    Prefs::setInt("DiamondCollected" + diamondID, 1);
    setShown(diamondCollectParent, true);
    TheManager::RotationTweener(diamondCollectPivot.get());
    TheManager::AlphaTweener(diamondCollectPivot.get());
    TheManager::AlphaTweener(diamondVortex.get());
    TheManager::ScaleTweener(diamondVortex.get());
    TheManager::RotationTweener(diamondVortex.get());
    TheManager::AddLevelPoints(100);
}

void MenuController::GeneralItem(std::string itemType, std::string itemID) {
    // The flag is written for each item type, through the same key builder that PlacedItem offers;
    // just the collectible map also brings up an overlay.
    Prefs::setInt(PlacedItem::flagKey(itemType, itemID), 1);
    if (itemType == "CollectibleMap") MapCollected();
}

void MenuController::MapCollected() {
    // Starting from alpha 0 keeps the overlay from appearing at full strength before its fade.
    setAlpha(mapCollectedParent, 0);
    setShown(mapCollectedParent, true);
    TheManager::AlphaTweener(mapCollectedParent.get());
    TheManager::ScaleTweener(mapCollectedBackground.get());
}

// ---- signs and entrances ---------------------------------------------------------------------

void MenuController::LockedMapInfo(std::string) {
    TheManager::AlphaTweener(lockedMapParent.get());
    setShown(lockedMapParent, true);
}

void MenuController::DisableLockedMapInfo() { setShown(lockedMapParent, false); }

void MenuController::EventInfo(Node* eventPropertiesObject) {
    auto* ep =
        eventPropertiesObject ? eventPropertiesObject->getComponent<EventProperties>() : nullptr;
    // Objects without event properties, and events of another name, leave both the panel and the
    // remembered object untouched.
    if (!ep || ep->eventName != "SpeedCamera") return;
    setShown(fastEventInfoParent, true);
    fastEventObject = eventPropertiesObject;
}

void MenuController::ShopTrigger(std::string shopName, bool stayingInside) {
    // Leaving hides the panel but keeps the last shop name on the button; the next entrance
    // overwrites it.
    if (!stayingInside) {
        setShown(shopEnterParent, false);
        return;
    }
    // The button receives its target before the panel is shown, so a press opens the shop the
    // player is standing at.
    if (Node* b = shopSceneOpenerButton.get())
        if (auto* opener = b->getComponent<SceneOpenerButton>()) opener->sceneName = shopName;
    setAlpha(shopEnterParent, 0);
    TheManager::AlphaTweener(shopEnterParent.get());
    TheManager::PositionTweener(shopEnterPivot.get());
    setShown(shopEnterParent, true);
}

// ---- no-gravity zone -------------------------------------------------------------------------

void MenuController::EnterNoGravityZone() {
    if (Rigidbody* rb = carBody(*this)) rb->setUseGravity(false);
    setShown(gravityEffect, true);
    playAlphaRange(gravityEffect.get(), 0, 0.5f);
    playOnce(*this, gravityUpClip, "Audios/GravityLoopUp");
    // A sequence still waiting from an earlier entry is stopped, so that one entry leads to one
    // start of the looping sound.
    stopCoroutine(gravityCo);
    gravityCo = startCoroutine(gravitySequence(this));
}

void MenuController::ExitNoGravityZone() {
    Rigidbody* rb = carBody(*this);
    // Gravity that is already on means there is nothing to undo, so a repeated exit plays neither
    // the fade nor the sound.
    if (!rb || rb->useGravity()) return;
    rb->setUseGravity(true);
    setShown(gravityEffect, true);
    // The range mirrors the one used on entry, from 0.5 back to 0, so the effect fades out from
    // the level it had reached.
    playAlphaRange(gravityEffect.get(), 0.5f, 0);
    setShown(gravitySoundObject, false);
    playOnce(*this, gravityDownClip, "Audios/GravityDown");
    // Leaving after 0.5 seconds would otherwise start the loop 0.37 seconds later, outside the
    // zone.
    stopCoroutine(gravityCo);
    gravityCo = {};
}

// ---- cash, double score, repair --------------------------------------------------------------

void MenuController::GeneralCash(int cash) {
    setShown(generalCashParent, true);
    TheManager::PositionTweener(generalCashPivot.get());
    TheManager::AlphaTweener(generalCashPivot.get());
    TheManager::AddLevelPoints(10);
    // The amount goes straight into the stored cash and is held at the integer limit instead of
    // overflowing.
    Prefs::setInt("Cash", saturatingAdd(Prefs::getInt("Cash"), cash));
}

void MenuController::DoubleScoreTrigger(Node* trigger) {
    // An open drift bonus grows with this, because it is the score minus its starting value: with
    // a start of 50, a score of 200 gives 150, and after doubling 400 gives 350.
    scoreToShow *= 2;
    TheManager::AlphaTweener(doubleScoreEffect.get());
    setShown(doubleScoreEffect, true);
    if (trigger) trigger->setActive(false);
}

void MenuController::RepairCarTrigger(Node* trigger) {
    // Durability returns to the car's full value, and the crash warning and smoke are hidden below
    // to match it.
    remainingDurability = TheManager::durability;
    TheManager::AlphaTweener(repairedEffect.get());
    setShown(repairedEffect, true);
    if (trigger) trigger->setActive(false);
    setShown(crashedWarningParent, false);
    setShown(crashFinishedSmoke, false);
}

void MenuController::DisableEffects() {
    setShown(doubleScoreEffect, false);
    setShown(repairedEffect, false);
    setShown(tireCollectedEffect, false);
}

void MenuController::CrashedCarFinished() {
    Node* car = TheManager::carObject.get();
    // The template is looked up only when there is a car to attach it to, so the single test below
    // covers both a missing car and a missing template.
    const Node* smoke = car ? Resources::loadTemplate("Misc/EngineCrashedSmoke") : nullptr;
    if (!smoke) return;
    // The new smoke is kept in a member so that RepairCarTrigger can hide it later.
    crashFinishedSmoke =
        instantiate(smoke, car->transform().position(), car->transform().rotation(), car);
}

void MenuController::RepairCar() { TheManager::RepairCarBody(); }

// ---- overlay hide operations -----------------------------------------------------------------

void MenuController::DisableGeneralCash() { setShown(generalCashParent, false); }
void MenuController::DisableMapCollected() { setShown(mapCollectedParent, false); }
void MenuController::DisableDiamond() { setShown(diamondCollectParent, false); }
void MenuController::DisableGravityEffect() { setShown(gravityEffect, false); }

}  // namespace mc
