// Free roam's score read-outs and the menu shell's in-game bar share the top of the screen: the
// score, the double-drift badge and the cash bonus must stay readable below the bar's buttons.
#include <fstream>
#include <sstream>
#include "UiTestFixture.h"
#include "platform/core/Template.h"
#include "platform/ui/UiLayout.h"

namespace mc::test {

namespace {

// Loads the shipped layout files, instantiates them together on canvases and compares the screen
// rectangles that result, so an edit to a JSON layout can fail these tests without any code
// change. The path is one way: read text, parse to a template, instantiate, run a frame, then ask
// widgets for their rectangles. A file that cannot be opened reads as an empty string here, and
// the tests assert on the parse result before using it.
std::string readAsset(const std::string& path) {
    std::ifstream in(std::string(MC_TEST_ASSETS_DIR) + "/" + path);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

bool overlaps(const Rect& a, const Rect& b) {
    return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}

// Walks the whole subtree and goes on into children even when the node itself is left out. Empty
// rectangles are skipped, as are those 1280 or wider, since a full-width container would clash
// with anything at its height though it holds no button there.
void collectRects(Node* n, std::vector<std::pair<std::string, Rect>>& out) {
    if (Widget* w = n->getComponent<Widget>()) {
        Rect r;
        if (w->screenRect(r) && r.w > 0 && r.h > 0 && r.w < 1280) out.push_back({n->name(), r});
    }
    for (Node* c : n->children()) collectRects(c, out);
}

}  // namespace

class HudOverlapTest : public UiTest {};

TEST_F(HudOverlapTest, ScoreReadoutsStayClearOfTheShellsInGameBar) {
    auto score = UiLayout::parse(readAsset("ui/ScoreOverlay.json"), "ui/ScoreOverlay.json");
    auto bar = UiLayout::parse(readAsset("ui/GamePanel.json"), "ui/GamePanel.json");
    ASSERT_TRUE(score && bar);
    Node* scoreCanvas = instantiate(score->root());
    Node* barCanvas = makeCanvas(50);
    Node* panel = instantiate(bar->root(), barCanvas);
    frame();

    Node* form = panel->find("form");
    ASSERT_TRUE(form);
    std::vector<std::pair<std::string, Rect>> barRects;
    collectRects(form, barRects);
    // With no rectangles the loops below would compare nothing and pass.
    ASSERT_FALSE(barRects.empty());

    for (const char* name : {"scorePopupParent", "doubleDriftParent", "cashBonusParent"}) {
        Node* n = scoreCanvas->find(name);
        ASSERT_TRUE(n) << name;
        Rect r;
        ASSERT_TRUE(n->getComponent<Widget>()->screenRect(r)) << name;
        for (const auto& [barName, b] : barRects)
            EXPECT_FALSE(overlaps(r, b)) << name << " lies under the bar's " << barName;
    }
}

// The shell's notice appears over whichever panel raised it; it must leave every panel's title
// bar readable.
TEST_F(HudOverlapTest, NoticeStaysClearOfThePanelTitles) {
    auto notice = UiLayout::parse(readAsset("ui/NoticeToast.json"), "ui/NoticeToast.json");
    ASSERT_TRUE(notice);
    for (const char* panelName :
         {"LevelPanel", "UnlockPanel", "SignPanel", "DrawPanel", "GirdPanel", "BrawnPanel",
          "GetCoinsPanel", "PackPanel", "SkinShopPanel", "SettingPanel", "WinPanel", "LostPanel"}) {
        const std::string path = std::string("ui/") + panelName + ".json";
        auto panel = UiLayout::parse(readAsset(path), path);
        ASSERT_TRUE(panel) << panelName;
        Node* canvas = makeCanvas(50);
        Node* p = instantiate(panel->root(), canvas);
        // Both share one canvas, so their rectangles come from the same scale and can be compared
        // directly.
        Node* toast = instantiate(notice->root(), canvas);
        frame();
        Node* title = p->findDeep("titleBar");
        Node* box = toast->findDeep("noticeBox");
        ASSERT_TRUE(title && box) << panelName;
        Rect t, b;
        ASSERT_TRUE(title->getComponent<Widget>()->screenRect(t)) << panelName;
        ASSERT_TRUE(box->getComponent<Widget>()->screenRect(b)) << panelName;
        // A non-fatal check, so one covered title does not hide the results for the remaining
        // panels.
        EXPECT_FALSE(overlaps(t, b)) << "the notice covers the title of " << panelName;
        // Takes panel and toast away together before the next pair is built.
        destroy(canvas);
        frame();
    }
}

}  // namespace mc::test
