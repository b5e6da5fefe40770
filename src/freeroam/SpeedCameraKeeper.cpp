/*
 * Works out the speed a camera asks for and whether the bike is still inside its volume. awake()
 * applies the stored reductions and makes the first position check; while that finds the bike
 * inside, each physics step checks again.
 */
#include "freeroam/SpeedCameraKeeper.h"
#include <cmath>
#include "freeroam/EventProperties.h"
#include "platform/core/Node.h"
#include "platform/physics/BoxCollider.h"
#include "platform/store/Prefs.h"
#include "profile/TheManager.h"

namespace mc {

// The key starts with the player's name, so each player has separate reductions for each level and
// camera.
std::string SpeedCameraKeeper::loweringKey(const std::string& eventNo) {
    const int level = TheManager::currentEventLevel(TheManager::currentLeague(TheManager::currentCup()));
    return TheManager::currentPlayerName + std::to_string(level) + "SpeedCamera" + eventNo +
           "LowerSpeed";
}

void SpeedCameraKeeper::awake() {
    auto* ep = node()->getComponent<EventProperties>();
    // Templates keep their full speed; otherwise copies could inherit a lowered value and lower it
    // again.
    if (!ep || node()->isTemplate()) return;
    // Two stored steps turn 120 into 100.
    requiredSpeed += static_cast<float>(Prefs::getInt(loweringKey(ep->eventNo))) * -kLowerStep;
    checkBikeInside();
}

void SpeedCameraKeeper::fixedUpdate() {
    // Once the bike is found outside, checking stops.
    if (waitForExit) checkBikeInside();
}

}  // namespace mc

namespace mc {

void SpeedCameraKeeper::checkBikeInside() {
    Node* car = TheManager::carObject.get();
    auto* box = node()->getComponent<BoxCollider>();
    // Without a bike or a box, waitForExit keeps its value.
    if (!car || !box) return;
    // The bike's position in the volume's frame, against the half size of the box.
    const Transform& t = node()->transform();
    const Vec3 local = t.rotation().inverse() * (car->transform().position() - t.position()) - box->center;
    // The bike's own body reaches about kBikeReach beyond its centre.
    const Vec3 half = box->size * 0.5f + Vec3{kBikeReach, kBikeReach, kBikeReach};
    waitForExit = std::fabs(local.x) <= half.x && std::fabs(local.y) <= half.y &&
                  std::fabs(local.z) <= half.z;
}

}  // namespace mc
