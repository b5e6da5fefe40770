// Layout files: JSON templates build the widget tree with names, anchors, bindings to named
// operations and references between widgets; instances behave like code-built widgets.
#include "UiTestFixture.h"
#include "platform/core/Template.h"
#include "platform/core/Log.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/FadeGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/ProgressBar.h"
#include "platform/ui/ScrollStrip.h"
#include "platform/ui/Slider.h"
#include "platform/ui/UiLayout.h"

namespace mc::test {

namespace {

// These tests turn layout JSON into templates with UiLayout::parse and check both the built tree
// and the handling of bad input. For good input a template is instantiated, a frame lays it out,
// and injected presses travel through buttons and sliders to operations called by name on a logic
// component, whose fields record what arrived. That component must be registered under its JSON
// name before parsing, which the fixture does during set-up. For bad input the tests look at
// whether a template comes back, which defaults survive and what was logged.
class PanelLogic : public Component {
    MC_COMPONENT(PanelLogic)
public:
    int plays = 0;
    std::string lastArg;
    // No value of the slider under test is negative, so -1 means that nothing has been reported
    // yet.
    float volume = -1;
    void play(std::string what) {
        ++plays;
        lastArg = what;
    }
    void setVolume(float v) { volume = v; }
    // The layout's "op" entries find these methods by the strings given here, so a name changed
    // here must change in the JSON too. The "args" list supplies the parameters, as "fast" does
    // for play().
    void declareOperations(Operations& ops) override {
        ops.add("OnPlay", &PanelLogic::play);
        ops.add("OnVolume", &PanelLogic::setVolume);
    }
};

// The button's binding names no target while the slider's names "TestPanel"; both must end at the
// PanelLogic on that panel. The slider's fill and thumb and the strip's content are left out on
// purpose of the checks below, which expect the loader to make them.
const char* kLayout = R"({
  "type": "Canvas", "name": "TestCanvas", "sortOrder": 5,
  "children": [
    { "type": "Widget", "name": "TestPanel", "stretch": true, "components": ["PanelLogic"],
      "children": [
        { "type": "Button", "name": "playButton", "anchor": [0, 1], "pivot": [0, 1], "pos": [20, -20],
          "size": [200, 60], "color": "#3366CC", "text": "PLAY", "fontSize": 28,
          "onClick": { "op": "OnPlay", "args": ["fast"] } },
        { "type": "Slider", "name": "volumeSlider", "pos": [0, -100], "size": [300, 30], "value": 0.25,
          "onChange": { "op": "OnVolume", "target": "TestPanel" } },
        { "type": "ProgressBar", "name": "loadBar", "mode": "radial", "value": 0.5, "ringInner": 0.7, "size": [80, 80] },
        { "type": "Label", "name": "title", "text": "车库", "align": "left", "active": false },
        { "type": "ScrollStrip", "name": "mapScroll", "size": [400, 100], "centerOnChild": true, "arrange": true,
          "children": [ { "type": "Image", "name": "card0", "size": [100, 100] },
                        { "type": "Image", "name": "card1", "size": [100, 100] } ] }
      ] }
  ] })";

}  // namespace

class LayoutFileTest : public UiTest {
protected:
    void SetUp() override {
        // The base set-up resets the engine and adds the UI service, so it runs before the
        // registration.
        UiTest::SetUp();
        UiLayout::registerComponent<PanelLogic>("PanelLogic");
    }
};

