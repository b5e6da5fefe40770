// motocity entry point: the launcher parses the command line, installs the engine services,
// registers all content and scenes, then runs the desktop or headless driver.
#include "content/ContentRegistry.h"
#include "platform/drivers/Launcher.h"

int main(int argc, char** argv) { return mc::Launcher::run(argc, argv, &mc::registerAllContent); }
