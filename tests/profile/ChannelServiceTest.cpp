// The local channel service and the scene loader that talks to it.
#include <gtest/gtest.h>

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Node.h"
#include "platform/core/SceneManager.h"
#include "platform/services/ChannelService.h"
#include "profile/ProfileModule.h"
#include "profile/SceneLoaderManager.h"

namespace mc {
namespace {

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
        for (int i = 0; i < n; ++i) Engine::instance().runFrame(0.1f);
    }
};

TEST_F(ChannelTest, MessagesAreLogged) {
    channel().send(ChannelService::kShowNative, "101");
    channel().send(ChannelService::kInterstitial);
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
    EXPECT_EQ(answers, 1);
}

TEST_F(ChannelTest, EachRewardedVideoIsAnsweredOnceAfterItsDelay) {
    struct Case {
        bool succeeds;
    };
    for (Case c : {Case{true}, Case{false}}) {
        channel().videoSucceeds = c.succeeds;
        channel().videoSeconds = 0.5f;
        std::vector<bool> answers;
        channel().showRewardedVideo("Coins", [&](bool ok) {
            answers.push_back(ok);
            if (answers.size() == 1)
                channel().showRewardedVideo("Brawns", [&](bool ok2) { answers.push_back(ok2); });
        });
        runFrames(1);
        EXPECT_TRUE(answers.empty());
        runFrames(20);
        ASSERT_EQ(answers.size(), 2u);
        EXPECT_EQ(answers[0], c.succeeds);
        EXPECT_EQ(answers[1], c.succeeds);
        EXPECT_EQ(channel().pendingVideos(), 0u);
    }
}

TEST_F(ChannelTest, SceneLoaderFallsBackToFreeroam) {
    registerProfileModule();
    bool freeroamBuilt = false;
    SceneManager::registerScene("Freeroam", [&] { freeroamBuilt = true; });
    SceneLoaderManager::sceneNameToLoad = "NoSuchScene";
    SceneManager::load("SceneLoader");
    runFrames(4);
    EXPECT_TRUE(freeroamBuilt);
    EXPECT_EQ(SceneManager::activeScene(), "Freeroam");
    EXPECT_TRUE(logged("no scene \"NoSuchScene\""));
    EXPECT_TRUE(logged("ADShowNative 102"));
    EXPECT_TRUE(logged("ADShowNative 144"));
}

}  // namespace
}  // namespace mc
