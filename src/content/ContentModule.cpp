// Registers the content module (called once at start-up, before the first scene loads). Each
// content area has its own registration function.
#include "content/ContentModule.h"
#include "content/bikes/BikeContent.h"
#include "content/city/CityContent.h"
#include "content/city/CityPreviewScene.h"
#include "content/events/EventContent.h"
#include "content/garage/GarageContent.h"
#include "content/misc/MiscContent.h"
#include "content/race/RaceContent.h"
#include "content/shell/ShellIcons.h"
#include "content/sounds/SoundContent.h"
#include "platform/core/LaunchRegistry.h"
#include "platform/ui/UiLayout.h"

namespace mc {

void registerContentModule() {
    // Files without which a folder is not the game's assets (--assets is checked against them).
    for (const char* file : {"bikes/010.json", "city/layout.json", "ui/Canvas.json"})
        LaunchRegistry::requireAsset(file);
    registerSoundContent();
    registerBikeContent();
    registerCityContent();
    registerMiscContent();
    registerEventContent();
    registerGarageContent();
    registerRaceContent();
    registerShellIcons();
    registerUiLayouts();
    registerCityPreviewScene();
}

}  // namespace mc
