// goLuckyDraw: weighted draw and the running frame.
#include "platform/core/Operations.h"
#include "shell/goLuckyDraw.h"
#include <sstream>
#include "platform/core/Log.h"
#include "platform/core/Node.h"
#include "platform/core/Random.h"
#include "platform/core/Tween.h"
#include "platform/store/Prefs.h"
#include "shell/DrawPanel.h"

namespace mc {

// Spends one stored draw, picks a box by weight and runs the highlight frame round the ring to it.
// StartLuckyDraw fixes the result in chooseBox before the Move coroutine starts, so the animation
// never affects the prize. isRotate is set from the draw until the payout and blocks a second
// start.
void goLuckyDraw::awake() {
    if (!transparentBox) transparentBox = node()->findDeep("transparentBox");
    if (boxList.empty())
        for (int n = 0; n < 10; ++n)
            if (Node* b = node()->findDeep("box" + std::to_string(n))) boxList.push_back(b);
}

// Returns the first box whose running sum exceeds r. With the weights used below, rolls 1 to 7
// give boxes 1 to 7, 8 to 57 give box 8, 58 to 99 give box 9, and 100 exceeds no sum and falls
// through to box 0.
int goLuckyDraw::Pick(const std::vector<int>& rate, int r) {
    int sum = 0;
    for (size_t n = 0; n < rate.size(); ++n) {
        sum += rate[n];
        if (sum > r) return static_cast<int>(n);
    }
    return 0;
}

int goLuckyDraw::RandomNum(const std::vector<int>& rate, int total) {
    if (total < 1) return 0;
    return Pick(rate, Random::range(1, total + 1));
}

void goLuckyDraw::StartLuckyDraw() {
    num = Prefs::getInt(drawCountPPName);
    if (num <= 0 || isRotate) return;  // no draws left, or the wheel is running
    Log::info("开始抽奖");
    AA.clear();
    std::stringstream weights("1-1-1-1-1-1-1-1-50-42");
    for (std::string part; std::getline(weights, part, '-');) AA.push_back(std::stoi(part));
    chooseBox = RandomNum(AA, 100);
    isRotate = true;
    if (Node* f = transparentBox.get()) f->setActive(true);
    num -= 1;
    if (num < 0) num = 0;
    // The spent draw is stored and flushed before the frame moves, so quitting midway does not
    // bring it back.
    Prefs::setInt(drawCountPPName, num);
    Prefs::flush();
    if (DrawPanel* p = panel.get()) p->InitDrawCount();
    move_ = startCoroutine(Move(chooseBox));
}

void goLuckyDraw::placeFrame(int box, bool animate) {
    Node* f = transparentBox.get();
    if (!f || boxList.empty()) return;
    Node* b = boxList[static_cast<size_t>(box) % boxList.size()].get();
    if (!b) return;
    const Vec3 p = b->transform().localPosition();
    const Vec3 to{p.x + setOffX, p.y + setOffY, p.z};
    if (!animate) {
        f->transform().setLocalPosition(to);
        return;
    }
    TweenSpec move = Tween::spec(TweenChannel::Position, {to.x, to.y, to.z, 0}, 0.1f, Ease::Linear);
    move.realTime = true;
    Tween::start(f, move);
}

Coroutine goLuckyDraw::Move(int id) {
    const int ring = boxList.empty() ? 10 : static_cast<int>(boxList.size());
    // The inner remainder can be negative, hence the added ring. From index 7 to box 2 on a ring
    // of 10, -5 becomes 5, so two passes make 25 steps.
    int steps = passes * ring + ((id - index) % ring + ring) % ring;
    if (steps == 0) steps = ring;
    for (int s = 0; s < steps; ++s) {
        index = (index + 1) % ring;
        placeFrame(index, true);
        co_await real_seconds(0.1f);
        co_await real_seconds(0.1f);
    }
    // Cleared before the payout so that onDestroy, which pays only while isRotate is set, cannot
    // pay the same draw again.
    isRotate = false;
    if (DrawPanel* p = panel.get()) p->InitDrawCount();
    DrawPanel::GetRewardDraw(id);
}

void goLuckyDraw::onDestroy() {
    if (!isRotate) return;
    isRotate = false;
    DrawPanel::GetRewardDraw(chooseBox);
}

void goLuckyDraw::declareOperations(Operations& ops) {
    ops.add("StartLuckyDraw", &goLuckyDraw::StartLuckyDraw);
}

}  // namespace mc
