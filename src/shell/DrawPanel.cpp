// DrawPanel: draw count, video for more draws, prizes.
#include "shell/DrawPanel.h"
#include "platform/core/Log.h"
#include "platform/core/Node.h"
#include "platform/store/Prefs.h"
#include "platform/ui/Label.h"
#include "platform/core/NodeWiring.h"
#include "shell/MenuScene.h"
#include "shell/ShellAds.h"
#include "shell/ShellRewards.h"
#include "shell/UIManager.h"
#include "shell/goLuckyDraw.h"

namespace mc {

// Runs the lottery panel around a draw count kept in the profile store. InitDrawCount turns that
// count into the label and the button states, a video adds five draws, and the draw itself is
// handed to the wheel, which Init links back to this panel. The label and buttons do not follow
// the store by themselves, so InitDrawCount has to run after a change to the count.
void DrawPanel::awake() {
    MC_WIRE(node(), closeBtn, drawBtn, getCountBtn, numTxt);
    if (Node* n = wiring::named(node(), "goLuckyDraw")) goLuckyDraw_ = n->getComponent<goLuckyDraw>();
    showMoment = "108";
    hideMoment = "106";
    BasePanel::awake();
}

void DrawPanel::declareOperations(Operations& ops) {
    BasePanel::declareOperations(ops);
    ops.add("InitDrawCount", &DrawPanel::InitDrawCount);
    ops.add("AddDrawCount", &DrawPanel::AddDrawCount);
    ops.add("Draw", &DrawPanel::Draw);
}

void DrawPanel::Init() {
    menuScene = Node::findObjectOfType<MenuScene>();
    if (goLuckyDraw* w = goLuckyDraw_.get()) w->panel = this;
    onClick(closeBtn, &DrawPanel::Close);
    onClick(drawBtn, &DrawPanel::Draw);
    onClick(getCountBtn, &DrawPanel::AddDrawCount);
    InitDrawCount();
}

void DrawPanel::Close() {
    if (goLuckyDraw* w = goLuckyDraw_.get(); w && w->isRotate) return;  // wait for the wheel
    UIManager::Instance().HidePanel<DrawPanel>();
}

void DrawPanel::Draw() {
    if (goLuckyDraw* w = goLuckyDraw_.get()) w->StartLuckyDraw();
}

void DrawPanel::InitDrawCount() {
    // With 3 draws the label reads X3, drawing is enabled and the video button is hidden. At zero
    // or below it reads X0, drawing is disabled and the video button appears.
    const int n = Prefs::getInt(drawCountPPName);
    if (Label* l = numTxt.get()) l->setText("X" + std::to_string(n > 0 ? n : 0));
    if (Button* b = getCountBtn.get()) b->node()->setActive(n <= 0);
    if (Button* b = drawBtn.get()) b->setInteractable(n > 0);
}

void DrawPanel::AddDrawCount() {
    // The video may end after the panel is gone, so the callback carries a handle and its own copy
    // of the key. The draws are stored either way; the handle matters just for the refresh.
    Handle<DrawPanel> self = this;
    const std::string key = drawCountPPName;
    ShellAds::Video(
        "GetDrawCount",
        [self, key] {
            const int n = Prefs::getInt(key);
            // A negative count is raised to 0 first, so -2 becomes 5 and not 3.
            Prefs::setInt(key, (n > 0 ? n : 0) + 5);
            Prefs::flush();
            if (DrawPanel* p = self.get()) p->InitDrawCount();
            ShellAds::Notice("成功获得5次抽奖机会!",
                             "Successfully obtained 5 chances of winning the lottery!");
        },
        [] { ShellAds::Notice("获得抽奖次数失败!", "Failed to get draw count!"); });
}

void DrawPanel::GetRewardDraw(int id) {
    using R = ShellRewards;
    // Even ids from 0 to 6 pay coins, odd ids from 1 to 7 pay stamina, and 8 and 9 grant a
    // motorbike. Other ids pay nothing.
    switch (id) {
    case 0: R::PayTyped(R::kCoins, 500); break;
    case 1: R::PayTyped(R::kBrawns, 10); break;
    case 2: R::PayTyped(R::kCoins, 1000); break;
    case 3: R::PayTyped(R::kBrawns, 20); break;
    case 4: R::PayTyped(R::kCoins, 1500); break;
    case 5: R::PayTyped(R::kBrawns, 40); break;
    case 6: R::PayTyped(R::kCoins, 2000); break;
    case 7: R::PayTyped(R::kBrawns, 60); break;
    case 8: R::GrantCar("050", "碧蓝摩托", "UI/Icons/Bike"); break;
    case 9: R::GrantCar("060", "黄蜂摩托", "UI/Icons/Bike"); break;
    default: break;
    }
}

}  // namespace mc
