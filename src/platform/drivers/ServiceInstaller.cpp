// Creates the engine services for a run; each module adds its service here once it exists.
#include "platform/drivers/ServiceInstaller.h"
#include "platform/drivers/LaunchOptions.h"

namespace mc {

void installServices(const LaunchOptions& options) {
    (void)options;
}

}  // namespace mc
