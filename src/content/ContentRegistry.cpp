// Registers every resource path, scene and launcher command of the game (called once at start-up,
// before the first scene loads). Each content area has its own registration function.
#include "content/ContentRegistry.h"
#include "freeroam/FreeroamScene.h"
#include "content/bikes/BikeContent.h"
#include "content/city/CityContent.h"
#include "content/city/CityPreviewScene.h"
#include "content/misc/MiscContent.h"
#include "content/sounds/SoundContent.h"
#include "platform/render/RenderTestScene.h"
#include "platform/drivers/LaunchOptions.h"
#include "platform/drivers/Launcher.h"
#include "platform/store/ProfileStore.h"
#include "platform/store/StoreCommands.h"
#include "platform/ui/UiDemoScene.h"
#include "platform/ui/UiLayout.h"
#include "platform/vehicle/TestTrackScene.h"
#include "platform/vehicle/VehicleCommands.h"
#include "profile/ProfileKeyRanges.h"
#include "profile/ProfileScenes.h"
#include "shell/LanguageManager.h"
#include "shell/MsgPanel.h"
#include "shell/ProfileNotice.h"
#include "shell/UIManager.h"
#include "shell/ShellComponents.h"

namespace mc {

void registerAllContent() {
    registerProfileKeyRanges();
    // The interface language: --lang when given, else the one remembered in the profile.
    const LaunchOptions& options = Launcher::options();
    LanguageManager::initialise(options.langGiven ? options.lang : std::string());
    // Component types that layouts attach by name.
    registerShellComponents();
    // Resources.
    registerSoundContent();
    registerBikeContent();
    registerCityContent();
    registerMiscContent();
    registerUiLayouts();
    // Scenes.
    registerProfileScenes();
    registerFreeroamScene();
    registerCityPreviewScene();
    registerRenderTestScene();
    registerTestTrackScene();
    registerUiDemoScene();
    // What the profile store's open found is said on screen, not only in the log.
    Launcher::addStartupHook([] {
        const std::string text = ProfileNotice::text(ProfileStore::active().outcome());
        if (text.empty()) return;  // the log line has the file names
        if (auto* panel = UIManager::Instance().ShowPanel<MsgPanel>()) panel->setMessage(text);
    });
    // Files without which a folder is not the game's assets (--assets is checked against them).
    for (const char* file : {"bikes/010.json", "city/layout.json", "ui/Canvas.json"})
        Launcher::requireAsset(file);
    // Launcher commands.
    registerStoreCommands();
    registerVehicleCommands();
}

}  // namespace mc
