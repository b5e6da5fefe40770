// LostPanel: restart and home.
#include "platform/core/Operations.h"
#include "shell/LostPanel.h"
#include "platform/core/NodeWiring.h"
#include "shell/BKMusic.h"
#include "shell/ShellAds.h"

namespace mc {

// Binds the two buttons to the actions inherited from ResultPanel, and plays the loss sound each
// time the panel is shown.
void LostPanel::awake() {
    MC_WIRE(node(), restartBtn, homeBtn);
    BasePanel::awake();
}

void LostPanel::Init() {
    onClick(restartBtn, &LostPanel::Restart);
    onClick(homeBtn, &LostPanel::GoHome);
}

void LostPanel::ShowPanel() {
    PanelFadeIn();
    BKMusic::instance().PlaySound("Sounds/Lost");
    ShellAds::Moment("104");
}

void LostPanel::declareOperations(Operations& ops) {
    BasePanel::declareOperations(ops);
    // Both methods are inherited, so they are named through ResultPanel; LostPanel declares
    // neither.
    ops.add("Restart", &ResultPanel::Restart);
    ops.add("GoHome", &ResultPanel::GoHome);
}

}  // namespace mc
