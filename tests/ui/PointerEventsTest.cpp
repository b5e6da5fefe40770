// Pointer rules: capture per finger, multi-touch, disabled buttons, drag and drag end after a
// press, clicks cancelled by a scroll strip, alpha-shaped hit areas and canvas sort order.
#include <memory>
#include "UiTestFixture.h"
#include "platform/render/Texture.h"
#include "platform/ui/Button.h"
#include "platform/ui/FadeGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/ScrollStrip.h"

namespace mc::test {

using E = PointerEvent;

TEST_F(UiTest, FingerOnWidgetIsCapturedFingerElsewhereIsNot) {
    Node* canvas = makeCanvas();
    Image* pad = add<Image>(canvas, "pad", {-300, 0}, {100, 100});
    pad->node()->addComponent<EventRecorder>();
    // Both fingers land in the same frame, so capture has to be decided per finger, not per frame.
    frame({{E::Down, 0, centre(pad)}, {E::Down, 1, {1200, 50}}});
    EXPECT_TRUE(Input::isCaptured(0));
    EXPECT_FALSE(Input::isCaptured(1));
    // A widget without handlers still blocks the game (a panel background).
    Image* back = add<Image>(canvas, "back", {300, 0}, {100, 100});
    // This image has no recorder or button; it takes the touch merely as a raycast target, which
    // add() switches on.
    frame({{E::Down, 2, centre(back)}});
    EXPECT_TRUE(Input::isCaptured(2));
}

TEST_F(UiTest, SeveralFingersHoldSeveralWidgets) {
    Node* canvas = makeCanvas();
    Image* gas = add<Image>(canvas, "gas", {400, 0}, {100, 100});
    Image* steer = add<Image>(canvas, "steer", {-400, 0}, {100, 100});
    auto* g = gas->node()->addComponent<EventRecorder>();
    auto* s = steer->node()->addComponent<EventRecorder>();
    frame({{E::Down, 0, centre(gas)}, {E::Down, 1, centre(steer)}});
    // Finger 1 slides off the steering pad; finger 0 still holds the pedal.
    frame({{E::Move, 1, centre(steer) + Vec2{60, 0}}});
    frame({{E::Up, 1, centre(steer) + Vec2{300, 0}}});
    // Finger 1's release must clear its own press and leave finger 0's alone.
    EXPECT_EQ(ui().pointers().pressedBy(0), gas->node());
    EXPECT_EQ(ui().pointers().pressedBy(1), nullptr);
    // The drag arrives although the finger is 60 away from the centre of a pad that reaches only
    // 50, because events follow the widget that took the press. The release outside gives "up" and
    // "dragEnd" but no "click".
    EXPECT_EQ(s->log, (std::vector<std::string>{"down", "drag", "up", "dragEnd"}));
    EXPECT_EQ(g->log, (std::vector<std::string>{"down"}));
    frame({{E::Up, 0, centre(gas)}});
    EXPECT_EQ(g->log, (std::vector<std::string>{"down", "up", "click"}));
    // A pedal hidden while held still hears its release (and no click).
    g->log.clear();
    frame({{E::Down, 0, centre(gas)}});
    // Hiding the node between press and release must not swallow the "up", or a held control would
    // stay pressed. The release position no longer matters.
    gas->node()->setActive(false);
    frame({{E::Up, 0, {0, 0}}});
    EXPECT_EQ(g->log, (std::vector<std::string>{"down", "up"}));
}

TEST_F(UiTest, PressThenDragEndsWithDragEndAndNoDragWithoutMovement) {
    Node* canvas = makeCanvas();
    Image* wheel = add<Image>(canvas, "wheel", {0, 0}, {200, 200});
    auto* r = wheel->node()->addComponent<EventRecorder>();
    Vec2 c = centre(wheel);
    frame({{E::Down, 0, c}});
    frame({{E::Move, 0, c + Vec2{3, 0}}});  // below the drag threshold
    frame({{E::Up, 0, c + Vec2{3, 0}}});
    EXPECT_EQ(r->log, (std::vector<std::string>{"down", "up", "click"}));
    r->log.clear();
    frame({{E::Down, 0, c}});
    // Two moves in one frame must give two "drag" entries, so moves are not merged. The first, at
    // 20, is already past the threshold that 3 stayed below.
    frame({{E::Move, 0, c + Vec2{20, 0}}, {E::Move, 0, c + Vec2{40, 10}}});
    frame({{E::Up, 0, c + Vec2{40, 10}}});
    // The release at (40, 10) is still inside the 200 by 200 wheel, so a click follows even after
    // a drag. The click comes last, after "dragEnd".
    EXPECT_EQ(r->log, (std::vector<std::string>{"down", "drag", "drag", "up", "dragEnd", "click"}));
}

// One row of the table: events are expected only when the button and its group are both
// interactable.
struct DisabledCase {
    const char* what;
    bool buttonInteractable;
    bool groupInteractable;
    bool expectEvents;
};

class DisabledButtons : public UiTest, public ::testing::WithParamInterface<DisabledCase> {};

TEST_P(DisabledButtons, IgnorePresses) {
    const DisabledCase& c = GetParam();
    Node* canvas = makeCanvas();
    Node* group = Node::create("group", canvas);
    // The flag is set on the parent node, so the button has to take its ancestors into account and
    // not just its own state.
    group->addComponent<FadeGroup>()->interactable = c.groupInteractable;
    Image* img = add<Image>(group, "button", {0, 0}, {160, 60});
    Button* b = img->node()->addComponent<Button>();
    auto* r = img->node()->addComponent<EventRecorder>();
    b->setInteractable(c.buttonInteractable);
    int clicks = 0, presses = 0;
    b->addClickListener([&] { ++clicks; });
    b->addPressListener([&](bool) { ++presses; });
    frame();
    click(centre(img));
    EXPECT_EQ(clicks, c.expectEvents ? 1 : 0) << c.what;
    // The press listener runs for both the press and the release, so one click() gives two calls.
    EXPECT_EQ(presses, c.expectEvents ? 2 : 0) << c.what;
    // The recorder shares the button's node and must stay silent too: a disabled button holds back
    // events for the other handlers beside it.
    EXPECT_EQ(r->log.empty(), !c.expectEvents) << c.what;
    EXPECT_TRUE(Input::isCaptured(0)) << c.what;      // a disabled button still takes the touch
    // This stays after the count checks, so that a click made from code cannot disturb them.
    EXPECT_EQ(b->click(), c.expectEvents) << c.what;  // clicks from code follow the same rule
}

INSTANTIATE_TEST_SUITE_P(Cases, DisabledButtons,
                         ::testing::Values(DisabledCase{"enabled", true, true, true},
                                           DisabledCase{"button disabled", false, true, false},
                                           DisabledCase{"group not interactable", true, false,
                                                        false}));

TEST_F(UiTest, DisabledButtonShowsDisabledTintOfItsDefaultColour) {
    Node* canvas = makeCanvas();
    Image* img = add<Image>(canvas, "button", {0, 0}, {160, 60});
    img->color = Color(1, 0, 0, 1);
    Button* b = img->node()->addComponent<Button>();
    frame();
    // The button takes its default colour from the image, which was coloured before the button was
    // added.
    EXPECT_EQ(b->defaultColor(), Color(1, 0, 0, 1));
    b->setDefaultColor(Color(0, 1, 0, 1));
    EXPECT_EQ(img->color, Color(0, 1, 0, 1));
    b->setInteractable(false);
    // The tint multiplies the default colour channel by channel: green 1 becomes the tint's green,
    // alpha 1 its alpha, and red and blue stay 0 whatever the tint.
    EXPECT_EQ(img->color, Color(0, b->disabledTint.g, 0, b->disabledTint.a));
    // Starting from true shows that the call really wrote the result. The return value says that
    // the state could be read, not what it is.
    bool on = true;
    EXPECT_TRUE(b->readInteractable(on));
    EXPECT_FALSE(on);
}

TEST_F(UiTest, DragOnButtonInStripScrollsAndCancelsTheClick) {
    Node* canvas = makeCanvas();
    Image* stripImg = add<Image>(canvas, "strip", {0, 0}, {400, 100});
    ScrollStrip* strip = stripImg->node()->addComponent<ScrollStrip>();
    // The content is wider than the 400-unit strip, which leaves room to scroll by 30.
    Widget* content = add(stripImg->node(), "content", {0, 0}, {1000, 100});
    strip->content = content;
    Image* item = add<Image>(content->node(), "item", {0, 0}, {100, 100});
    int clicks = 0;
    item->node()->addComponent<Button>()->addClickListener([&] { ++clicks; });
    frame();
    Vec2 c = centre(item);
    frame({{E::Down, 0, c}});
    frame({{E::Move, 0, c + Vec2{-30, 0}}});
    // The content follows the finger one to one.
    EXPECT_NEAR(strip->scrollPosition(), -30, 0.01f);
    frame({{E::Up, 0, c + Vec2{-30, 0}}});
    // The item moved along with the finger, so the release is still over it; the click is lost to
    // the scroll, not to leaving the button.
    EXPECT_EQ(clicks, 0);
    // Without a drag the same button clicks.
    click(centre(item));
    EXPECT_EQ(clicks, 1);
}

TEST_F(UiTest, AlphaHitTestLetsTransparentPixelsThrough) {
    Node* canvas = makeCanvas();
    Image* below = add<Image>(canvas, "below", {0, 0}, {200, 200});
    auto* belowRec = below->node()->addComponent<EventRecorder>();
    // Added after "below" at the same place and size, so it lies in front and is asked first.
    Image* shaped = add<Image>(canvas, "shaped", {0, 0}, {200, 200});
    auto* shapedRec = shaped->node()->addComponent<EventRecorder>();
    // Left half transparent, right half opaque.
    auto tex = std::make_shared<Texture>(8, 8);
    // Without filtering, each texel keeps its exact alpha and the edge between the halves does not
    // blur.
    tex->filter = false;
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x) tex->setPixel(x, y, Color(1, 1, 1, x < 4 ? 0.0f : 1.0f));
    shaped->setTexture(tex);
    shaped->hitAlphaThreshold = 0.1f;
    Rect r;
    ASSERT_TRUE(shaped->screenRect(r));
    struct Probe {
        Vec2 at;
        bool shapedHit;
    };
    // Eight texels over 200 pixels make 25 each: 20 falls in texel 0 with alpha 0, below the 0.1
    // threshold, and 180 in texel 7 with alpha 1. Exactly one of the two images must get each
    // click.
    for (Probe p : {Probe{{r.x + 20, r.y + 100}, false}, Probe{{r.x + 180, r.y + 100}, true}}) {
        belowRec->log.clear();
        shapedRec->log.clear();
        click(p.at);
        EXPECT_EQ(!shapedRec->log.empty(), p.shapedHit) << p.at.x;
        EXPECT_EQ(!belowRec->log.empty(), !p.shapedHit) << p.at.x;
    }
    // Without the threshold the whole rectangle is hit.
    shaped->hitAlphaThreshold = 0;
    shapedRec->log.clear();
    // The same point as the first probe, which went through before.
    click({r.x + 20, r.y + 100});
    EXPECT_FALSE(shapedRec->log.empty());
}

TEST_F(UiTest, HigherSortOrderCanvasIsHitFirstAndDrawnLast) {
    // The shell is created first, so creation order cannot explain why it ends up in front; only
    // the sort order can.
    Node* shell = makeCanvas(100, "Shell");
    Node* scene = makeCanvas(0, "Scene");
    Image* top = add<Image>(shell, "top", {0, 0}, {100, 100});
    Image* under = add<Image>(scene, "under", {0, 0}, {100, 100});
    auto* topRec = top->node()->addComponent<EventRecorder>();
    auto* underRec = under->node()->addComponent<EventRecorder>();
    click(centre(top));
    EXPECT_FALSE(topRec->log.empty());
    EXPECT_TRUE(underRec->log.empty());
    const auto& canvases = ui().tree().canvases();
    // Stops the test before back() is called on a list that might be empty.
    ASSERT_EQ(canvases.size(), 2u);
    EXPECT_EQ(canvases.back()->node(), shell);
}

}  // namespace mc::test
