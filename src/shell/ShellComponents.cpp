// ShellComponents: the layout component registry entries of the shell panels and overlays.
#include "shell/ShellComponents.h"
#include "freeroam/SceneOpenerButton.h"
#include "freeroam/ScoreOverlay.h"
#include "platform/ui/UiLayout.h"
#include "shell/MsgPanel.h"

namespace mc {

void registerShellComponents() {
    UiLayout::registerComponent<MsgPanel>("MsgPanel");
    UiLayout::registerComponent<ScoreOverlay>("ScoreOverlay");
    UiLayout::registerComponent<SceneOpenerButton>("SceneOpenerButton");
}

}  // namespace mc
