#include "freeroam/SpeedCameraKeeper.h"
#include "freeroam/EventProperties.h"
#include "platform/core/Node.h"
#include "platform/store/Prefs.h"
#include "profile/TheManager.h"

namespace mc {

std::string SpeedCameraKeeper::loweringKey(const std::string& eventNo) {
    const int level = TheManager::currentEventLevel(TheManager::currentLeague(TheManager::currentCup()));
    return TheManager::currentPlayerName + std::to_string(level) + "SpeedCamera" + eventNo +
           "LowerSpeed";
}

void SpeedCameraKeeper::awake() {
    auto* ep = node()->getComponent<EventProperties>();
    if (!ep || node()->isTemplate()) return;
    requiredSpeed += static_cast<float>(Prefs::getInt(loweringKey(ep->eventNo))) * -kLowerStep;
}

}  // namespace mc
