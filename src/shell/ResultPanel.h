// ResultPanel: what the win and lost panels share — restart (one stamina point) and home, each
// closing the panel.
#pragma once
#include "shell/BasePanel.h"

namespace mc {

class ResultPanel : public BasePanel {
public:
    Handle<Button> restartBtn, homeBtn;
    void visitHandles(HandleVisitor& v) override {
        BasePanel::visitHandles(v);
        v.all(restartBtn, homeBtn);
    }
    void HidePanel(std::function<void()> cellBack) override;
    void Restart();
    void GoHome();

protected:
    void closeSelf();
};

}  // namespace mc
