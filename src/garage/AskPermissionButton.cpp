// AskPermissionButton: the storage-permission request.
#include "garage/AskPermissionButton.h"
#include "garage/ClickBinding.h"
#include "garage/MainGarageManager.h"
#include "platform/core/Node.h"

namespace mc {

void AskPermissionButton::awake() { onButtonClick(this, &AskPermissionButton::OnClick); }

// askTime travels with the request, so a refusal can tell the garage which window it came from.
void AskPermissionButton::OnClick() { AskPermission(askTime); }

bool AskPermissionButton::CheckPermissions() { return GaragePrompts::CheckPermissions(); }

// Answers within the call: exactly one of the two outcomes is reported before it returns.
void AskPermissionButton::AskPermission(int time) {
    // Desktops grant the request at once; a refusal would report the window it came from.
    if (CheckPermissions())
        PermissionGranted();
    else
        PermissionDenied(time);
}

void AskPermissionButton::PermissionGranted() {
    // Checked again because this is also callable by name, without AskPermission(). A grant that
    // does not hold is passed on as a refusal from the ask window.
    if (!CheckPermissions()) return PermissionDenied(1);
    if (MainGarageManager* g = mgm.get()) g->prompts.PermissionGranted();
}

void AskPermissionButton::PermissionDenied(int askedTime) {
    // Without a garage the answer is dropped.
    if (MainGarageManager* g = mgm.get()) g->prompts.PermissionDenied(askedTime);
}

void AskPermissionButton::declareOperations(Operations& ops) {
    ops.add("OnClick", &AskPermissionButton::OnClick);
    ops.add("AskPermission", &AskPermissionButton::AskPermission);
    ops.add("PermissionGranted", &AskPermissionButton::PermissionGranted);
    ops.add("PermissionDenied", &AskPermissionButton::PermissionDenied);
}

}  // namespace mc
