// DrawPanel: the lottery — draws left, a draw on the wheel, five more draws for a video. The
// panel stays open while the wheel runs.
#pragma once
#include <string>
#include <vector>
#include "shell/BasePanel.h"

namespace mc {

class Label;
class MenuScene;
class goLuckyDraw;

class DrawPanel final : public BasePanel {
    MC_COMPONENT(DrawPanel)
public:
    Handle<Button> closeBtn, drawBtn, getCountBtn;
    Handle<goLuckyDraw> goLuckyDraw_;
    Handle<Label> numTxt;
    std::vector<std::string> itemSprite{"UI/Icons/Bike", "UI/Icons/Bike"};
    std::string drawCountPPName = "QuillanLotteryDrawCount";
    Handle<MenuScene> menuScene;

    void visitHandles(HandleVisitor& v) override {
        BasePanel::visitHandles(v);
        v.all(closeBtn, drawBtn, getCountBtn, goLuckyDraw_, numTxt, menuScene);
    }
    void awake() override;
    void Init() override;
    void declareOperations(Operations& ops) override;

    void InitDrawCount();
    void AddDrawCount();
    void Draw();
    void Close();
    static void GetRewardDraw(int id);
};

}  // namespace mc
