// The desktop driver: a window, real frame times, the window system's input. Made by the
// window module; falls back to the headless driver where no window system is built.
#pragma once
#include <memory>
#include "platform/drivers/Driver.h"
#include "platform/core/LaunchOptions.h"

namespace mc {

std::unique_ptr<Driver> makeDesktopDriver(const LaunchOptions& options);

}  // namespace mc
