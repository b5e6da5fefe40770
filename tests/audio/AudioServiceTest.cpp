// Sources played through the audio service on the null device: positions advance with the
// frame time, ends, loops, pauses, volume and distance to the listener.
#include <gtest/gtest.h>
#include <memory>
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioListener.h"
#include "platform/audio/AudioService.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/NullAudioDevice.h"
#include "platform/core/Engine.h"
#include "platform/core/Node.h"

namespace mc {
namespace {

// Runs audio sources through a whole engine whose audio service sits on a null device, so time
// moves only when a test calls frames(). Each frame lasts 0.1 s and the fixture's clip one second,
// which makes ten frames one full play. Tests change a source, run frames, then read the source's
// own state or look up its voice in the list the service last mixed. The pause flag and master
// volume are static, so the fixture resets them around each test.
constexpr float kFrame = 0.1f;

class AudioServiceTest : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::resetAll();
        AudioService::setPaused(false);
        AudioService::setMasterVolume(1.0f);
        auto s = std::make_unique<AudioService>(std::make_unique<NullAudioDevice>());
        // The raw pointer has to be taken before the move, which hands ownership of the service to
        // the engine.
        service = s.get();
        Engine::instance().addService(std::move(s));
        clip = std::make_shared<AudioClip>();
        clip->sampleRate = 1000;
        clip->samples.assign(1000, 0.5f);  // one second
    }
    void TearDown() override {
        AudioService::setPaused(false);
        AudioService::setMasterVolume(1.0f);
        Engine::resetAll();
    }
    AudioSource* makeSource(const char* name = "Speaker") {
        Node* n = Node::create(name);
        auto* s = n->addComponent<AudioSource>();
        s->clip = clip;
        return s;
    }
    void frames(int n) {
        for (int i = 0; i < n; ++i) Engine::instance().runFrame(kFrame);
    }
    // Gives nullptr when the id is not in the service's latest list. Tests look the voice up again
    // after each frame and do not keep the pointer.
    const VoiceDesc* voiceOf(uint32_t id) const {
        for (const VoiceDesc& d : service->lastVoices())
            if (d.id == id) return &d;
        return nullptr;
    }

    AudioService* service = nullptr;
    std::shared_ptr<AudioClip> clip;
};

TEST_F(AudioServiceTest, PlayOnceAdvancesWithFrameTimeAndEnds) {
    AudioSource* s = makeSource();
    s->play();
    frames(5);
    EXPECT_TRUE(s->isPlaying());
    EXPECT_NEAR(s->time(), 0.5, 1e-4);
    // The tenth frame reaches the end of the one-second clip, which both stops the source and puts
    // its time back to 0.
    frames(5);
    EXPECT_FALSE(s->isPlaying());
    EXPECT_EQ(s->time(), 0.0);
}

TEST_F(AudioServiceTest, LoopWrapsAndPitchScalesTheRate) {
    AudioSource* s = makeSource();
    s->loop = true;
    s->pitch = 2.0f;
    s->play();
    frames(7);  // 0.7 s at double speed = 1.4 s into a 1 s loop
    EXPECT_TRUE(s->isPlaying());
    EXPECT_NEAR(s->time(), 0.4, 1e-4);
}

TEST_F(AudioServiceTest, PausesHoldThePosition) {
    AudioSource* music = makeSource("Music");
    AudioSource* ui = makeSource("Ui");
    ui->ignorePause = true;
    music->play();
    ui->play();
    frames(2);  // 0.2 s in
    // The global pause stops the music at 0.2 s, while the source with ignorePause runs on for
    // three more frames to 0.5 s.
    AudioService::setPaused(true);
    frames(3);
    EXPECT_NEAR(music->time(), 0.2, 1e-4);
    EXPECT_NEAR(ui->time(), 0.5, 1e-4);
    AudioService::setPaused(false);
    // With the global pause lifted, the source's own pause must hold the same 0.2 s; two frames
    // after unPause it stands at 0.4 s.
    music->pause();
    EXPECT_FALSE(music->isPlaying());
    frames(2);
    EXPECT_NEAR(music->time(), 0.2, 1e-4);
    music->unPause();
    frames(2);
    EXPECT_NEAR(music->time(), 0.4, 1e-4);
}

TEST_F(AudioServiceTest, SetTimeContinuesFromTheNewPosition) {
    AudioSource* s = makeSource();
    s->play();
    frames(2);
    s->setTime(0.75);
    // Two frames from 0.75 s end at 0.95 s, just short of the clip's end, where the time would go
    // back to 0.
    frames(2);
    EXPECT_NEAR(s->time(), 0.95, 1e-4);
}

