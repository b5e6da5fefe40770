// WinPanel: next raises the level counter and starts that level.
#include "platform/core/Operations.h"
#include "shell/WinPanel.h"
#include "platform/core/NodeWiring.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Time.h"
#include "shell/BKMusic.h"
#include "shell/BrawnManager.h"
#include "shell/BrawnPanel.h"
#include "shell/ShellAds.h"

namespace mc {

void WinPanel::awake() {
    MC_WIRE(node(), nextBtn, restartBtn, homeBtn);
    // The result buttons pop in one after the other's bounce.
    OpenButtnAnime = true;
    fadeTime = 0.4f;
    for (Button* b : {nextBtn.get(), restartBtn.get(), homeBtn.get()})
        if (b) buttons.push_back(b->node());
    BasePanel::awake();
}

void WinPanel::Init() {
    onClick(nextBtn, &WinPanel::Next);
    onClick(restartBtn, &WinPanel::Restart);
    onClick(homeBtn, &WinPanel::GoHome);
}

void WinPanel::ShowPanel() {
    PanelFadeIn();
    BKMusic::instance().PlaySound("Sounds/Win");
    ShellAds::Moment("103");
}

void WinPanel::Next() {
    Time::setTimeScale(1);
    if (SceneManager::loadPending()) return;  // a run is on its way already
    if (!BrawnPanel::Spend()) return;
    BrawnManager& w = BrawnManager::instance();
    w.NextLevel();
    w.tempLevelId = w.Levels() > 9 ? 1 : w.Levels();
    SceneManager::load("LoadScene");
    closeSelf();
}

void WinPanel::declareOperations(Operations& ops) {
    BasePanel::declareOperations(ops);
    ops.add("Next", &WinPanel::Next);
    ops.add("Restart", &ResultPanel::Restart);
    ops.add("GoHome", &ResultPanel::GoHome);
}

}  // namespace mc
