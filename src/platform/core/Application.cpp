// Application-wide state: quit requests, frame-rate target, folders and the screen size.
#include "platform/core/Application.h"
#include <cstdlib>
#include <filesystem>
#include <system_error>
#include "platform/core/Engine.h"

namespace mc {

namespace {
// An empty folder name means none has been chosen yet; the accessors fill in the default on first
// use.
struct AppState {
    int targetFps = 60;
    bool headless = false;
    std::string dataFolder;
    bool dataFolderMade = false;
    std::string assetsFolder;
    int screenW = 1280;
    int screenH = 720;
    bool focused = true;
};
// A function-local static is built on its first use, so the state is ready even for calls made
// during static initialization.
AppState& app() {
    static AppState s;
    return s;
}

// A variable that is set but empty counts as unset. With neither variable, the folder is relative
// to the working directory.
std::string defaultDataFolder() {
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg)
        return std::string(xdg) + "/motocity";
    if (const char* home = std::getenv("HOME"); home && *home)
        return std::string(home) + "/.local/share/motocity";
    return "motocity-data";
}
bool isDir(const std::string& p) {
    std::error_code ec;
    return !p.empty() && std::filesystem::is_directory(p, ec);
}
}  // namespace

std::string Application::defaultAssetsFolder() {
#ifdef MC_SOURCE_ASSETS_DIR
    // A compiled-in path counts only if that directory exists on the machine running the program.
    if (isDir(MC_SOURCE_ASSETS_DIR)) return MC_SOURCE_ASSETS_DIR;
#endif
#ifdef MC_INSTALL_ASSETS_DIR
    if (isDir(MC_INSTALL_ASSETS_DIR)) return MC_INSTALL_ASSETS_DIR;
#endif
    std::error_code ec;
    // On Linux this link names the running program: /opt/x/bin/game gives
    // /opt/x/share/motocity/assets. The result is not tested for existence.
    auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (!ec)
        return (exe.parent_path() / ".." / "share" / "motocity" / "assets")
            .lexically_normal()
            .string();
    return "assets";
}

void Application::quit(int exitCode) { Engine::instance().requestQuit(exitCode); }
int Application::targetFrameRate() { return app().targetFps; }
void Application::setTargetFrameRate(int fps) { app().targetFps = fps; }
bool Application::headless() { return app().headless; }
void Application::setHeadless(bool h) { app().headless = h; }

const std::string& Application::dataFolder() {
    AppState& s = app();
    if (s.dataFolder.empty()) s.dataFolder = defaultDataFolder();
    // The directory is made at most once per chosen name, not on each call.
    if (!s.dataFolderMade) {
        std::error_code ec;
        std::filesystem::create_directories(s.dataFolder, ec);
        s.dataFolderMade = true;
    }
    return s.dataFolder;
}

std::string Application::dataFolderName() {
    const AppState& s = app();
    // Leaves the state untouched, so a later dataFolder() still makes the directory.
    return s.dataFolder.empty() ? defaultDataFolder() : s.dataFolder;
}

void Application::setDataFolder(std::string dir) {
    app().dataFolder = std::move(dir);
    // The new folder has not been made yet, so the next dataFolder() call must try.
    app().dataFolderMade = false;
}

const std::string& Application::assetsFolder() {
    if (app().assetsFolder.empty()) app().assetsFolder = defaultAssetsFolder();
    return app().assetsFolder;
}
void Application::setAssetsFolder(std::string dir) { app().assetsFolder = std::move(dir); }
int Application::screenWidth() { return app().screenW; }
int Application::screenHeight() { return app().screenH; }
void Application::setScreenSize(int w, int h) {
    // Sizes below 1 become 1, so that a ratio of the two never divides by zero.
    app().screenW = w > 0 ? w : 1;
    app().screenH = h > 0 ? h : 1;
}
bool Application::focused() { return app().focused; }
void Application::setFocused(bool f) { app().focused = f; }

}  // namespace mc