TEST_F(LayoutFileTest, BuildsNamedWidgetsWithBindingsThatWorkInAnInstance) {
    auto tmpl = UiLayout::parse(kLayout, "test");
    ASSERT_TRUE(tmpl);
    const Node* root = tmpl->root();
    EXPECT_EQ(root->name(), "TestCanvas");
    EXPECT_EQ(root->getComponent<Canvas>()->sortOrder, 5);
    // Templates stay data: nothing of them is laid out or hit.
    Node* inst = instantiate(root);
    // Screen rectangles and clicks below depend on the layout done in this frame.
    frame();
    Node* panel = inst->find("TestPanel");
    ASSERT_TRUE(panel);
    PanelLogic* logic = panel->getComponent<PanelLogic>();
    ASSERT_TRUE(logic);

    Node* play = panel->find("playButton");
    ASSERT_TRUE(play && play->getComponent<Button>());
    Rect r;
    ASSERT_TRUE(play->getComponent<Widget>()->screenRect(r));
    // Anchor and pivot are both the top-left corner. Layout y grows upwards and screen y
    // downwards, so the offset (20, -20) lands at (20, 20) on the screen.
    EXPECT_NEAR(r.x, 20, 0.01f);
    EXPECT_NEAR(r.y, 20, 0.01f);
    std::string caption;
    // The button's "text" becomes a child node named "Label".
    ASSERT_TRUE(play->find("Label"));
    EXPECT_TRUE(play->find("Label")->getComponent<Label>()->readText(caption));
    EXPECT_EQ(caption, "PLAY");
    click(r.center());
    EXPECT_EQ(logic->plays, 1);
    EXPECT_EQ(logic->lastArg, "fast");

    // The slider's fill and thumb were made and linked; a press sets the value from the pointer.
    Slider* slider = panel->find("volumeSlider")->getComponent<Slider>();
    EXPECT_NEAR(slider->value(), 0.25f, 1e-6f);
    ASSERT_TRUE(slider->fill.get());
    EXPECT_EQ(slider->fill->node()->parent(), slider->node());
    ASSERT_TRUE(slider->node()->getComponent<Widget>()->screenRect(r));
    // A press at three quarters of the track's width sets 0.75 on this slider, and its onChange
    // binding passes that on to setVolume().
    click({r.x + r.w * 0.75f, r.center().y});
    EXPECT_NEAR(logic->volume, 0.75f, 0.01f);
    // The knob is grabbed anywhere, also on its half past the track's end.
    slider->setValue(0, false);
    Rect knob;
    ASSERT_TRUE(slider->thumb->screenRect(knob));
    ASSERT_LT(knob.x, r.x);  // half of it stands left of the track
    // Clears the 0.75 from the earlier press, so a missed grab shows up as -1.
    logic->volume = -1;
    // Halfway between the knob's left edge and the track's left edge: on the knob but outside the
    // track, so only the knob can take this press.
    const Vec2 grab{(knob.x + r.x) * 0.5f, knob.center().y};
    const Vec2 to{r.x + r.w * 0.5f, knob.center().y};
    frame({{PointerEvent::Down, 0, grab}});
    frame({{PointerEvent::Move, 0, to}});
    frame({{PointerEvent::Up, 0, to}});
    // The drag ends at the middle of the track, hence 0.5. The tolerance leaves room for a small
    // offset between finger and knob.
    EXPECT_NEAR(logic->volume, 0.5f, 0.02f) << "the knob was not grabbed";

    ProgressBar* bar = panel->find("loadBar")->getComponent<ProgressBar>();
    ASSERT_TRUE(bar->fillImage());
    EXPECT_NEAR(bar->fillImage()->fillAmount, 0.5f, 1e-6f);
    EXPECT_EQ(bar->fillImage()->fillMethod, Image::FillMethod::Radial);

    Node* title = panel->find("title");
    // An inactive node is still built and can be found by name.
    EXPECT_FALSE(title->activeSelf());
    EXPECT_EQ(title->getComponent<Label>()->text, "车库");

    ScrollStrip* strip = panel->find("mapScroll")->getComponent<ScrollStrip>();
    ASSERT_TRUE(strip->content.get());
    // The cards were direct children of the strip in the JSON; the loader moves them under a
    // "Content" node, which is why the path has that extra step.
    EXPECT_TRUE(panel->find("mapScroll/Content/card1"));
}

// The builds flag says whether parse() must still return a template.
struct BadLayout {
    const char* what;
    const char* json;
    bool builds;
};

class LayoutErrors : public LayoutFileTest, public ::testing::WithParamInterface<BadLayout> {};

