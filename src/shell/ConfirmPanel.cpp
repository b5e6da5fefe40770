// ConfirmPanel: ok confirms, close hides the panel.
#include "shell/ConfirmPanel.h"
#include "platform/core/NodeWiring.h"
#include "shell/UIManager.h"

namespace mc {

void ConfirmPanel::awake() {
    MC_WIRE(node(), okBtn, closeBtn);
    BasePanel::awake();
}

void ConfirmPanel::Init() {
    onClick(okBtn, &ConfirmPanel::Confirm);
    onClick(closeBtn, &ConfirmPanel::Close);
}

void ConfirmPanel::Close() { UIManager::Instance().hidePanel(typeName()); }

}  // namespace mc