TEST_F(AudioServiceTest, VolumeMuteAndMasterVolumeSetTheGain) {
    struct Case {
        float volume;
        bool mute;
        float master;
        float gain;
    };
    // The expected gain is volume times master, such as 0.5 * 0.5 = 0.25, and mute makes it 0
    // whatever the volume.
    const Case cases[] = {{1, false, 1, 1},
                          {0.5f, false, 1, 0.5f},
                          {0.5f, false, 0.5f, 0.25f},
                          {1, true, 1, 0},
                          {1, false, 0, 0}};
    AudioSource* s = makeSource();
    s->loop = true;
    s->play();
    for (const Case& c : cases) {
        s->volume = c.volume;
        s->mute = c.mute;
        AudioListener::setVolume(c.master);
        frames(1);
        const VoiceDesc* d = voiceOf(s->voice_);
        // A silent source must still have a voice in the list, or its position would stop moving
        // while it is muted.
        ASSERT_NE(d, nullptr);
        EXPECT_FLOAT_EQ(d->gainLeft, c.gain);
        EXPECT_FLOAT_EQ(d->gainRight, c.gain);
        EXPECT_TRUE(s->isPlaying());  // silence is not a stop
    }
}

TEST_F(AudioServiceTest, SpatialSourcesFadeWithDistanceToTheListener) {
    Node* ears = Node::create("Camera");
    ears->addComponent<AudioListener>();
    AudioSource* s = makeSource();
    s->spatial = true;
    s->minDistance = 2;
    s->maxDistance = 22;
    s->loop = true;
    s->play();
    struct Case {
        Vec3 pos;
        float left, right;
    };
    // The fade runs from distance 2 to 22, so at 12 it is (12 - 2) / 20 = 0.5 of the way. The last
    // position is within the near radius, so its left and right difference comes from direction
    // alone.
    const Case cases[] = {
        {{0, 0, 1}, 1, 1},           // inside the near radius
        {{0, 0, 12}, 0.25f, 0.25f},  // half way: (1 - 0.5)^2
        {{0, 0, 30}, 0, 0},          // beyond the far radius
        {{1, 0, 0}, 0.4f, 1},        // to the right: the left ear hears less
    };
    for (const Case& c : cases) {
        s->transform().setPosition(c.pos);
        frames(1);
        const VoiceDesc* d = voiceOf(s->voice_);
        ASSERT_NE(d, nullptr);
        EXPECT_NEAR(d->gainLeft, c.left, 1e-4) << c.pos.x << "," << c.pos.z;
        EXPECT_NEAR(d->gainRight, c.right, 1e-4) << c.pos.x << "," << c.pos.z;
    }
}

TEST_F(AudioServiceTest, OneShotsPlayBesideTheClipAndAreForgottenWhenDone) {
    AudioSource* s = makeSource();
    auto blip = std::make_shared<AudioClip>();
    blip->sampleRate = 1000;
    blip->samples.assign(250, 0.3f);
    // The source's own clip is never started here, so the only voices are the two blips, each 0.25
    // s long and each with its own volume.
    s->playOneShot(blip, 0.5f);
    s->playOneShot(blip);
    frames(1);
    ASSERT_EQ(s->oneShots_.size(), 2u);
    EXPECT_FLOAT_EQ(voiceOf(s->oneShots_[0].voice)->gainLeft, 0.5f);
    frames(2);  // 0.3 s: both have ended
    EXPECT_TRUE(s->oneShots_.empty());
    // The source forgets its one-shots as soon as they end; one more frame lets the service's
    // voice count follow.
    frames(1);
    EXPECT_EQ(service->voiceCount(), 0u);
}

TEST_F(AudioServiceTest, HidingTheNodeStopsItAndPlayOnAwakeStartsAgain) {
    AudioSource* s = makeSource();
    // The settings have to be in place before the node becomes active, because playOnAwake acts at
    // that moment.
    s->node()->setActive(false);  // configured while hidden, like a template's source
    s->loop = true;
    s->playOnAwake = true;
    s->node()->setActive(true);
    EXPECT_TRUE(s->isPlaying());
    frames(2);
    EXPECT_NEAR(s->time(), 0.2, 1e-4);
    // Hiding stops the source at once, but its voice leaves the service only with the next frame.
    s->node()->setActive(false);
    EXPECT_FALSE(s->isPlaying());
    frames(1);
    EXPECT_EQ(service->voiceCount(), 0u);
    s->node()->setActive(true);
    frames(1);
    EXPECT_TRUE(s->isPlaying());
}

TEST_F(AudioServiceTest, ACopyTakesTheSettingsButNotThePlayback) {
    AudioSource* s = makeSource();
    s->volume = 0.3f;
    s->play();
    frames(2);
    // Copied while the original is playing, so a copy that took over the playback state would show
    // up as playing below.
    Node* copy = instantiate(s->node());
    auto* c = copy->getComponent<AudioSource>();
    ASSERT_NE(c, nullptr);
    EXPECT_FLOAT_EQ(c->volume, 0.3f);
    EXPECT_FALSE(c->isPlaying());
    frames(1);
    EXPECT_TRUE(s->isPlaying());
}

TEST_F(AudioServiceTest, DestroyedSourcesLeaveTheMix) {
    AudioSource* s = makeSource();
    s->loop = true;
    s->play();
    frames(1);
    EXPECT_EQ(service->voiceCount(), 1u);
    // The source loops, so its voice would never run out by itself; only the destruction can bring
    // the count to 0.
    destroy(s->node());
    frames(1);
    EXPECT_EQ(service->voiceCount(), 0u);
}

}  // namespace
}  // namespace mc