// Text that is not JSON, or whose top level is not an object, gives no template. Mistakes inside
// an object still give one, even with an unknown type.
TEST_P(LayoutErrors, MalformedInputNeverCrashes) {
    const BadLayout& c = GetParam();
    auto t = UiLayout::parse(c.json, c.what);
    EXPECT_EQ(static_cast<bool>(t), c.builds) << c.what;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, LayoutErrors,
    ::testing::Values(
        BadLayout{"not json", "{ type: ", false}, BadLayout{"not an object", "[1, 2]", false},
        BadLayout{"wrong value types",
                  R"({"type":"Image","size":"big","color":"#zz0000","border":[1,"a",2,3]})", true},
        BadLayout{"unknown type and component", R"({"type":"Gizmo","components":["Nope", 3]})",
                  true},
        BadLayout{"reference to a missing node",
                  R"({"type":"Slider","fill":"nowhere","onChange":7})", true},
        BadLayout{"children not an array", R"({"type":"Widget","children":{"a":1}})", true}));

TEST_F(LayoutFileTest, ABadFieldKeepsItsDefaultWithOneMessageNamingTheFieldAndRange) {
    struct Case {
        const char* json;
        const char* message;
        // A plain function pointer is enough because the lambdas in the table capture nothing.
        bool (*keptDefault)(const Node& root);
    };
    // Each message is a part that the logged line must contain, so some rows give only its
    // beginning. A number of the right type can still fail: 1e9 is outside 1..500, and 2.5 is
    // refused for a whole-number field, not rounded. One bad element drops the whole list: the
    // border [1,"a",2,3] leaves border.x at 0 although its first entry is valid.
    const Case cases[] = {
        {R"({"type":"Label","name":"t","fontSize":"huge"})",
         "layout bad.json: fontSize: got the text \"huge\", allowed a number in 1..500; using 24",
         [](const Node& r) { return r.getComponent<Label>()->fontSize == 24; }},
        {R"({"type":"Label","name":"t","fontSize":1e9})", "fontSize: got 1e+09",
         [](const Node& r) { return r.getComponent<Label>()->fontSize == 24; }},
        {R"({"type":"Canvas","name":"c","sortOrder":2.5})",
         "sortOrder: got 2.5, allowed a whole number in -10000..10000; using 0",
         [](const Node& r) { return r.getComponent<Canvas>()->sortOrder == 0; }},
        {R"({"type":"Widget","name":"w","size":[1e30,4]})",
         "size: got a list of 2, allowed a list of 2 numbers in -100000..100000",
         [](const Node& r) { return r.getComponent<Widget>()->sizeDelta.x < 1e6f; }},
        {R"({"type":"Image","name":"i","color":"#zz0000"})", "color: got the text \"#zz0000\"",
         [](const Node& r) { return r.getComponent<Image>()->color.r == 1; }},
        {R"({"type":"Image","name":"i","border":[1,"a",2,3]})", "border[1]: got the text \"a\"",
         [](const Node& r) { return r.getComponent<Image>()->border.x == 0; }},
        {R"({"type":"Widget","name":"w","children":{"a":1}})",
         "children: got an object, allowed a list; using none",
         [](const Node& r) { return r.childCount() == 0; }},
        {R"({"type":"Widget","name":"w","children":[3]})",
         "children[0]: got 3, allowed a widget object; left out",
         [](const Node& r) { return r.childCount() == 0; }},
        {R"({"type":"Widget","name":"w","fadeGroup":{"alpha":7}})", "fadeGroup.alpha: got 7",
         [](const Node& r) { return r.getComponent<FadeGroup>()->alpha == 1; }},
        {R"({"type":"Button","name":"b","onClick":7})",
         "onClick: got 7, allowed an operation name or an object; no binding",
         [](const Node& r) { return r.getComponent<Button>()->onClick.op.empty(); }},
    };
    for (const Case& c : cases) {
        // Clearing per case keeps an earlier row's message from being counted again.
        Log::clear();
        auto t = UiLayout::parse(c.json, "bad.json");
        ASSERT_TRUE(t) << c.json;
        std::vector<std::string> mine;
        // Other parts of the engine may log as well, so only lines that start with this layout's
        // prefix count; rfind with position 0 is a starts-with test.
        for (const std::string& l : Log::lines())
            if (l.rfind("layout bad.json", 0) == 0) mine.push_back(l);
        // Exactly one line: silence and repeated complaints both fail. It also guards mine[0]
        // below.
        ASSERT_EQ(mine.size(), 1u) << c.json;
        EXPECT_NE(mine[0].find(c.message), std::string::npos) << c.json << "\n" << mine[0];
        EXPECT_TRUE(c.keptDefault(*t->root())) << c.json;
    }
}

TEST_F(LayoutFileTest, FilesLoadOnlyFromBelowTheAssetsFolder) {
    EXPECT_FALSE(UiLayout::load("../etc/passwd"));
    EXPECT_FALSE(UiLayout::load("/etc/passwd"));
    // Here the ".." is in the first argument while the file path is plain, and the call must still
    // return false.
    EXPECT_FALSE(UiLayout::registerFile("UI/../x", "ui/x.json"));
}

}  // namespace mc::test
