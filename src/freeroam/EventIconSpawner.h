// EventIconSpawner: when created, creates the icon "Events/Icons/" + iconNameToSpawn as its
// child at its own position, without rotation.
#pragma once
#include <string>
#include "platform/core/Component.h"

namespace mc {

class EventIconSpawner final : public Component {
    MC_COMPONENT(EventIconSpawner)
public:
    std::string iconNameToSpawn;

    void awake() override;
};

}  // namespace mc
