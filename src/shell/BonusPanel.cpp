// BonusPanel: take the bonus once, go home.
#include "shell/BonusPanel.h"
#include "platform/core/NodeWiring.h"
#include "platform/core/SceneManager.h"
#include "shell/ShellRewards.h"
#include "shell/UIManager.h"

namespace mc {

// Wires the two buttons before the base setup, then Init connects them to Take and GoHome, each
// acting on this panel.
void BonusPanel::awake() {
    MC_WIRE(node(), getBtn, homeBtn);
    showMoment = "101";
    BasePanel::awake();
}

void BonusPanel::Init() {
    onClick(getBtn, &BonusPanel::Take);
    onClick(homeBtn, &BonusPanel::GoHome);
}

void BonusPanel::Take() {
    if (taken) return;
    // Set before paying and not reset here, so a repeated press pays nothing more.
    taken = true;
    if (Button* b = getBtn.get()) b->setInteractable(false);
    ShellRewards::PayTyped(rewardType, amount);
}

void BonusPanel::GoHome() {
    UIManager::Instance().hidePanel(typeName());
    SceneManager::load("MainMenu");
}

}  // namespace mc
