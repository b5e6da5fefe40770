// LevelPanel: the level choice. Level buttons up to the unlocked level counter can be pressed;
// a level costs one stamina point, sets the level of the run and loads "LoadScene".
#pragma once
#include <vector>
#include "shell/BasePanel.h"

namespace mc {

class LevelPanel final : public BasePanel {
    MC_COMPONENT(LevelPanel)
public:
    std::vector<Handle<Node>> levelButtons;  // child 1 of each is its lock icon
    std::vector<Handle<Node>> pages;
    Handle<Button> CloseBtn, prevBtn, nextBtn;
    std::vector<Handle<Node>> unLockBtns;  // one per page
    int pageIndex = 0;

    void visitHandles(HandleVisitor& v) override {
        BasePanel::visitHandles(v);
        v.all(levelButtons, pages, CloseBtn, prevBtn, nextBtn, unLockBtns);
    }
    void awake() override;
    void Init() override;
    void declareOperations(Operations& ops) override;

    void GetClickLevelID(int levelID);
    void UnLocked();
    void PagePrev();
    void PageNext();
    void LockLevels();
    void SetUnLockingStatus();
    void Close();

private:
    void showPage();
};

}  // namespace mc
