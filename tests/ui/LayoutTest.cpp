// Anchored-rectangle layout: anchors, pivots, offsets and canvas scaling at several screen
// shapes (landscape at two aspect ratios, portrait), the safe area and the user UI scale.
#include "UiTestFixture.h"

namespace mc::test {

namespace {

// Checks where widgets land on screen by setting anchors, pivot, position and size and comparing
// screenRect with pixels worked out by hand. Positions and sizes are in canvas units with y
// pointing up, while the expected rectangles are in screen pixels with y counted down from the
// top, so each case crosses both a scale and a flip. The table covers single widgets on several
// screen shapes; the later tests cover nesting, scaled parents, safe area and user scale. Where
// the anchors differ on an axis, size is added to the stretched span instead of being the full
// extent.
struct AnchorCase {
    const char* what;
    Vec2 screen;
    Vec2 anchorMin, anchorMax, pivot, pos, size;
    Rect expected;  // screen pixels
};

}  // namespace

// Joins the UI fixture with a table row; each row runs as its own test with a newly built fixture.
class LayoutAnchors : public UiTest, public ::testing::WithParamInterface<AnchorCase> {};

TEST_P(LayoutAnchors, ScreenRectFollowsAnchorsAndScale) {
    const AnchorCase& c = GetParam();
    // Set before the canvas is made, so the canvas starts out with the case's screen shape.
    Application::setScreenSize(static_cast<int>(c.screen.x), static_cast<int>(c.screen.y));
    Node* canvas = makeCanvas();
    Widget* w = add(canvas, "w", c.pos, c.size);
    // These are plain field writes, so position and size keep their numbers and are now read
    // against the new anchors. No frame runs before the query, so screenRect must reflect the
    // fields as they stand.
    w->anchorMin = c.anchorMin;
    w->anchorMax = c.anchorMax;
    w->pivot = c.pivot;
    Rect r;
    ASSERT_TRUE(w->screenRect(r));
    // Worked for the top-right 21:9 case: the scale is the smaller of 2560/1280 = 2 and 1080/720 =
    // 1.5, the width 100 * 1.5 = 150, and the right edge 10 * 1.5 = 15 in from 2560, so x = 2560 -
    // 15 - 150 = 2395.
    EXPECT_NEAR(r.x, c.expected.x, 0.01f) << c.what;
    // The flip shows in the bottom-left case: 20 units up is 30 pixels, the height is 75, so the
    // top edge is at 1080 - 30 - 75 = 975.
    EXPECT_NEAR(r.y, c.expected.y, 0.01f) << c.what;
    // For the stretched strip, the canvas is 1706.67 units wide and size.x is -20, so the width is
    // 1686.67 * 1.5 = 2530, with 15 pixels free on each side.
    EXPECT_NEAR(r.w, c.expected.w, 0.01f) << c.what;
    EXPECT_NEAR(r.h, c.expected.h, 0.01f) << c.what;
}

// Reference 1280x720, "expand": 16:9 at scale 1; 2560x1080 (21:9) at scale 1.5 with a canvas
// 1706.67 units wide; a portrait 720x1280 screen turns the reference and keeps scale 1.
INSTANTIATE_TEST_SUITE_P(Cases, LayoutAnchors,
                         ::testing::Values(AnchorCase{"centre 16:9",
                                                      {1280, 720},
                                                      {0.5f, 0.5f},
                                                      {0.5f, 0.5f},
                                                      {0.5f, 0.5f},
                                                      {0, 0},
                                                      {100, 50},
                                                      {590, 335, 100, 50}},
                                           AnchorCase{"centre 21:9",
                                                      {2560, 1080},
                                                      {0.5f, 0.5f},
                                                      {0.5f, 0.5f},
                                                      {0.5f, 0.5f},
                                                      {0, 0},
                                                      {100, 50},
                                                      {1205, 502.5f, 150, 75}},
                                           AnchorCase{"top-right 16:9",
                                                      {1280, 720},
                                                      {1, 1},
                                                      {1, 1},
                                                      {1, 1},
                                                      {-10, -10},
                                                      {100, 50},
                                                      {1170, 10, 100, 50}},
                                           AnchorCase{"top-right 21:9",
                                                      {2560, 1080},
                                                      {1, 1},
                                                      {1, 1},
                                                      {1, 1},
                                                      {-10, -10},
                                                      {100, 50},
                                                      {2395, 15, 150, 75}},
                                           AnchorCase{"bottom-left up 20",
                                                      {2560, 1080},
                                                      {0, 0},
                                                      {0, 0},
                                                      {0, 0},
                                                      {0, 20},
                                                      {100, 50},
                                                      {0, 1080 - 30 - 75, 150, 75}},
                                           AnchorCase{"bottom strip stretched 21:9",
                                                      {2560, 1080},
                                                      {0, 0},
                                                      {1, 0},
                                                      {0.5f, 0},
                                                      {0, 0},
                                                      {-20, 40},
                                                      {15, 1020, 2530, 60}},
                                           AnchorCase{"portrait stretch",
                                                      {720, 1280},
                                                      {0, 0},
                                                      {1, 1},
                                                      {0.5f, 0.5f},
                                                      {0, 0},
                                                      {-40, -40},
                                                      {20, 20, 680, 1240}},
                                           AnchorCase{"portrait top centre",
                                                      {720, 1280},
                                                      {0.5f, 1},
                                                      {0.5f, 1},
                                                      {0.5f, 1},
                                                      {0, -100},
                                                      {200, 80},
                                                      {260, 100, 200, 80}}));

TEST_F(UiTest, OffsetsPivotAndNestingCompose) {
    Node* canvas = makeCanvas();
    // Anchored to the canvas centre: 640 + 100 puts its middle at x 740, and half of 400 to each
    // side gives 540..940.
    Widget* panel = add(canvas, "panel", {100, 0}, {400, 200});
    Widget* child = add(panel->node(), "child", {0, 0}, {0, 0});
    // With y up, 0 to 0.5 is the lower half of the panel, screen y 360..460.
    child->setAnchors({0, 0}, {1, 0.5f});
    child->setOffsets({10, 10}, {-10, -10});
    Rect r;
    ASSERT_TRUE(child->screenRect(r));
    // Panel: x 540..940, y 260..460; child: lower half inset by 10.
    EXPECT_NEAR(r.x, 550, 0.01f);
    // The inset of 10 from the upper edge moves the top from 360 to 370; the lower inset ends it
    // at 450, hence the height of 80.
    EXPECT_NEAR(r.y, 370, 0.01f);
    EXPECT_NEAR(r.w, 380, 0.01f);
    EXPECT_NEAR(r.h, 80, 0.01f);
    EXPECT_NEAR(child->offsetMin().x, 10, 1e-4f);
    // The upper offset is negative because it points inward, down from the upper anchor.
    EXPECT_NEAR(child->offsetMax().y, -10, 1e-4f);
    // A scaled parent scales its children about its pivot.
    panel->node()->transform().setLocalScale({0.5f, 0.5f, 1});
    ASSERT_TRUE(child->screenRect(r));
    // The panel's pivot is at x 740 and the child reached 190 to either side of it (550..930).
    // Halved, it reaches 95, so it spans 645..835.
    EXPECT_NEAR(r.x, 740 - 95, 0.01f);
    EXPECT_NEAR(r.w, 190, 0.01f);
}

TEST_F(UiTest, SafeAreaAndUserScaleShrinkTheCanvas) {
    Node* canvas = makeCanvas();
    Widget* full = add(canvas, "full", {0, 0}, {0, 0});
    full->fillParent();
    // The insets and the user scale are set on Canvas as a whole, whereas useSafeArea belongs to
    // one canvas.
    Canvas::setSafeArea({44, 0, 20, 10});
    Rect r;
    ASSERT_TRUE(full->screenRect(r));
    EXPECT_NEAR(r.x, 44, 0.01f);
    // 44 on the left and 20 on the right make 64; vertically 0 and 10 leave 710 of the 720.
    EXPECT_NEAR(r.w, 1280 - 64, 0.01f);
    EXPECT_NEAR(r.h, 710, 0.01f);
    // Switched off so that the box below is centred on the full screen; inside the safe area its
    // middle would lie at 44 + 1216 / 2 = 652 instead of 640.
    canvas->getComponent<Canvas>()->useSafeArea = false;
    Canvas::setUserScale(2);
    Widget* box = add(canvas, "box", {0, 0}, {100, 100});
    ASSERT_TRUE(box->screenRect(r));
    EXPECT_NEAR(r.w, 200, 0.01f);
    // At user scale 2 the box is 200 pixels wide, so it starts 100 left of the centre at 640.
    EXPECT_NEAR(r.x, 540, 0.01f);
}

// A false result means there is no rectangle to use, which is why callers check it before reading
// r.
TEST_F(UiTest, WidgetOutsideACanvasHasNoScreenRect) {
    Node* loose = Node::create("loose");
    Widget* w = loose->addComponent<Widget>();
    Rect r;
    EXPECT_FALSE(w->screenRect(r));
}

}  // namespace mc::test
