// Registers every resource path, scene and launcher command of the game (called once at start-up,
// before the first scene loads). Each content area has its own registration function.
#include "content/ContentRegistry.h"
#include "freeroam/FreeroamScene.h"
#include "content/bikes/BikeContent.h"
#include "content/city/CityContent.h"
#include "content/city/CityPreviewScene.h"
#include "content/events/EventContent.h"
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
#include "profile/ProfileScenes.h"
#include "shell/LanguageManager.h"
#include "shell/MsgPanel.h"
#include "shell/UIManager.h"
#include "shell/ShellComponents.h"

namespace mc {

void registerAllContent() {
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
    registerEventContent();
    registerUiLayouts();
    // Scenes.
    registerProfileScenes();
    registerFreeroamScene();
    registerCityPreviewScene();
    registerRenderTestScene();
    registerTestTrackScene();
    registerUiDemoScene();
    // A profile that had to be restored from its backup says so on screen, not only in the log.
    Launcher::addStartupHook([] {
        if (ProfileStore::recoveryMessage().empty()) return;  // the log line has the file names
        static const std::string zh = "存档无法读取，已恢复最近的备份。";
        static const std::string en =
            "The saved game could not be read; the last backup was restored.";
        if (auto* panel = UIManager::Instance().ShowPanel<MsgPanel>())
            panel->setMessage(LanguageManager::pick(zh, en));
    });
    // Launcher commands.
    registerStoreCommands();
    registerVehicleCommands();
}

}  // namespace mc
