// CheckPermission: at scene start, checks that the game's data can be read (the resource
// "Misc/TestObject"); when it cannot, the permission window covers the garage's buttons.
#pragma once
#include "platform/core/Component.h"

namespace mc {

class MainGarageManager;
class Node;

class CheckPermission final : public Component {
    MC_COMPONENT(CheckPermission)
public:
    Handle<Node> PermissionRequiredParent;
    Handle<MainGarageManager> mgm;
    MC_HANDLES(PermissionRequiredParent, mgm)
    void start() override;
};

}  // namespace mc
