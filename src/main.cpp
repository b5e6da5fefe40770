// motocity entry point: the launcher parses the command line, installs the engine services,
// registers the platform's scenes and commands and then every game module's, then runs the
// desktop or headless driver.
#include "GameModules.h"
#include "platform/drivers/Launcher.h"

int main(int argc, char** argv) { return mc::Launcher::run(argc, argv, &mc::registerGameModules); }
