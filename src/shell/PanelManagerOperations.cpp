// PanelManagerOperations: "ShowPanel", "GetPanel" and "HidePanel" by panel type name.
#include "shell/PanelManagerOperations.h"
#include "platform/core/Operations.h"
#include "shell/UIManager.h"

namespace mc {

// Lets scripts and buttons drive the panel manager through three named operations, each taking a
// panel type name. declareOperations binds the names to the methods, and every method hands its
// string to the UIManager singleton, so the component holds no state of its own.
void PanelManagerOperations::declareOperations(Operations& ops) {
    ops.add("ShowPanel", &PanelManagerOperations::ShowPanel);
    ops.add("GetPanel", &PanelManagerOperations::GetPanel);
    ops.add("HidePanel", &PanelManagerOperations::HidePanel);
}

void PanelManagerOperations::ShowPanel(std::string type) { UIManager::Instance().showPanel(type); }
void PanelManagerOperations::GetPanel(std::string type) { UIManager::Instance().getPanel(type); }
void PanelManagerOperations::HidePanel(std::string type) { UIManager::Instance().hidePanel(type); }

}  // namespace mc
