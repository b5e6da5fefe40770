// GirdPanel: covers, free and video opens, prizes by box.
#include "shell/GirdPanel.h"
#include <algorithm>
#include "platform/core/NodeWiring.h"
#include "platform/core/Log.h"
#include "platform/core/Node.h"
#include "platform/core/Random.h"
#include "platform/store/Prefs.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "shell/GirdImg.h"
#include "shell/GirdItem.h"
#include "shell/ShellAds.h"
#include "shell/ShellRewards.h"
#include "shell/UIManager.h"

namespace mc {

namespace {
// Runs a grid of nine boxes that pay once each. The store holds a key per box, this prefix plus
// the box number, with 1 for opened; dwIds is the panel's own list of boxes still closed. awake
// fills the cover and image lists, and Init, which indexes them, then drops the opened boxes from
// dwIds. A free or video open goes through openRandomBox and OnDraw to PayBox, which marks the box
// and pays.
const std::string kBoxKey = "GirdBox";
}

void GirdPanel::awake() {
    MC_WIRE(node(), closeBtn, openBtn, freeBtn);
    for (int n = 0; n < 9; ++n) {
        Node* cover = wiring::named(node(), "GirdItem" + std::to_string(n));
        Node* img = wiring::named(node(), "GirdImg" + std::to_string(n));
        GirdItem* item = cover ? cover->getComponent<GirdItem>() : nullptr;
        if (!item && cover) item = cover->addComponent<GirdItem>();
        if (item) {
            item->id = n;
            // The box is the cover node itself, so setting state 1 hides the whole cover.
            item->box = cover;
        }
        GirdImg* gi = img ? img->getComponent<GirdImg>() : nullptr;
        if (!gi && img) gi = img->addComponent<GirdImg>();
        if (gi) gi->id = n;
        // An entry is added even when its node was not found, so the index in both lists stays
        // equal to the box number.
        Items.push_back(item);
        imgs.push_back(gi);
    }
    showMoment = "108";
    BasePanel::awake();
}

void GirdPanel::declareOperations(Operations& ops) {
    BasePanel::declareOperations(ops);
    ops.add("OnDraw", &GirdPanel::OnDraw);
    ops.add("DrawBox", &GirdPanel::DrawBox);
    ops.add("AdDrawBox", &GirdPanel::AdDrawBox);
}

int GirdPanel::Prize(int box) {
    // Even boxes hold coins and odd ones stamina, in step with GetDrawType: box 4 pays 300 coins,
    // box 5 pays 3 stamina. Reordering the table means changing that rule too.
    static const int prizes[9] = {100, 1, 200, 2, 300, 3, 400, 4, 2000};
    return box >= 0 && box < 9 ? prizes[box] : 0;
}

void GirdPanel::Init() {
    for (int n = 0; n < 9; ++n) {
        const int state = Prefs::getInt(kBoxKey + std::to_string(n));
        if (GirdItem* item = Items[static_cast<size_t>(n)].get()) item->SetState(state);
        if (state == 1) dwIds.erase(std::remove(dwIds.begin(), dwIds.end(), n), dwIds.end());
        if (GirdImg* gi = imgs[static_cast<size_t>(n)].get()) {
            gi->type = GetDrawType(n);
            gi->reward = Prize(n);
            gi->state = state;
            if (Node* icon = gi->node()->findDeep("gridIcon"))
                if (auto* image = icon->getComponent<Image>())
                    image->setSprite(sprites[gi->type == 2 ? 1 : 0]);
            if (Node* l = gi->node()->findDeep("rewardText"))
                if (auto* label = l->getComponent<Label>()) label->setText(std::to_string(gi->reward));
        }
    }
    onClick(closeBtn, &GirdPanel::Close);
    onClick(openBtn, &GirdPanel::AdDrawBox);
    onClick(freeBtn, &GirdPanel::DrawBox);
    // The free button shows while 8 or 9 boxes are closed. With two or more opened earlier, at
    // most 7 remain and the panel starts on the video button.
    showButtons(dwIds.size() <= 7);
}

void GirdPanel::showButtons(bool video) {
    if (Button* b = openBtn.get()) b->node()->setActive(video);
    if (Button* b = freeBtn.get()) b->node()->setActive(!video);
}

void GirdPanel::Close() { UIManager::Instance().HidePanel<GirdPanel>(); }

void GirdPanel::openRandomBox() {
    if (dwIds.empty()) return;
    // The pick is an index into the closed boxes, not a box number, so the range must exclude its
    // upper bound.
    const int box = dwIds[static_cast<size_t>(Random::range(0, static_cast<int>(dwIds.size())))];
    OnDraw(box);
}

void GirdPanel::DrawBox() {
    if (dwIds.empty()) {
        ShellAds::Notice("恭喜已领取完全部九宫格奖励!",
                         "Congratulations on receiving all the Nine Palaces rewards!");
        return;
    }
    // With a limit of 2, the first press opens a box, and the second opens another and brings up
    // the video button. A third call would open nothing.
    drawCount += 1;
    if (drawCount <= drawLimitCount) openRandomBox();
    if (drawCount >= drawLimitCount) showButtons(true);
}

void GirdPanel::AdDrawBox() {
    // The video open needs a box left.
    if (dwIds.empty()) {
        ShellAds::Notice("恭喜已领取完全部九宫格奖励!",
                         "Congratulations on receiving all the Nine Palaces rewards!");
        return;
    }
    Handle<GirdPanel> self = this;
    ShellAds::Video(
        "GirdDraw",
        [self] {
            // A live panel picks at random and updates its cover; without one, the lowest box not
            // yet opened is paid from the store.
            if (GirdPanel* p = self.get()) {
                p->openRandomBox();
                return;
            }
            // The panel closed before the video ended: open a remaining box all the same.
            for (int n = 0; n < 9; ++n)
                if (PayBox(n)) return;
        },
        [] { ShellAds::Notice("进行抽奖失败!", "Failed to draw lottery!"); });
}

bool GirdPanel::PayBox(int box) {
    // The stored key decides here, not dwIds, so the rule of one payment per box holds without a
    // panel as well.
    if (box < 0 || box >= 9 || Prefs::getInt(kBoxKey + std::to_string(box)) == 1) return false;
    const int type = GetDrawType(box);
    const int amount = Prize(box);
    Log::info(std::string("奖励") + std::to_string(amount) + (type == 1 ? "金币" : "体力"));
    // The mark is flushed before the prize is paid. A stop in between can lose the prize, but the
    // box cannot pay a second time.
    Prefs::setInt(kBoxKey + std::to_string(box), 1);
    Prefs::flush();
    ShellRewards::PayTyped(type, amount);
    return true;
}

void GirdPanel::OnDraw(int box) {
    // PayBox also refuses numbers outside 0 to 8, which keeps the indexing below in range.
    if (!PayBox(box)) return;
    dwIds.erase(std::remove(dwIds.begin(), dwIds.end(), box), dwIds.end());
    if (GirdItem* item = Items[static_cast<size_t>(box)].get()) item->SetState(1);
    if (GirdImg* gi = imgs[static_cast<size_t>(box)].get()) gi->state = 1;
}

}  // namespace mc
