// Creates the engine services for a run: the profile store, physics, audio, UI and the local
// channel service. The renderer comes with the driver (a window, or the null renderer headless).
#include "platform/drivers/ServiceInstaller.h"
#include "platform/audio/AudioService.h"
#include "platform/core/Engine.h"
#include "platform/drivers/LaunchOptions.h"
#include "platform/physics/PhysicsService.h"
#include "platform/services/ChannelService.h"
#include "platform/store/StoreService.h"
#include "platform/ui/UiService.h"

namespace mc {

void installServices(const LaunchOptions& options) {
    Engine& engine = Engine::instance();
    engine.addService(makeStoreService(options));
    engine.addService(std::make_unique<PhysicsService>());
    engine.addService(makeAudioService(options.headless));
    engine.addService(std::make_unique<UiService>());
    engine.addService(makeChannelService());
}

}  // namespace mc
