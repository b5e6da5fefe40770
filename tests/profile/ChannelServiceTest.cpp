// The local channel service and the scene loader that talks to it.
#include <gtest/gtest.h>

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Node.h"
#include "platform/core/SceneManager.h"
#include "platform/services/ChannelService.h"
#include "platform/services/RewardedVideoOverlay.h"
#include "platform/ui/Label.h"
#include "profile/ProfileModule.h"
#include "profile/SceneLoaderManager.h"

namespace mc {
namespace {

// Sends messages and video requests to the channel service, advances the engine in frames of 0.1 s
// and checks what comes back. Results are seen in three places: the answer callbacks, the nodes
// and labels of the video cover, and the log. This search accepts a match anywhere in the kept log
// lines, so each test has to start with an empty log.
bool logged(const std::string& text) {
    for (const auto& l : Log::lines())
        if (l.find(text) != std::string::npos) return true;
    return false;
}

class ChannelTest : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::resetAll();
        Log::clear();
        Engine::instance().addService(makeChannelService());
    }
    void TearDown() override { Engine::resetAll(); }
    ChannelService& channel() { return ChannelService::instance(); }
    void runFrames(int n) {
        // With 0.1 s per frame, ten frames are one second; the frame counts in the tests follow
        // from this.
        for (int i = 0; i < n; ++i) Engine::instance().runFrame(0.1f);
    }
};

TEST_F(ChannelTest, MessagesAreLogged) {
    channel().send(ChannelService::kShowNative, "101");
    channel().send(ChannelService::kInterstitial);
    // A message name without a constant of its own must still be logged, with its argument.
    channel().send("SomethingNew", "x");
    EXPECT_TRUE(logged("ADShowNative 101"));
    EXPECT_TRUE(logged("TestADInterstitial"));
    EXPECT_TRUE(logged("SomethingNew x"));
}

TEST_F(ChannelTest, ChannelQueryGetsTheConfiguredRecord) {
    channel().record.safeAreaSize = 44;
    channel().record.showMoreGames = true;
    int answers = 0;
    channel().queryChannel([&](const ChannelRecord& r) {
        ++answers;
        EXPECT_EQ(r.safeAreaSize, 44);
        EXPECT_TRUE(r.showMoreGames);
    });
    // No frame has run since the query, so the answer must have come within the call itself.
    EXPECT_EQ(answers, 1);
}

TEST_F(ChannelTest, EachRewardedVideoIsAnsweredOnceAfterItsDelay) {
    struct Case {
        bool succeeds;
    };
    for (Case c : {Case{true}, Case{false}}) {
        channel().videoSucceeds = c.succeeds;
        channel().videoSeconds = 0.5f;
        // The callbacks hold this list by reference, so both videos have to be answered before the
        // loop body ends; the check for no pending videos confirms it.
        std::vector<bool> answers;
        channel().showRewardedVideo("Coins", [&](bool ok) {
            answers.push_back(ok);
            // The second video is requested from inside the first one's answer, which checks that
            // the service accepts a request at that moment. The size test keeps a repeated answer
            // from starting more videos.
            if (answers.size() == 1)
                channel().showRewardedVideo("Brawns", [&](bool ok2) { answers.push_back(ok2); });
        });
        runFrames(1);
        EXPECT_TRUE(answers.empty());
        // Two videos of 0.5 s one after the other take about 1 s; 20 frames give 2 s, leaving time
        // for a surplus answer to show up.
        runFrames(20);
        ASSERT_EQ(answers.size(), 2u);
        EXPECT_EQ(answers[0], c.succeeds);
        EXPECT_EQ(answers[1], c.succeeds);
        EXPECT_EQ(channel().pendingVideos(), 0u);
    }
}

std::string labelText(const char* name) {
    Node* n = Node::findByName(name);
    auto* l = n ? n->getComponent<Label>() : nullptr;
    // A missing node or label gives a readable text, so the comparison fails with a message
    // instead of a null access.
    return l ? l->text : std::string("(no label)");
}

bool shown(const char* name) {
    Node* n = Node::findByName(name);
    // activeInHierarchy also takes the parents into account, so a cover hidden through its parent
    // counts as not shown.
    return n && n->activeInHierarchy();
}

