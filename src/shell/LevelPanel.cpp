// LevelPanel: level buttons, locks, pages.
#include "shell/LevelPanel.h"
#include <algorithm>
#include <string>
#include "platform/core/NodeWiring.h"
#include "platform/core/Node.h"
#include "platform/core/SceneManager.h"
#include "shell/BrawnManager.h"
#include "shell/BrawnPanel.h"
#include "shell/ShellAds.h"
#include "shell/UIManager.h"
#include "shell/UnlockPanel.h"

namespace mc {

// Offers the levels on pages of buttons and starts a run from a click. awake collects the nodes by
// numbered name; Init wires them, locks the buttons, reopens those the level counter allows and
// shows the first page. A click spends a stamina point, leaves the level number in BrawnManager
// and loads LoadScene; without stamina the video offer opens instead.
void LevelPanel::awake() {
    MC_WIRE(node(), CloseBtn, prevBtn, nextBtn);
    for (int n = 1;; ++n) {
        Node* b = node()->findDeep("levelButton" + std::to_string(n));
        // The search ends at the first gap: if levelButton4 is missing, levelButton5 is not found
        // either. Names count from 1, so entry 0 is level 1.
        if (!b) break;
        levelButtons.push_back(b);
    }
    for (int n = 0;; ++n) {
        Node* p = node()->findDeep("page" + std::to_string(n));
        if (!p) break;
        pages.push_back(p);
        // A page may lack an unlock button, so positions in unLockBtns need not match page
        // numbers.
        if (Node* u = p->findDeep("unLockBtn" + std::to_string(n))) unLockBtns.push_back(u);
    }
    showMoment = "105";
    hideMoment = "106";
    BasePanel::awake();
}

void LevelPanel::declareOperations(Operations& ops) {
    BasePanel::declareOperations(ops);
    ops.add("LockLevels", &LevelPanel::LockLevels);
    ops.add("SetUnLockingStatus", &LevelPanel::SetUnLockingStatus);
    ops.add("GetClickLevelID", &LevelPanel::GetClickLevelID);
    ops.add("UnLocked", &LevelPanel::UnLocked);
    ops.add("PagePrev", &LevelPanel::PagePrev);
    ops.add("PageNext", &LevelPanel::PageNext);
}

void LevelPanel::Init() {
    onClick(CloseBtn, &LevelPanel::Close);
    onClick(prevBtn, &LevelPanel::PagePrev);
    onClick(nextBtn, &LevelPanel::PageNext);
    for (size_t n = 0; n < levelButtons.size(); ++n) {
        Node* b = levelButtons[n].get();
        Button* button = b ? b->getComponent<Button>() : nullptr;
        if (!button) continue;
        // The listener checks a handle, so a click that arrives after the panel is gone does
        // nothing.
        Handle<LevelPanel> self = this;
        const int level = static_cast<int>(n) + 1;
        button->addClickListener([self, level] {
            if (LevelPanel* p = self.get()) p->GetClickLevelID(level);
        });
    }
    for (auto& u : unLockBtns)
        if (Node* n = u.get()) onClick(n->getComponent<Button>(), &LevelPanel::UnLocked);
    // Locking has to come first, since it covers the whole list; in the opposite order no level
    // would stay open.
    LockLevels();
    SetUnLockingStatus();
    pageIndex = 0;
    showPage();
}

void LevelPanel::Close() {
    UIManager::Instance().HidePanel<LevelPanel>();
}

void LevelPanel::LockLevels() {
    for (auto& h : levelButtons) {
        Node* b = h.get();
        if (!b) continue;
        if (auto* button = b->getComponent<Button>()) button->setInteractable(false);
        // The second child is the lock mark, shown here and hidden on unlocking. Buttons with
        // fewer children are left without one.
        if (b->childCount() > 1) b->child(1)->setActive(true);
    }
}

void LevelPanel::SetUnLockingStatus() {
    // The first level is always open, even on a profile without a level counter yet.
    const int unlocked = std::max(1, BrawnManager::instance().Levels());
    // A counter of 3 opens entries 0 to 2, which are levels 1 to 3. A counter beyond the last
    // button stops at that button.
    for (int n = 0; n < unlocked && n < static_cast<int>(levelButtons.size()); ++n) {
        Node* b = levelButtons[static_cast<size_t>(n)].get();
        if (!b) continue;
        if (auto* button = b->getComponent<Button>()) button->setInteractable(true);
        if (b->childCount() > 1) b->child(1)->setActive(false);
    }
}

void LevelPanel::GetClickLevelID(int levelID) {
    if (SceneManager::loadPending()) return;  // a level is on its way already
    // Spending happens right at the click, so the pending-load test must stay above it; otherwise
    // a second tap would cost another point.
    if (BrawnPanel::Spend()) {
        // Set before the load is requested, so the number is in place whenever the next scene
        // starts.
        BrawnManager::instance().tempLevelId = levelID;
        SceneManager::load("LoadScene");
    }
    PlayButtonSound();
}

void LevelPanel::UnLocked() { UIManager::Instance().ShowPanel<UnlockPanel>(); }

void LevelPanel::showPage() {
    for (size_t n = 0; n < pages.size(); ++n)
        if (Node* p = pages[n].get()) p->setActive(static_cast<int>(n) == pageIndex);
}

void LevelPanel::PageNext() {
    const int n = static_cast<int>(pages.size());
    if (n == 0) return;
    // Paging wraps around: with 3 pages, index 2 goes on to 0.
    pageIndex = pageIndex + 1 >= n ? 0 : pageIndex + 1;
    showPage();
    ShellAds::Moment("101");
}

void LevelPanel::PagePrev() {
    const int n = static_cast<int>(pages.size());
    // With no pages the backward wrap would give -1, so the index is left alone. With 3 pages,
    // index 0 goes back to 2.
    if (n == 0) return;
    pageIndex = pageIndex - 1 < 0 ? n - 1 : pageIndex - 1;
    showPage();
    ShellAds::Moment("101");
}

}  // namespace mc
