// Scroll strips: centring on an item from code, snapping to the nearest item after a fling,
// momentum after release and the bounds spring.
#include "UiTestFixture.h"
#include "platform/ui/Image.h"
#include "platform/ui/ScrollStrip.h"

namespace mc::test {

class StripTest : public UiTest {
protected:
    void build(bool centre) {
        Node* canvas = makeCanvas();
        Image* img = add<Image>(canvas, "strip", {0, 0}, {500, 120});
        strip = img->node()->addComponent<ScrollStrip>();
        strip->centerOnChild = centre;
        strip->arrangeItems = true;
        strip->spacing = 20;
        Widget* content = add(img->node(), "content", {0, 0}, {0, 120});
        content->setAnchors({0, 0}, {0, 1});
        content->pivot = {0, 0.5f};
        strip->content = content;
        for (int i = 0; i < 6; ++i) {
            std::string name = "item" + std::to_string(i);
            items.push_back(add<Image>(content->node(), name.c_str(), {0, 0}, {100, 100})->node());
        }
        strip->addCenterListener([this](Node* n) { reported.push_back(n); });
        frame();
    }
    void settle(int frames = 120) {
        for (int i = 0; i < frames; ++i) frame();
    }
    ScrollStrip* strip = nullptr;
    std::vector<Node*> items;
    std::vector<Node*> reported;
};

TEST_F(StripTest, CentreOnItemPutsItAtTheMiddleAndReportsIt) {
    build(true);
    for (int target : {3, 0, 5}) {
        strip->centerOn(items[target], false);
        EXPECT_NEAR(strip->offsetFromCenter(items[target]), 0, 0.01f) << target;
        EXPECT_EQ(strip->centeredChild(), items[target]);
        EXPECT_EQ(strip->nearestChild(), items[target]);
    }
    // Animated: arrives after a while.
    strip->centerOn(items[2], true);
    settle();
    EXPECT_NEAR(strip->offsetFromCenter(items[2]), 0, 0.5f);
    EXPECT_EQ(reported.back(), items[2]);
}

TEST_F(StripTest, ReleaseSnapsToTheNearestItem) {
    build(true);
    strip->centerOn(items[0], false);
    Vec2 c = items[0]->getComponent<Widget>()->screenCenter();
    // A slow drag by 1.4 items to the left, held still before release (no fling).
    frame({{PointerEvent::Down, 0, c}});
    frame({{PointerEvent::Move, 0, c + Vec2{-168, 0}}});
    settle(10);
    frame({{PointerEvent::Up, 0, c + Vec2{-168, 0}}});
    settle();
    EXPECT_EQ(strip->centeredChild(), items[1]);
    EXPECT_NEAR(strip->offsetFromCenter(items[1]), 0, 0.5f);
    EXPECT_EQ(strip->momentum(), 0);
}

TEST_F(StripTest, FlingKeepsMovingThenSpringsBackInsideBounds) {
    build(false);
    float start = strip->scrollPosition();
    Vec2 c = items[0]->getComponent<Widget>()->screenCenter();
    frame({{PointerEvent::Down, 0, c}});
    frame({{PointerEvent::Move, 0, c + Vec2{-40, 0}}});
    frame({{PointerEvent::Move, 0, c + Vec2{-80, 0}}});
    frame({{PointerEvent::Up, 0, c + Vec2{-80, 0}}});
    float released = strip->scrollPosition();
    EXPECT_LT(strip->momentum(), 0);
    frame();
    EXPECT_LT(strip->scrollPosition(), released);  // momentum carries on after release
    // Six items of 100 with 20 between: 700 units of content in a 500-unit strip.
    settle(300);
    EXPECT_EQ(strip->momentum(), 0);
    EXPECT_GE(strip->scrollPosition(), start - 200 - 0.01f);
    EXPECT_LE(strip->scrollPosition(), start + 0.01f);
    // Dragged past the start, it springs back to it.
    strip->setScrollPosition(start + 150);
    settle(300);
    EXPECT_NEAR(strip->scrollPosition(), start, 0.01f);
}

}  // namespace mc::test
