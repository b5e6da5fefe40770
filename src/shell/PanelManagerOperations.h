// PanelManagerOperations: the panel manager as buttons, tools and scripts reach it. It sits on the
// shell's canvas under the manager's own type name ("UIManager"), so a script's
// {"do":"call","target":"UIManager","op":"ShowPanel","args":["WinPanel"]} shows, fetches or hides
// any panel type by name.
#pragma once
#include <string>
#include "platform/core/Component.h"

namespace mc {

class PanelManagerOperations final : public Component {
public:
    static constexpr const char* kTypeName = "UIManager";
    const char* typeName() const override { return kTypeName; }
    static const void* staticTypeId() {
        static const char id = 0;
        return &id;
    }
    const void* typeId() const override { return staticTypeId(); }
    std::unique_ptr<Component> clone() const override {
        return std::make_unique<PanelManagerOperations>(*this);
    }
    unsigned frameHooks() const override { return hooksOf<PanelManagerOperations>(); }

    void declareOperations(Operations& ops) override;
    void ShowPanel(std::string type);
    void GetPanel(std::string type);
    void HidePanel(std::string type);
};

}  // namespace mc
