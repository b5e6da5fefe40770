// CarCollision: the dispatch of trigger volumes by tag (entering and leaving) and the effects the
// handler runs itself: explosions, shattered boxes, the speed booster, restart zones, cash and
// broken props. A volume that pays or breaks is switched off at once, so it cannot act twice.
#include <cmath>
#include <string>
#include "freeroam/CarCollision.h"
#include "freeroam/DestructibleProp.h"
#include "freeroam/DiamondProperties.h"
#include "freeroam/EventProperties.h"
#include "freeroam/InteractiveTrigger.h"
#include "freeroam/ItemProperties.h"
#include "freeroam/LockedMapKeeper.h"
#include "freeroam/MenuController.h"
#include "freeroam/RestartCarPositions.h"
#include "freeroam/SpeedBooster.h"
#include "freeroam/SpeedCameraKeeper.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Log.h"
#include "platform/core/Node.h"
#include "platform/core/Resources.h"
#include "platform/core/Template.h"
#include "platform/physics/PhysicsTypes.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/ParticleSystem.h"
#include "platform/store/Prefs.h"
#include "platform/vehicle/VehicleCamera.h"
#include "platform/vehicle/VehicleController.h"
#include "profile/TheManager.h"
#include "shell/BrawnManager.h"
#include "shell/LanguageManager.h"
#include "freeroam/MessageToast.h"
#include "shell/UIManager.h"

