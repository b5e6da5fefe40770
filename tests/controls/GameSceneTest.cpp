// GameScene, the shell's pedal-and-arrow integrator: it drives through the in-game panel's pedals
// and arrows, and where free roam's own controls are in the scene it leaves the inputs to them
// and hides the panel's pedals and arrows.
#include <gtest/gtest.h>
#include "controls/GameScene.h"
#include "controls/GasButton.h"
#include "controls/ControlsFixture.h"
#include "platform/store/ProfileStore.h"
#include "platform/ui/UiLayout.h"
#include "shell/GameButton.h"
#include "shell/GamePanel.h"
#include "shell/ShellModule.h"
#include "shell/UIManager.h"

namespace mc::test {

// Fixture that adds a profile store, the shell module and the UI layouts to the bare player car,
// so that GameScene can bring up a real GamePanel.
class GameSceneTest : public ControlsTest {
protected:
    void SetUp() override {
        // The base goes first because it resets the engine; anything registered before it could be
        // lost.
        ControlsTest::SetUp();
        ProfileStore::setActive(&store);
        registerShellModule();
        registerUiLayouts();
        UIManager::Instance().panelDic.clear();
    }
    void TearDown() override {
        UIManager::Instance().panelDic.clear();
        // Panels are dropped before the base resets the engine, and the active store is unset
        // while the member it points to still exists.
        ControlsTest::TearDown();
        ProfileStore::setActive(nullptr);
    }
    GamePanel* panel() {
        // Gives null when no such panel is live or when it has another type, so tests assert on it
        // before use.
        return dynamic_cast<GamePanel*>(UIManager::Instance().livePanel("GamePanel"));
    }
    static void press(GameButton* b, bool down) { b->onUiPress(down, {}); }
    ProfileStore store;
};

TEST_F(GameSceneTest, PanelPedalsAndArrowsDriveWithoutFreeRoamControls) {
    control<GameScene>("GameScene");
    frame(0);
    GamePanel* p = panel();
    ASSERT_TRUE(p);
    ASSERT_TRUE(p->gasBtn && p->leftBtn && p->rightBtn);
    EXPECT_TRUE(p->gasBtn->node()->activeInHierarchy());
    press(p->gasBtn.get(), true);
    // Five frames of 0.025 s add up to the 0.125 s of the full ramp.
    for (int i = 0; i < 5; ++i) frame(0.025f);
    EXPECT_NEAR(vc->throttleInput, 1.0f, 1e-4f) << "full throttle after 0.125 s";
    press(p->rightBtn.get(), true);
    press(p->leftBtn.get(), true);
    frame(0.1f);
    press(p->leftBtn.get(), false);
    // The right arrow is still held here; letting go of the left one alone clears its input too.
    EXPECT_EQ(Node::findObjectOfType<GameScene>()->rightInput, 0.0f)
        << "releasing either arrow zeroes both";
    press(p->gasBtn.get(), false);
    frame(0.2f);
    EXPECT_LT(vc->throttleInput, 1.0f);
}

TEST_F(GameSceneTest, FreeRoamControlsStayTheOneWriter) {
    control<GasButton>("GasButton");
    control<GameScene>("GameScene");
    frame(0);
    GamePanel* p = panel();
    ASSERT_TRUE(p);
    EXPECT_FALSE(p->gasBtn->node()->activeSelf());
    EXPECT_FALSE(p->leftBtn->node()->activeSelf());
    EXPECT_TRUE(p->pauseBtn->node()->activeInHierarchy()) << "read-outs and buttons stay";
    vc->throttleInput = 0.7f;
    vc->steerInput = -0.4f;
    frame(0.1f);
    // Only the steering is compared, since the GasButton in the scene may move the throttle
    // itself.
    EXPECT_FLOAT_EQ(vc->steerInput, -0.4f);
}

}  // namespace mc::test
