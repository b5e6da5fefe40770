// GirdPanel: the nine-box prize grid. Two free opens per opening of the panel, then a video per
// box; each box pays its fixed prize once.
#pragma once
#include <string>
#include <vector>
#include "shell/BasePanel.h"

namespace mc {

class GirdImg;
class GirdItem;

class GirdPanel final : public BasePanel {
    MC_COMPONENT(GirdPanel)
public:
    Handle<Button> closeBtn, openBtn, freeBtn;
    std::vector<Handle<GirdItem>> Items;
    std::vector<Handle<GirdImg>> imgs;
    std::vector<std::string> sprites{"UI/Icons/Coin", "UI/Icons/Brawn"};
    std::vector<int> dwIds{0, 1, 2, 3, 4, 5, 6, 7, 8};
    int drawCount = 0;
    int drawLimitCount = 2;

    void visitHandles(HandleVisitor& v) override {
        BasePanel::visitHandles(v);
        v.all(closeBtn, openBtn, freeBtn, Items, imgs);
    }
    void awake() override;
    void Init() override;
    void declareOperations(Operations& ops) override;

    void DrawBox();
    void AdDrawBox();
    void OnDraw(int dwId);
    static int GetDrawType(int dwId) { return dwId % 2 == 0 ? 1 : 2; }
    static int Prize(int dwId);
    // Pays box `dwId` once (its key, the prize and the notice); false when it was open already.
    static bool PayBox(int dwId);
    void Close();

private:
    void openRandomBox();
    void showButtons(bool video);
};

}  // namespace mc
