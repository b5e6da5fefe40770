// PausePanel: stops the clock; resume, restart, home.
#include "platform/core/Operations.h"
#include "shell/PausePanel.h"
#include "platform/core/NodeWiring.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Time.h"
#include "shell/BrawnPanel.h"
#include "shell/ShellAds.h"
#include "shell/UIManager.h"

namespace mc {

// Stops the game clock while the pause panel is up and offers resume, restart and home. ShowPanel
// sets the time scale to 0, and HidePanel, Restart and GoHome each set it back to 1, because the
// scale belongs to Time and not to this panel. Resume leaves the clock alone and asks UIManager to
// hide the panel.
void PausePanel::awake() {
    MC_WIRE(node(), restartBtn, homeBtn, resumeBtn);
    BasePanel::awake();
}

void PausePanel::Init() {
    onClick(resumeBtn, &PausePanel::Resume);
    onClick(restartBtn, &PausePanel::Restart);
    onClick(homeBtn, &PausePanel::GoHome);
}

void PausePanel::ShowPanel() {
    PanelFadeIn();
    Time::setTimeScale(0);
    ShellAds::PauseMoment();
}

void PausePanel::HidePanel(std::function<void()> cellBack) {
    // The hide's fades run on game time: the clock runs again first.
    Time::setTimeScale(1);
    BasePanel::HidePanel(std::move(cellBack));
    ShellAds::Moment("108");
}

void PausePanel::Resume() { UIManager::Instance().HidePanel<PausePanel>(); }

void PausePanel::Restart() {
    Time::setTimeScale(1);
    // Tested before Spend, so a second tap while a scene is loading takes no further stamina.
    if (SceneManager::loadPending()) return;  // a run is on its way already
    if (BrawnPanel::Spend()) SceneManager::load("LoadScene");
    ShellAds::Moment("108");
}

void PausePanel::GoHome() {
    Time::setTimeScale(1);
    // Unlike Restart, going home calls no Spend and so costs no stamina.
    SceneManager::load("LoadHomeScene");
    ShellAds::Moment("106");
}

void PausePanel::declareOperations(Operations& ops) {
    BasePanel::declareOperations(ops);
    ops.add("Restart", &PausePanel::Restart);
    ops.add("GoHome", &PausePanel::GoHome);
    ops.add("Resume", &PausePanel::Resume);
}

}  // namespace mc
