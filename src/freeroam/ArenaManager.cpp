// ArenaManager: time scale 1, then the car.
#include "freeroam/ArenaManager.h"
#include "platform/core/Log.h"
#include "platform/core/Node.h"
#include "platform/core/Time.h"
#include "profile/TheManager.h"

namespace mc {

void ArenaManager::awake() {
    Time::setTimeScale(1);
    if (Node* at = carPosition.get())
        TheManager::CreateCarForGamePlay(at);
    else
        Log::missing("carPosition of ArenaManager");
}

}  // namespace mc