namespace mc {

namespace {

constexpr int kCashPickupCoins = 500;

// A scene error: the volume lacks the data its tag needs, so its case cannot run.
template <class T>
T* dataOf(Node* volume) {
    T* data = volume->getComponent<T>();
    if (!data) Log::missing(std::string(T::kTypeName) + " on " + volume->name());
    return data;
}

void setFirstChildShown(Node* volume, bool shown) {
    if (volume->childCount() > 0) volume->child(0)->setActive(shown);
}

// A drive-controller operation that may belong to a feature not built into this scene: called by
// name through the operation table, so a missing one does nothing.
void callOperation(MenuController* mc, const char* op, const Args& args = {}) {
    if (mc) mc->node()->call(op, args);
}

Node* iconWithRotator(Node* volume) {
    Node* found = nullptr;
    volume->visit(true, [&](const Node& n) {
        if (&n != volume && n.getComponentByTypeName("EventIconRotator"))
            found = const_cast<Node*>(&n);
        return found == nullptr;
    });
    return found;
}

}  // namespace

// ---- entering a volume -----------------------------------------------------------------------

void CarCollision::volumeEntered(Node* volume) {
    if (!volume) return;
    MenuController* mc = menuController.get();
    const std::string& tag = volume->tag();
    if (tag == "eventInfoTrigger") {
        if (mc) mc->pickups.EventInfo(volume->parent());
    } else if (tag == "interactiveTrigger") {
        if (auto* it = dataOf<InteractiveTrigger>(volume); it && !it->voidEnterName.empty())
            callOperation(mc, it->voidEnterName.c_str());
    } else if (tag == "destructibleProp") {
        destructibleProp(volume);
    } else if (tag == "pointbox") {
        shatteredBox(volume, pointBoxTemplate, "Misc/PointBoxRigidbody");
        callOperation(mc, "StreetShowPointUp", {300});
    } else if (tag == "antibox") {
        shatteredBox(volume, antiBoxTemplate, "Misc/AntiBoxRigidbody");
        callOperation(mc, "StreetShowPointDown", {300});
    } else if (tag == "ShopTrigger") {
        if (mc) mc->pickups.ShopTrigger(volume->name(), true);
    } else if (tag == "event") {
        if (mc) {
            if (auto* ep = dataOf<EventProperties>(volume)) mc->eventProperties = ep;
            callOperation(mc, "ActivateEventTriggerParent");
        }
    } else if (tag == "speedCamera") {
        speedCamera(volume);
    } else if (tag == "checkpoint") {
        callOperation(mc, "MoveCheckpointCollider");
    } else if (tag == "speedBoost") {
        speedBoostEntered();
    } else if (tag == "tnt") {
        explosion(volume, kTntSpeedChange);
    } else if (tag == "bigTnt") {
        explosion(volume, kBigTntSpeedChange);
    } else if (tag == "restartZone") {
        if (mc && !mc->scoring.restartingCar) restartZone(volume);
    } else if (tag == "cash") {
        cashPickup(volume);
    } else if (tag == "item") {
        if (auto* item = dataOf<ItemProperties>(volume)) {
            std::string type = item->itemType, id = item->itemID;
            removeVolume(volume);
            if (mc) mc->pickups.GeneralItem(type, id);
        }
    } else if (tag == "diamond") {
        if (auto* d = dataOf<DiamondProperties>(volume)) {
            std::string id = d->diamondID;
            removeVolume(volume);
            // Each diamond pays once per profile, also when a copy of it is still in the scene.
            if (mc && Prefs::getInt("DiamondCollected" + id) != 1) mc->pickups.DiamondCollect(id);
        }
    } else if (tag == "detailArea") {
        setFirstChildShown(volume, true);
    } else if (tag == "lockedMap") {
        if (auto* lm = dataOf<LockedMapKeeper>(volume); lm && mc)
            mc->pickups.LockedMapInfo(lm->mapName);
    }
}

// ---- leaving a volume ------------------------------------------------------------------------

void CarCollision::volumeExited(Node* volume) {
    if (!volume) return;
    MenuController* mc = menuController.get();
    const std::string& tag = volume->tag();
    if (tag == "detailArea") {
        setFirstChildShown(volume, false);
    } else if (tag == "interactiveTrigger") {
        if (auto* it = dataOf<InteractiveTrigger>(volume); it && !it->voidExitName.empty())
            callOperation(mc, it->voidExitName.c_str());
    } else if (tag == "ShopTrigger") {
        if (mc) mc->pickups.ShopTrigger(volume->name(), false);
    } else if (tag == "event") {
        callOperation(mc, "CancelEventTrigger");
    } else if (tag == "speedCamera") {
        if (auto* keeper = volume->getComponent<SpeedCameraKeeper>()) keeper->waitForExit = false;
    } else if (tag == "speedBoost") {
        speedBoostExited();
    } else if (tag == "lockedMap") {
        if (mc) mc->pickups.DisableLockedMapInfo();
    }
}

// ---- effects ---------------------------------------------------------------------------------

void CarCollision::removeVolume(Node* volume) {
    // Off at once (no further events this step), gone at the end of the frame.
    volume->setActive(false);
    destroy(volume);
}

void CarCollision::explosion(Node* volume, float speedChange) {
    const Vec3 at = volume->transform().position();
    // The blast gives the bike a speed change (about `speedChange` m/s, less further away) in one
    // physics step, whatever it weighs: it is thrown, and lands ridable.
    if (Rigidbody* rb = body())
        rb->addExplosionForce(speedChange * rb->mass() / Time::kFixedDeltaTime, at, 100, 1);
    thrown = true;  // the flight that follows is no jump
    if (const Node* fx = Resources::loadTemplate("Misc/TntEffect"))
        g = instantiate(fx, at, Quat::identity());
    removeVolume(volume);
}

void CarCollision::shatteredBox(Node* box, std::shared_ptr<Template>& cache, const char* path) {
    if (!cache) cache = Resources::load<Template>(path);
    const Vec3 at = box->transform().position();
    const float carYaw = node()->transform().eulerAngles().y;
    if (cache && cache->root()) {
        Node* pieces = instantiate(cache->root(), at, Quat::euler(0, carYaw, 0));
        g = pieces;
        // The debris flies with the car's speed (its particles' start speed follows it).
        if (pieces->childCount() > 0)
            if (auto* ps = pieces->child(0)->getComponent<ParticleSystem>()) {
                VehicleController* vc = vehicle();
                ps->startSpeed = (vc ? vc->speed : 0.0f) / 2.5f;
            }
        pieces->transform().setLocalScale(box->transform().localScale());
        looseDebris(pieces);
    }
    removeVolume(box);
    // The box takes a little speed off the bike, whatever the bike weighs.
    if (Rigidbody* rb = body())
        rb->addRelativeForce({0, 0, -kBoxSpeedLoss * rb->mass() / Time::kFixedDeltaTime});
    if (MenuController* mc = menuController.get())
        mc->pickups.playEffect(mc->pickups.boxImpactClip, "Audios/BoxImpact");
}

void CarCollision::looseDebris(Node* pieces) {
    // Debris flies on with the bike and never stops it: the wheels and the chase camera look
    // through it, and it starts at the bike's speed instead of being run into.
    Rigidbody* own = body();
    const Vec3 v = own ? own->velocity() : Vec3{};
    pieces->visit(true, [&](const Node& n) {
        Node& piece = const_cast<Node&>(n);
        piece.setLayer(kIgnoreRaycastLayer);
        if (auto* rb = piece.getComponent<Rigidbody>()) rb->setVelocity(v * kDebrisSpeedShare);
        return true;
    });
}

void CarCollision::destructibleProp(Node* prop) {
    auto* data = dataOf<DestructibleProp>(prop);
    if (!data) return;
    if (data->objectToInstantiate && data->objectToInstantiate->root()) {
        const Transform& t = prop->transform();
        Node* broken = instantiate(data->objectToInstantiate->root(), t.position(), t.rotation());
        broken->transform().setLocalScale(t.localScale());
        looseDebris(broken);
        g = broken;
    }
    removeVolume(prop);
    if (MenuController* mc = menuController.get())
        mc->pickups.playEffect(mc->pickups.boxImpactClip, "Audios/BoxImpact");
}

void CarCollision::changeChaseFov(float delta) {
    VehicleCamera* cam = TheManager::drv_camera.get();
    if (!cam) return;
    if (delta > 0 && boostDepth_++ == 0) {
        fovMinBefore_ = cam->tpsMinimumFOV;
        fovMaxBefore_ = cam->tpsMaximumFOV;
    }
    cam->tpsMinimumFOV += delta;
    cam->tpsMaximumFOV += delta;
    if (delta < 0 && boostDepth_ > 0 && --boostDepth_ == 0) {
        // +7 and -7 in float arithmetic can miss the start value by a rounding step: leaving the
        // last volume gives back exactly the view the car had (unless something else changed it).
        auto snap = [](float& v, float before) {
            if (std::fabs(v - before) < 1e-3f) v = before;
        };
        snap(cam->tpsMinimumFOV, fovMinBefore_);
        snap(cam->tpsMaximumFOV, fovMaxBefore_);
    }
}

void CarCollision::speedBoostEntered() {
    // Only the latest booster pushes: an older one (overlapping volumes) goes first, so no push
    // outlives the volumes.
    if (Node* old = boosterObject.get()) destroy(old);
    Node* booster = nullptr;
    if (Resources::exists("Misc/SpeedBooster"))
        if (const Node* t = Resources::loadTemplate("Misc/SpeedBooster"))
            booster = instantiate(t, node()->transform().position(), Quat::identity());
    if (!booster) booster = Node::create("SpeedBooster");
    auto* push = booster->getComponent<SpeedBooster>();
    if (!push) push = booster->addComponent<SpeedBooster>();
    push->rb = body();
    if (VehicleController* vc = vehicle()) push->topSpeedKmh = vc->maxSpeed;
    boosterObject = booster;
    changeChaseFov(kBoostFov);
}

void CarCollision::speedBoostExited() {
    if (Node* b = boosterObject.get()) {
        // The push stops with this step, not at the end of the frame.
        if (auto* push = b->getComponent<SpeedBooster>()) push->setEnabled(false);
        destroy(b);
    }
    boosterObject.reset();
    changeChaseFov(-kBoostFov);
}

void CarCollision::speedCamera(Node* volume) {
    MenuController* mc = menuController.get();
    if (!mc) return;
    auto* ep = dataOf<EventProperties>(volume);
    auto* keeper = dataOf<SpeedCameraKeeper>(volume);
    if (!ep || !keeper || keeper->waitForExit) return;
    mc->eventProperties = ep;
    if (Node* icon = iconWithRotator(volume)) mc->speedCameraRot = icon->transform().rotation();
    mc->requiredSpeed = keeper->requiredSpeed;
    mc->currentReward = ep->cashReward;
    callOperation(mc, "SpeedCamera");
}

Node* CarCollision::nearestRestartPoint(Node* volume, Vec3 from) {
    auto* points = volume ? volume->getComponent<RestartCarPositions>() : nullptr;
    if (!points || points->restartPositions.empty()) return nullptr;
    Node* best = points->restartPositions.front().get();
    float bestDistance = kRestartSearchStart;
    for (auto& h : points->restartPositions) {
        Node* p = h.get();
        if (!p) continue;
        const float d = distance(p->transform().position(), from);
        if (d < bestDistance) {
            bestDistance = d;
            best = p;
        }
    }
    return best;
}

void CarCollision::restartZone(Node* volume) {
    MenuController* mc = menuController.get();
    touched = true;
    mc->scoring.FinishedScore();
    Node* point = nearestRestartPoint(volume, node()->transform().position());
    if (!point) {
        Log::missing("restart point of " + volume->name());
        return;
    }
    mc->pickups.RestartZone(point);
    mc->scoring.restartingCar = true;
}

void CarCollision::cashPickup(Node* volume) {
    removeVolume(volume);
    BrawnManager::instance().AddCoins(kCashPickupCoins);
    MessageToast::show(LanguageManager::isChinese() ? "获得500金币" : "Get 500 Coins");
}

}  // namespace mc
