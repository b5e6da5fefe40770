// Application-wide facts and requests: quit, frame-rate target, platform, folders.
#pragma once
#include <string>

namespace mc {

class Application {
public:
    static void quit(int exitCode = 0);
    static int targetFrameRate();
    static void setTargetFrameRate(int fps);
    static bool isMobile() { return false; }
    static bool headless();
    static void setHeadless(bool h);
    // Folder for the user's data (profile, screenshots); created on demand.
    static const std::string& dataFolder();
    // The same folder's name, without making it (for commands that only read).
    static std::string dataFolderName();
    static void setDataFolder(std::string dir);
    // Folder of the assets/ data (JSON).
    static const std::string& assetsFolder();
    static void setAssetsFolder(std::string dir);
    // The source tree's assets/ when it exists, else the installed one, else
    // <exe dir>/../share/motocity/assets. assetsFolder() starts as this.
    static std::string defaultAssetsFolder();
    static int screenWidth();
    static int screenHeight();
    static void setScreenSize(int w, int h);
    static bool focused();
    static void setFocused(bool f);  // drivers (window focus); Engine::setApplicationFocus
};

}  // namespace mc
