// Internal to the core runtime: the engine's side of SceneManager (running a deferred load at
// the end of the frame and marking the scene started once its first starts ran).
#pragma once

namespace mc {

class SceneLoader {
public:
    static void runPendingLoad();
    static void startsRan();
    static void reset();
};

}  // namespace mc
