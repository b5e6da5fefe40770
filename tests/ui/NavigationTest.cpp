// Keyboard and pad navigation: spatial focus moves, Enter presses the focused button, and the
// back action goes to the newest back handler, else to the back button of the topmost canvas.
#include "UiTestFixture.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Slider.h"

namespace mc::test {

// The tests build canvases, buttons and sliders in code, run a frame, and then check what keys or
// direct slider calls do to focus, values and clicks. A key travels from frame() through Input
// into one engine frame, where the UI service moves the focus, steps a slider or presses a button.
// Button presses come back through click listeners that append the button's name to the shared
// clicked list, so its order is the order of the clicks. frame() presses and releases its keys in
// one call, so repeating a call counts as a new press.
class NavTest : public UiTest {
protected:
    // The Button sits on the image's own node, so the focused node's name is the name given here.
    // The listener keeps the bare pointer, so name must outlive the button; string literals do.
    Button* button(Node* parent, const char* name, Vec2 pos) {
        Image* img = add<Image>(parent, name, pos, {120, 50});
        Button* b = img->node()->addComponent<Button>();
        b->addClickListener([this, name] { clicked.push_back(name); });
        return b;
    }
    std::vector<std::string> clicked;
};

TEST_F(NavTest, ArrowsMoveToTheNearestButtonInThatDirection) {
    Node* canvas = makeCanvas();
    button(canvas, "topLeft", {-200, 100});
    button(canvas, "topRight", {200, 100});
    button(canvas, "bottomLeft", {-200, -100});
    Button* disabled = button(canvas, "bottomRight", {200, -100});
    disabled->setInteractable(false);
    frame();
    struct Step {
        Key key;
        const char* focus;
    };
    // The first key focuses the top-left button; a disabled one is skipped.
    for (Step s :
         {Step{Key::Right, "topLeft"}, Step{Key::Right, "topRight"}, Step{Key::Down, "bottomLeft"},
          Step{Key::Up, "topLeft"}, Step{Key::Left, "topLeft"}, Step{Key::Down, "bottomLeft"}}) {
        // From topRight, Down would reach bottomRight straight below, but that one is disabled, so
        // bottomLeft gets the focus. Left at topLeft finds nothing further and the focus stays.
        frame({}, {s.key});
        ASSERT_TRUE(ui().navigator().focused()) << keyName(s.key);
        EXPECT_EQ(ui().navigator().focused()->name(), s.focus) << keyName(s.key);
        EXPECT_TRUE(ui().navigator().focusVisible());
    }
    frame({}, {Key::Return});
    // An exact list also proves that the six arrow presses clicked nothing.
    EXPECT_EQ(clicked, (std::vector<std::string>{"bottomLeft"}));
    // Using the pointer hides the focus mark.
    frame({{PointerEvent::Down, 0, {5, 5}}});
    EXPECT_FALSE(ui().navigator().focusVisible());
}

TEST_F(NavTest, FocusStaysInsideTheTopmostScopeAndSlidersStepWithArrows) {
    Node* canvas = makeCanvas();
    button(canvas, "behind", {0, 200});
    Widget* panel = add(canvas, "panel", {0, 0}, {600, 300});
    // The panel spans 150 units up and down from the centre, so "behind" at 200 lies above it and
    // would be the next target for Up without this flag.
    panel->navigationScope = true;
    button(panel->node(), "ok", {0, 50});
    Image* track = add<Image>(panel->node(), "volume", {0, -50}, {300, 30});
    Slider* s = track->node()->addComponent<Slider>();
    frame();
    frame({}, {Key::Up});
    EXPECT_EQ(ui().navigator().focused()->name(), "ok");
    frame({}, {Key::Up});
    EXPECT_EQ(ui().navigator().focused()->name(), "ok");  // "behind" is outside the panel
    frame({}, {Key::Down});
    EXPECT_EQ(ui().navigator().focused(), s->node());
    frame({}, {Key::Right});
    frame({}, {Key::Right});
    // Right changes the focused slider instead of moving the focus.
    EXPECT_NEAR(s->value(), 0.2f, 1e-5f);
}

TEST_F(NavTest, WholeNumberSlidersRoundHalvesToEven) {
    Node* canvas = makeCanvas();
    Image* track = add<Image>(canvas, "level", {0, 0}, {300, 30});
    Slider* s = track->node()->addComponent<Slider>();
    s->minValue = -10;
    s->maxValue = 10;
    s->wholeNumbers = true;
    frame();
    struct Case {
        float in, out;
    };
    // 2.5 and 3.5 both go to an even neighbour, 2 and 4, while 2.6 is no half and rounds up as
    // usual.
    for (Case c : {Case{2.5f, 2}, {3.5f, 4}, {0.5f, 0}, {-2.5f, -2}, {2.6f, 3}, {-0.4f, 0}}) {
        s->setValue(c.in);
        EXPECT_EQ(s->value(), c.out) << c.in;
    }
    // A step of a whole-number slider is a rounded share of its range, never below 1.
    s->minValue = 0;
    s->maxValue = 25;
    s->keyStep = 0.1f;  // 2.5 -> 2
    s->setValue(0);
    s->step(1);
    // Rounding halves up would give 3 here.
    EXPECT_EQ(s->value(), 2);
}

TEST_F(NavTest, BackGoesToNewestHandlerThenToTheTopmostBackButton) {
    Node* scene = makeCanvas(0, "Scene");
    Node* shell = makeCanvas(10, "Shell");
    button(scene, "sceneBack", {0, 0})->backButton = true;
    Button* shellBack = button(shell, "shellBack", {300, 0});
    shellBack->backButton = true;
    frame();
    std::vector<int> handled;
    int a = UiService::pushBackHandler([&] { handled.push_back(1); });
    int b = UiService::pushBackHandler([&] { handled.push_back(2); });
    frame({}, {Key::Escape});
    // With the newer handler gone, the next Escape falls to the first one.
    UiService::removeBackHandler(b);
    frame({}, {Key::Escape});
    // The handlers refer to a local list, so both must be removed before the test returns.
    UiService::removeBackHandler(a);
    EXPECT_EQ(handled, (std::vector<int>{2, 1}));
    EXPECT_TRUE(clicked.empty());
    frame({}, {Key::Escape});
    EXPECT_EQ(clicked, (std::vector<std::string>{"shellBack"}));
    shellBack->node()->setActive(false);
    frame();
    frame({}, {Key::Escape});
    EXPECT_EQ(clicked, (std::vector<std::string>{"shellBack", "sceneBack"}));
}

}  // namespace mc::test
