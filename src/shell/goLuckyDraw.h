// goLuckyDraw: the lottery wheel — a highlight frame that runs round a ring of ten prize boxes
// and stops on the drawn one. The prize depends only on the weighted draw.
#pragma once
#include <string>
#include <vector>
#include "platform/core/Component.h"

namespace mc {

class DrawPanel;

class goLuckyDraw final : public Component {
    MC_COMPONENT(goLuckyDraw)
public:
    Handle<Node> transparentBox;
    std::vector<Handle<Node>> boxList;
    float setOffX = 0, setOffY = 0;
    int chooseBox = 0;
    bool isRotate = false;
    int index = 0;
    int num = 0;
    std::string drawCountPPName = "QuillanLotteryDrawCount";
    std::vector<int> AA;
    int passes = 2;  // full rounds of the ring before the frame heads for the drawn box
    Handle<DrawPanel> panel;

    void visitHandles(HandleVisitor& v) override { v.all(transparentBox, boxList, panel); }
    void awake() override;
    // A draw still running when the wheel goes (or the game quits) is paid.
    void onDestroy() override;
    void onApplicationQuit() override { onDestroy(); }

    void StartLuckyDraw();
    // Operation "StartLuckyDraw", as the draw button runs it.
    void declareOperations(Operations& ops) override;
    static int RandomNum(const std::vector<int>& rate, int total);
    // The box index drawn for roll r (1..total) over the weights.
    static int Pick(const std::vector<int>& rate, int r);
    Coroutine Move(int id);

private:
    void placeFrame(int box, bool animate);
    CoroutineHandle move_;
};

}  // namespace mc
