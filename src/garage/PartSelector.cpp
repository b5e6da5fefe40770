// PartSelector: the list arrows of the editors.
#include "garage/PartSelector.h"
#include "garage/ClickBinding.h"
#include "garage/MainGarageManager.h"
#include "platform/core/Node.h"

namespace mc {

// Turns a click, bound in awake, into a step direction on the controller and then lets the
// controller move its list.
void PartSelector::awake() { onButtonClick(this, &PartSelector::OnClick); }

void PartSelector::declareOperations(Operations& ops) {
    ops.add("OnClick", &PartSelector::OnClick);
}

void PartSelector::OnClick() {
    MainGarageManager* g = mgm.get();
    if (!g) return;
    if (arrayUp) g->currentDirection = 1;
    // Checked last, so down wins if both flags are set.
    if (arrayDown) g->currentDirection = -1;
    g->selectorArrow();
}

}  // namespace mc
