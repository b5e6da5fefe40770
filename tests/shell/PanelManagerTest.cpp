// The panel manager and the panel base: one live panel per type, a panel fetched hidden runs its
// set-up on first showing, a double hide destroys once, and the loading bar's ten steps.
#include <gtest/gtest.h>
#include <algorithm>
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Node.h"
#include "platform/store/ProfileStore.h"
#include "platform/ui/Button.h"
#include "platform/ui/ProgressBar.h"
#include "platform/ui/UiLayout.h"
#include "shell/BrawnManager.h"
#include "shell/LevelPanel.h"
#include "shell/LoadPanel.h"
#include "shell/ShellModule.h"
#include "shell/UIManager.h"

namespace mc {

// Drives the panel manager and two of its panels through engine frames and checks what the player
// would get. Panels come from the UIManager singleton, which holds the live ones in panelDic, and
// their set-up and removal are checked only after run() has stepped the engine. The log is the
// other witness: logCount tells how often a panel was shown or deleted. The singletons outlive a
// test, so they are emptied on both sides of it.
class PanelManager : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::resetAll();
        Log::setEcho(false);
        Log::clear();
        ProfileStore::setActive(&store);
        BrawnManager::instance().reset();
        registerShellModule();
        registerUiLayouts();
        UIManager::Instance().panelDic.clear();
    }
    void TearDown() override {
        UIManager::Instance().panelDic.clear();
        Engine::resetAll();
        BrawnManager::instance().reset();
        ProfileStore::setActive(nullptr);
    }
    // The small tolerance keeps float rounding from adding a frame: 0.95 s at 0.05 s is 19 frames,
    // not 20.
    static void run(float seconds, float dt = 0.05f) {
        for (float t = 0; t < seconds - 1e-4f; t += dt) Engine::instance().runFrame(dt);
    }
    static size_t logCount(const std::string& text) {
        const auto& l = Log::lines();
        return static_cast<size_t>(std::count_if(
            l.begin(), l.end(), [&](const std::string& s) { return s.find(text) != std::string::npos; }));
    }
    ProfileStore store;
};

TEST_F(PanelManager, FetchedHiddenPanelShowsAsTheSameObjectAndSetsUpOnFirstShowing) {
    UIManager& ui = UIManager::Instance();
    LevelPanel* fetched = ui.GetPanel<LevelPanel>();
    ASSERT_TRUE(fetched);
    EXPECT_FALSE(fetched->node()->activeSelf());
    Node* second = fetched->node()->findDeep("levelButton2");
    ASSERT_TRUE(second);
    // Frames pass while the panel is hidden, to prove that time alone does not start its set-up.
    run(0.1f);
    EXPECT_TRUE(second->getComponent<Button>()->interactable) << "no set-up while hidden";
    EXPECT_EQ(ui.ShowPanel<LevelPanel>(), fetched);
    EXPECT_EQ(logCount("显示"), 1u);
    run(0.1f);
    EXPECT_FALSE(second->getComponent<Button>()->interactable) << "locked by the set-up";
    EXPECT_TRUE(fetched->node()->findDeep("levelButton1")->getComponent<Button>()->interactable);
    EXPECT_EQ(ui.panelDic.size(), 1u);
}

TEST_F(PanelManager, HidingTwiceDestroysOnce) {
    UIManager& ui = UIManager::Instance();
    ASSERT_TRUE(ui.ShowPanel<LevelPanel>());
    run(0.5f);
    ui.HidePanel<LevelPanel>();
    // Comes before any frame has run, so the first hide must not be counted again.
    ui.HidePanel<LevelPanel>();
    run(1.0f);
    EXPECT_TRUE(ui.panelDic.empty());
    EXPECT_EQ(logCount("删除面板"), 1u);
    ui.HidePanel<LevelPanel>();  // nothing live: nothing happens
    run(1.0f);
    EXPECT_EQ(logCount("删除面板"), 1u);
}

TEST_F(PanelManager, LoadingBarCompletesAfterTenStepsOfATenth) {
    LoadPanel* panel = UIManager::Instance().ShowPanel<LoadPanel>();
    ASSERT_TRUE(panel);
    // Gives the new panel one frame before the loading starts.
    run(0.05f);
    int done = 0;
    panel->GoMain([&done] { ++done; });
    // Ten steps in one second: at 0.95 s the last is still due, at 1.05 s it is done.
    run(0.95f);
    EXPECT_EQ(done, 0);
    EXPECT_LT(panel->slider->value(), 1.0f);
    run(0.1f);
    EXPECT_EQ(done, 1);
    // A further second shows that the callback does not fire again.
    run(1.0f);
    EXPECT_EQ(done, 1);
}

}  // namespace mc
