// LoadPanel: the loading screens' bar.
#include "shell/LoadPanel.h"
#include "platform/core/Node.h"
#include "shell/ShellAds.h"
#include "shell/UIManager.h"

namespace mc {

// Runs the bar for a screen change: Init resets it, GoMain fills it and then hides the panel.
void LoadPanel::ShowPanel() {
    ShowActivated();
    ShellAds::Moment("106");
}

void LoadPanel::Init() {
    pickBackground();
    setBar(0);
}

void LoadPanel::GoMain(std::function<void()> action) {
    ShellAds::Moment("102");
    runBar([action] {
        // An empty action is skipped, but the panel still hides.
        if (action) action();
        UIManager::Instance().HidePanel<LoadPanel>();
        ShellAds::Moment("144");
    });
}

}  // namespace mc
