// Scenes are registered by name with a builder. load() is deferred to the end of the frame: every
// node not marked persistent is destroyed, then the builder runs, then creation steps run in
// run order; the scene has "started" once its first frame ran the start steps.
#pragma once
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace mc {

class SceneManager {
public:
    using Builder = std::function<void()>;
    static void registerScene(std::string name, Builder build);
    static bool isRegistered(std::string_view name);
    static std::vector<std::string> registeredScenes();
    // Deferred; an unknown name logs one line and does nothing.
    static void load(std::string_view name);
    static const std::string& activeScene();
    static bool loadPending();
    // True once the active scene's first frame has run its start steps.
    static bool sceneStarted();
    static int loadCount();  // scenes loaded so far in this run
    // How often the scene of that name has started in this run (a scene that hands over to
    // another as soon as it starts counts too, though it is never seen as the active one).
    static int startCount(std::string_view name);
};

}  // namespace mc
