// MenuPickups: restart zones, diamonds, items, signs, entrances, no-gravity zones, cash, double
// score, repair, crash smoke and the overlays' hide operations.
#include "freeroam/MenuPickups.h"
#include <cctype>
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
#include "platform/physics/Collision.h"
#include "platform/physics/Physics.h"
#include "platform/physics/Rigidbody.h"
#include "platform/store/Prefs.h"
#include "platform/ui/Label.h"
#include "platform/vehicle/VehicleCamera.h"
#include "platform/vehicle/VehicleController.h"
#include "profile/TheManager.h"

namespace mc {

namespace {

// The bike is put just above the ground under the point, as at the start of the drive.
constexpr float kRestartLift = 0.6f;
// Length of the whole ray, which starts half of it above the point. A point at height 5 is
// searched from 15 down to -5, so one placed slightly under the ground still finds the surface.
constexpr float kGroundSearch = 20.0f;

// Triggers are ignored so that a zone's own volume is not taken for ground. If nothing is hit, the
// point itself is returned.
Vec3 groundBelow(Vec3 p) {
    RaycastHit hit;
    if (Physics::raycast(p + Vec3{0, kGroundSearch / 2, 0}, {0, -1, 0}, hit, kGroundSearch,
                         kDefaultRaycastLayers, QueryTriggerInteraction::Ignore))
        return hit.point;
    return p;
}

void setAlpha(const Handle<Node>& h, float a) {
    if (Node* n = h.get()) Tween::writeChannel(n, TweenChannel::Alpha, {a, 0, 0, 0}, false);
}

// The object's alpha tween, set to run from `from` to `to`, played from its start.
void playAlphaRange(Node* n, float from, float to) {
    if (!n) return;
    auto* tween = n->getComponent<TweenAlpha>();
    // The tween is added on first use with a default half-second linear run; one already on the
    // node keeps its own duration and easing.
    if (!tween) {
        tween = n->addComponent<TweenAlpha>();
        tween->spec.duration = 0.5f;
        tween->spec.ease = Ease::Linear;
    }
    // Both ends are written on each call because one tween serves both directions: 0 to 0.5 on
    // entering a no-gravity zone, 0.5 to 0 on leaving it.
    tween->spec.from.x = from;
    tween->spec.to.x = to;
    tween->play();
}

}  // namespace

void MenuPickups::visitHandles(HandleVisitor& v) {
    v.all(fastEventObject, crashFinishedSmoke, gravitySoundObject, effectAudioSource,
          diamondCollectParent, diamondCollectPivot, diamondVortex, mapCollectedParent,
          mapCollectedBackground, lockedMapParent, fastEventInfoParent, shopEnterParent,
          shopEnterPivot, shopSceneOpenerButton, gravityEffect, generalCashParent, generalCashPivot,
          doubleScoreEffect, repairedEffect, tireCollectedEffect, crashedWarningParent);
}

// The clip is taken by reference, so a loaded one stays in the caller's field and later calls skip
// the load. A load that gives nothing leaves the field empty and is tried again next time. The
// audio source is likewise added to the owner's node when first needed.
void MenuPickups::playEffect(std::shared_ptr<AudioClip>& clip, const char* path, float volume) {
    if (!clip && path) clip = Resources::load<AudioClip>(path);
    if (!clip) return;
    if (!effectAudioSource) effectAudioSource = owner().node()->addComponent<AudioSource>();
    if (AudioSource* src = effectAudioSource.get()) src->playOneShot(clip, volume);
}

// ---- restart zone ----------------------------------------------------------------------------

void MenuPickups::RestartZone(Node* point) { owner().startCoroutine(restartSequence(point)); }

// The car slows, floats for a second, and is put back on the chosen point: its body is moved
// there at rest, upright and facing the point's way, as a reset does, and the move is no
// distance ridden.
Coroutine MenuPickups::restartSequence(Handle<Node> point) {
    if (VehicleController* vc = car()) vc->killEngine();
    if (Rigidbody* rb = car() ? car()->rigidbody() : nullptr) {
        // A sixth of the speed is kept, so 30 becomes 5, and without gravity the car glides on at
        // that pace during the wait.
        rb->setVelocity(rb->velocity() / 6.0f);
        rb->setUseGravity(false);
    }
    co_await seconds(1.0f);
    // Looked up again, since the car found before the wait may be gone by now.
    VehicleController* vc = car();
    Rigidbody* rb = vc ? vc->rigidbody() : nullptr;
    // Gravity, camera and engine are restored before the point is checked, so that a point that
    // vanished during the wait does not leave the car floating with its engine off.
    if (rb) rb->setUseGravity(true);
    owner().cameras.UseTPSCamera();
    if (vc) vc->startEngine();
    Node* p = point.get();
    if (!p || !vc) co_return;
    const Vec3 from = vc->transform().position();
    const Vec3 at = groundBelow(p->transform().position()) + Vec3{0, kRestartLift, 0};
    // Only the heading is taken from the point; a tilted one still stands the car upright.
    const Quat facing = Quat::euler(0, p->transform().eulerAngles().y, 0);
    if (rb) {
        rb->setPosition(at);
        rb->setRotation(facing);
        rb->setVelocity({0, 0, 0});
        rb->setAngularVelocity({0, 0, 0});
    }
    // The node gets the same pose as the body so that the two agree; a car without a body is moved
    // by this line alone.
    vc->node()->transform().setPositionAndRotation(at, facing);
    // `from` has to be read before the move, or the jump to the point could not be told from
    // riding.
    owner().totals.rebase(from, at);
    if (VehicleCamera* rig = TheManager::drv_camera.get()) rig->snapBehind();
}

// ---- diamonds and items ----------------------------------------------------------------------

void MenuPickups::DiamondCollect(std::string diamondID) {
    // The saturating add holds a full counter at its limit instead of letting it wrap to a
    // negative number.
    Prefs::setInt("Diamond", saturatingAdd(Prefs::getInt("Diamond"), 1));
    Prefs::setInt("DiamondCollected" + diamondID, 1);
    show(diamondCollectParent, true);
    TheManager::RotationTweener(diamondCollectPivot.get());
    TheManager::AlphaTweener(diamondCollectPivot.get());
    TheManager::AlphaTweener(diamondVortex.get());
    TheManager::ScaleTweener(diamondVortex.get());
    TheManager::RotationTweener(diamondVortex.get());
    TheManager::AddLevelPoints(100);
}

void MenuPickups::GeneralItem(std::string itemType, std::string itemID) {
    // The key comes from PlacedItem so that both classes agree on its form. Each type gets its
    // flag, but only a map also has an overlay.
    Prefs::setInt(PlacedItem::flagKey(itemType, itemID), 1);
    if (itemType == "CollectibleMap") MapCollected();
}

void MenuPickups::MapCollected() {
    // Made transparent before it is shown, so that it does not appear at full strength ahead of
    // its fade.
    setAlpha(mapCollectedParent, 0);
    show(mapCollectedParent, true);
    TheManager::AlphaTweener(mapCollectedParent.get());
    TheManager::ScaleTweener(mapCollectedBackground.get());
}

// ---- signs and entrances ---------------------------------------------------------------------

void MenuPickups::LockedMapInfo(std::string) {
    TheManager::AlphaTweener(lockedMapParent.get());
    show(lockedMapParent, true);
}

void MenuPickups::DisableLockedMapInfo() { show(lockedMapParent, false); }

void MenuPickups::EventInfo(Node* eventPropertiesObject) {
    auto* ep =
        eventPropertiesObject ? eventPropertiesObject->getComponent<EventProperties>() : nullptr;
    // Any other event, or an object without EventProperties, leaves the panel and the remembered
    // speed camera as they were.
    if (!ep || ep->eventName != "SpeedCamera") return;
    show(fastEventInfoParent, true);
    fastEventObject = eventPropertiesObject;
}

// With `stayingInside` false the overlay is only hidden and the name is not used. Otherwise the
// button receives the scene name as given, while the caption works on a copy: "MainGarage" stays
// the scene to open but reads "GARAGE".
void MenuPickups::ShopTrigger(std::string shopName, bool stayingInside) {
    if (!stayingInside) {
        show(shopEnterParent, false);
        return;
    }
    if (Node* b = shopSceneOpenerButton.get())
        if (auto* opener = b->getComponent<SceneOpenerButton>()) opener->sceneName = shopName;
    // The caption names the entrance: the garage, or the scene it opens in capitals ("RACE").
    if (Node* caption = shopEnterParent ? shopEnterParent->findDeep("shopEnterText") : nullptr)
        if (auto* label = caption->getComponent<Label>()) {
            std::string text = shopName == "MainGarage" ? "GARAGE" : shopName;
            // The cast to unsigned char is required: std::toupper is undefined for negative
            // values, which a plain char can hold.
            for (char& ch : text) ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
            label->setText(text);
        }
    setAlpha(shopEnterParent, 0);
    TheManager::AlphaTweener(shopEnterParent.get());
    TheManager::PositionTweener(shopEnterPivot.get());
    show(shopEnterParent, true);
}

// ---- no-gravity zone -------------------------------------------------------------------------

void MenuPickups::EnterNoGravityZone() {
    VehicleController* vc = car();
    if (Rigidbody* rb = vc ? vc->rigidbody() : nullptr) rb->setUseGravity(false);
    show(gravityEffect, true);
    playAlphaRange(gravityEffect.get(), 0, 0.5f);
    playEffect(gravityUpClip, "Audios/GravityLoopUp");
    // Entering again drops the earlier wait, so that only the newest one can start the loop.
    owner().stopCoroutine(gravityCo);
    gravityCo = owner().startCoroutine(gravitySequence());
}

// After the rising sound, the looping zone sound starts.
Coroutine MenuPickups::gravitySequence() {
    co_await seconds(0.87f);
    // Created once and then reused, since leaving the zone only hides it. As a child centred on
    // the car, the sound travels with it.
    if (!gravitySoundObject)
        if (const Node* t = Resources::loadTemplate("Misc/GravitySound")) {
            Node* carNode = TheManager::carObject.get();
            gravitySoundObject = instantiate(t, carNode);
            if (carNode) gravitySoundObject->transform().setLocalPosition({0, 0, 0});
        }
    show(gravitySoundObject, true);
}

void MenuPickups::ExitNoGravityZone() {
    VehicleController* vc = car();
    Rigidbody* rb = vc ? vc->rigidbody() : nullptr;
    // The body's gravity flag doubles as the mark of being in a zone: when gravity is already on,
    // a repeated exit replays neither the fade nor the sound.
    if (!rb || rb->useGravity()) return;
    rb->setUseGravity(true);
    show(gravityEffect, true);
    playAlphaRange(gravityEffect.get(), 0.5f, 0);
    show(gravitySoundObject, false);
    playEffect(gravityDownClip, "Audios/GravityDown");
    // Leaving within the 0.87 seconds would otherwise let the waiting sequence start the loop
    // after the exit.
    owner().stopCoroutine(gravityCo);
    gravityCo = {};
}

// ---- cash, double score, repair --------------------------------------------------------------

void MenuPickups::GeneralCash(int cash) {
    show(generalCashParent, true);
    TheManager::PositionTweener(generalCashPivot.get());
    TheManager::AlphaTweener(generalCashPivot.get());
    TheManager::AddLevelPoints(10);
    // The amount varies with the pickup, while the level points above are a fixed 10.
    Prefs::setInt("Cash", saturatingAdd(Prefs::getInt("Cash"), cash));
}

void MenuPickups::DoubleScoreTrigger(Node* trigger) {
    // Doubles what has been gathered so far: 120 becomes 240, 0 stays 0, and distance drifted
    // afterwards is added at the normal rate.
    owner().scoring.scoreToShow *= 2;
    TheManager::AlphaTweener(doubleScoreEffect.get());
    show(doubleScoreEffect, true);
    // The pickup is switched off so that it cannot be taken again while it stays inactive.
    if (trigger) trigger->setActive(false);
}

void MenuPickups::RepairCarTrigger(Node* trigger) {
    // Durability goes back to the full value held by TheManager, so the crash warning and smoke
    // below have to go as well.
    owner().remainingDurability = TheManager::durability;
    TheManager::AlphaTweener(repairedEffect.get());
    show(repairedEffect, true);
    if (trigger) trigger->setActive(false);
    show(crashedWarningParent, false);
    show(crashFinishedSmoke, false);
}

void MenuPickups::DisableEffects() {
    show(doubleScoreEffect, false);
    show(repairedEffect, false);
    show(tireCollectedEffect, false);
}

void MenuPickups::CrashedCarFinished() {
    Node* carNode = TheManager::carObject.get();
    const Node* smoke = carNode ? Resources::loadTemplate("Misc/EngineCrashedSmoke") : nullptr;
    if (!smoke) return;
    // Placed at the car's pose and parented to it, so that the smoke follows the car. Without a
    // car or a template the method has already returned.
    crashFinishedSmoke = instantiate(smoke, carNode->transform().position(),
                                     carNode->transform().rotation(), carNode);
}

void MenuPickups::RepairCar() { TheManager::RepairCarBody(); }

// ---- overlay hide operations -----------------------------------------------------------------

void MenuPickups::DisableGeneralCash() { show(generalCashParent, false); }
void MenuPickups::DisableMapCollected() { show(mapCollectedParent, false); }
void MenuPickups::DisableDiamond() { show(diamondCollectParent, false); }
void MenuPickups::DisableGravityEffect() { show(gravityEffect, false); }

}  // namespace mc
