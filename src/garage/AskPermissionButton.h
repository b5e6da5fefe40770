// AskPermissionButton: the button of the storage-permission window; it asks the system for the
// permission (granted at once on desktops) and hands the answer to the garage.
#pragma once
#include "platform/core/Component.h"

namespace mc {

class MainGarageManager;

class AskPermissionButton final : public Component {
    MC_COMPONENT(AskPermissionButton)
public:
    Handle<MainGarageManager> mgm;
    int askTime = 1;  // 1 from the ask window, 0 from the denied window
    MC_HANDLES(mgm)
    void awake() override;
    void OnClick();
    void AskPermission(int askTime);
    static bool CheckPermissions();
    void PermissionGranted();
    void PermissionDenied(int askedTime);
    void declareOperations(Operations& ops) override;
};

}  // namespace mc
