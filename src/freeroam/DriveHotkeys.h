// DriveHotkeys: desktop keys of the free-roam drive: P or Esc pause and resume, C changes the
// camera, L switches the head lights, R puts the car back on its wheels.
#pragma once
#include "platform/core/Component.h"

namespace mc {

class MenuController;

class DriveHotkeys final : public Component {
    MC_COMPONENT(DriveHotkeys)
public:
    Handle<MenuController> menuController;
    MC_HANDLES(menuController)
    void update() override;
};

}  // namespace mc
