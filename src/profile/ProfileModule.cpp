// Registers the profile module: the ranges of the profile's float keys, the "SceneLoader"
// scene (one node carrying the SceneLoaderManager) and the preparation of the vehicle test's
// bikes with the profile's stored upgrade levels.
#include "profile/ProfileModule.h"

#include "platform/core/Node.h"
#include "platform/core/SceneManager.h"
#include "platform/vehicle/VehicleCommands.h"
#include "platform/vehicle/VehicleController.h"
#include "profile/CarKeeper.h"
#include "profile/ProfileKeyRanges.h"
#include "profile/SceneLoaderManager.h"
#include "profile/TheManager.h"

namespace mc {

void registerProfileModule() {
    registerProfileKeyRanges();
    SceneManager::registerScene("SceneLoader", [] {
        Node::create("SceneLoaderManager")->addComponent<SceneLoaderManager>();
    });
    // "--cartest ID" measures the bike with the upgrades stored for it in the profile.
    setVehicleTestPreparer([](const std::string& carId, VehicleController& vc) {
        const std::string carBefore = TheManager::currentCarID;
        const Handle<VehicleController> controllerBefore = TheManager::drv_controller;
        const Handle<CarKeeper> keeperBefore = TheManager::carKeeper;
        TheManager::currentCarID = carId;
        TheManager::drv_controller = &vc;
        TheManager::carKeeper = vc.node()->getComponent<CarKeeper>();
        TheManager::SetCarPerformance();
        TheManager::currentCarID = carBefore;
        TheManager::drv_controller = controllerBefore;
        TheManager::carKeeper = keeperBefore;
    });
}

}  // namespace mc