TEST_F(ChannelTest, AVideoCoversTheScreenWithACountDownThenAnswersOnce) {
    channel().videoSeconds = 2.0f;
    int answers = 0;
    channel().showRewardedVideo("Brawns", [&](bool ok) {
        ++answers;
        EXPECT_TRUE(ok);
    });
    runFrames(1);  // 0.1 s played
    EXPECT_TRUE(shown("videoPanel"));
    EXPECT_EQ(labelText("videoTitle"), "Rewarded video: Brawns");
    // The seconds left are rounded up: 1.9 s shows "2", and after 1.1 s the remaining 0.9 s shows
    // "1".
    EXPECT_EQ(labelText("videoCountdown"), "2");
    runFrames(10);  // 1.1 s
    EXPECT_EQ(labelText("videoCountdown"), "1");
    EXPECT_EQ(answers, 0);
    runFrames(10);  // 2.1 s
    EXPECT_EQ(answers, 1);
    runFrames(3);  // the cover fades away
    EXPECT_FALSE(shown("videoPanel"));
    // Another 3 s, longer than the whole video, would bring out a second answer.
    runFrames(30);
    EXPECT_EQ(answers, 1);
}

TEST_F(ChannelTest, ScriptsSetTheAnswerOnTheChannelServiceNode) {
    // An empty scene is enough here: the test is about the service's node, which must be
    // persistent and so outlive scene changes.
    SceneManager::registerScene("Empty", [] {});
    SceneManager::load("Empty");
    runFrames(1);
    Node* node = Node::findByName("ChannelService");
    ASSERT_TRUE(node);
    ASSERT_TRUE(node->persistent());
    std::vector<bool> answers;
    auto ask = [&] { channel().showRewardedVideo("Coins", [&](bool ok) { answers.push_back(ok); }); };
    struct Step {
        const char* result;
        bool answer;
    };
    // An unknown word leaves the last answer in place.
    for (Step s : {Step{"fail", false}, Step{"win", false}, Step{"success", true}}) {
        // The result is set by method name with a string value, the way a script reaches the node,
        // not through the videoSucceeds field.
        ASSERT_TRUE(node->call("SetVideoResult", {Value(std::string(s.result))}));
        ask();
        // Each video has to be finished within these 2.5 s, or back() would still show the answer
        // of the step before.
        runFrames(25);
        ASSERT_FALSE(answers.empty()) << s.result;
        EXPECT_EQ(answers.back(), s.answer) << s.result;
    }
    // One answer per request; a late or doubled one would change the count.
    EXPECT_EQ(answers.size(), 3u);
}

TEST_F(ChannelTest, AVideoIsCancelledUnansweredWhenItsSceneEnds) {
    SceneManager::registerScene("First", [] {});
    SceneManager::registerScene("Second", [] {});
    SceneManager::load("First");
    runFrames(1);
    int answers = 0;
    channel().showRewardedVideo("unLock", [&](bool) { ++answers; });
    // After 0.2 s the video is still playing when the next scene is loaded.
    runFrames(2);
    SceneManager::load("Second");
    // 4 s is long enough for the video to have run out if it had not been cancelled, so a late
    // answer would be counted.
    runFrames(40);
    EXPECT_EQ(answers, 0);
    EXPECT_EQ(channel().pendingVideos(), 0u);
    EXPECT_FALSE(shown("videoPanel"));
    EXPECT_TRUE(logged("rewarded video \"unLock\" cancelled"));
    // The next scene's videos play as usual.
    channel().showRewardedVideo("Coins", [&](bool) { ++answers; });
    runFrames(25);
    EXPECT_EQ(answers, 1);
}

TEST_F(ChannelTest, SceneLoaderFallsBackToFreeroam) {
    registerProfileModule();
    bool freeroamBuilt = false;
    SceneManager::registerScene("Freeroam", [&] { freeroamBuilt = true; });
    // The name is a static member that the loader scene reads, so it is set before that scene is
    // loaded. No scene is registered under it, which forces the fallback.
    SceneLoaderManager::sceneNameToLoad = "NoSuchScene";
    SceneManager::load("SceneLoader");
    runFrames(4);
    EXPECT_TRUE(freeroamBuilt);
    // Checks the active scene as well as the flag, since the builder having run does not prove
    // that the loader ended there.
    EXPECT_EQ(SceneManager::activeScene(), "Freeroam");
    EXPECT_TRUE(logged("no scene \"NoSuchScene\""));
    EXPECT_TRUE(logged("ADShowNative 102"));
    EXPECT_TRUE(logged("ADShowNative 144"));
}

}  // namespace
}  // namespace mc
