// Creates the engine services for a run after the profile store (the launcher installs that
// first, to stop a run whose profile path is unusable before a device opens): physics, audio,
// UI and the local channel service. The window's renderer comes with the desktop driver;
// headless runs get the null renderer here.
#include "platform/drivers/ServiceInstaller.h"
#include "platform/audio/AudioService.h"
#include "platform/core/Engine.h"
#include "platform/core/LaunchOptions.h"
#include "platform/physics/PhysicsService.h"
#include "platform/render/NullRenderService.h"
#include "platform/services/ChannelService.h"
#include "platform/ui/UiService.h"

namespace mc {

void installServices(const LaunchOptions& options) {
    Engine& engine = Engine::instance();
    engine.addService(std::make_unique<PhysicsService>());
    engine.addService(makeAudioService(options.headless));
    auto ui = std::make_unique<UiService>();
    // Headless runs draw nothing: the UI lays out and handles events but fills no draw list,
    // unless a benchmark run (--bench) wants the whole frame's work and its statistics.
    ui->drawEnabled = !options.headless || options.bench;
    engine.addService(std::move(ui));
    engine.addService(makeChannelService());
    // Headless runs draw nothing but keep the same culling statistics and clear the 2D list.
    if (options.headless) engine.addService(std::make_unique<NullRenderService>(options.bench));
}

}  // namespace mc
