// What the player is told on screen about the profile: one notice per outcome of the open,
// saying what really happened.
#include <gtest/gtest.h>

#include <set>
#include "platform/core/Application.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/ui/UiLayout.h"
#include "shell/LanguageManager.h"
#include "shell/MsgPanel.h"
#include "shell/ProfileNotice.h"
#include "shell/ProfileNoticeKeeper.h"
#include "shell/TipsPanel.h"
#include "platform/core/Node.h"
#include "shell/ShellModule.h"
#include "shell/UIManager.h"

namespace mc {
namespace {

using Outcome = ProfileStore::Outcome;

// Checks what the player reads about the profile and how long it stays in view. The first test
// maps each listed outcome of opening the store to its sentence in two languages; the others show
// panels through the UIManager and look at the log and at the order of the canvas children.
// Language, log switches and engine are shared state, so each test sets what it needs and puts
// part of it back at the end.
TEST(ProfileNotice, SaysWhatReallyHappened) {
    struct Case {
        Outcome outcome;
        const char* said;  // "" for no notice
    };
    const Case cases[] = {
        {Outcome::Opened, ""},
        {Outcome::Created, ""},
        {Outcome::Restored, "the last backup was restored"},
        {Outcome::StartedNew, "a new game was started"},
        {Outcome::RecoveryFailed, "could not be restored; nothing will be saved"},
        {Outcome::ReadOnly, "read-only; nothing will be saved"},
        {Outcome::Busy, "in use by another running game; nothing will be saved"},
        {Outcome::NoSpace, "disk is full; nothing will be saved"},
        {Outcome::NoFolder, "folder does not exist; nothing will be saved"},
        {Outcome::CannotOpen, "could not be opened; nothing will be saved"},
        {Outcome::NotOurs, "does not hold a saved game; nothing will be saved"},
    };
    // Collects the Chinese texts to catch two outcomes sharing one: inserting a duplicate returns
    // false.
    std::set<std::string> chinese;
    for (const Case& c : cases) {
        LanguageManager::setLanguage(Language::English);
        const std::string en = ProfileNotice::text(c.outcome);
        LanguageManager::setLanguage(Language::Chinese);
        const std::string zh = ProfileNotice::text(c.outcome);
        // The empty case needs its own check, since searching for an empty string succeeds in any
        // text.
        if (*c.said == '\0') {
            EXPECT_EQ(en, "");
            EXPECT_EQ(zh, "");
            continue;
        }
        EXPECT_NE(en.find(c.said), std::string::npos) << en;
        EXPECT_TRUE(chinese.insert(zh).second) << zh;  // each its own sentence
    }
    // The language is global; later tests expect English again.
    LanguageManager::setLanguage(Language::English);
    EXPECT_EQ(ProfileNotice::saveFailedText(), "The game could not be saved; it keeps trying.");
}

// Showing a panel that is already there writes its debug line to the log, not to stderr.
TEST(ProfileNotice, ShowingALivePanelAgainWritesNothing) {
    Engine::resetAll();
    Application::setAssetsFolder(MC_TEST_ASSETS_DIR);
    registerShellModule();
    registerUiLayouts();
    // With debug off, a debug line must stay out of stderr even while echo is on.
    Log::setDebug(false);
    Log::clear();
    ASSERT_TRUE(UIManager::Instance().ShowPanel<MsgPanel>());
    // Echo is switched on only after the first showing, so the capture covers just the repeated
    // one.
    Log::setEcho(true);
    testing::internal::CaptureStderr();
    ASSERT_TRUE(UIManager::Instance().ShowPanel<MsgPanel>());
    const std::string written = testing::internal::GetCapturedStderr();
    Log::setEcho(false);
    EXPECT_EQ(written.find("显示"), std::string::npos) << written;
    bool logged = false;
    for (const std::string& line : Log::lines()) logged = logged || line == "显示";
    EXPECT_TRUE(logged);
    Engine::resetAll();
}

// The notice stays in front of panels opened after it, until another message takes its panel.
TEST(ProfileNotice, StaysInFrontUntilDismissed) {
    Engine::resetAll();
    Application::setAssetsFolder(MC_TEST_ASSETS_DIR);
    registerShellModule();
    registerUiLayouts();
    ProfileNoticeKeeper::show("notice");
    // One frame lets the keeper take up its work before another panel opens.
    Engine::instance().runFrame(1.0f / 60);
    ASSERT_TRUE(UIManager::Instance().ShowPanel<TipsPanel>());
    Node* canvas = UIManager::Instance().canvas();
    Node* notice = UIManager::Instance().livePanel("MsgPanel")->node();
    // The last child of the canvas is the front one. The new panel takes that place at once, and
    // the keeper moves the notice back only in the next frame.
    EXPECT_NE(canvas->children().back(), notice);
    Engine::instance().runFrame(1.0f / 60);
    EXPECT_EQ(canvas->children().back(), notice);
    // Another message in the same panel ends the notice; the keeper sees this on the next frame
    // and removes its own node.
    UIManager::Instance().GetPanel<MsgPanel>()->setMessage("Get 500 Coins");
    Engine::instance().runFrame(1.0f / 60);
    EXPECT_EQ(Node::findByName("ProfileNoticeKeeper"), nullptr);
    Engine::resetAll();
}

}  // namespace
}  // namespace mc
