// SceneLoaderManager: the component of the "SceneLoader" scene. When its scene starts it drops
// the resources nothing uses, re-reads the current car's configuration and opens
// sceneNameToLoad ("Freeroam" when that names no registered scene). It tells the channel service
// when loading begins (at creation) and may end (when destroyed).
#pragma once
#include <string>
#include "platform/core/Component.h"

namespace mc {

class SceneLoaderManager final : public Component {
    MC_COMPONENT(SceneLoaderManager)
public:
    static inline std::string sceneNameToLoad;

    void awake() override;
    void start() override;
    void onDestroy() override;
};

}  // namespace mc
