// BKMusic: music player and temporary one-shot sound objects.
#include "shell/BKMusic.h"
#include "shell/SoundServiceOperations.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Log.h"
#include "platform/core/Node.h"
#include "platform/core/Resources.h"
#include "shell/BrawnManager.h"

namespace mc {

// Music plays through one looping source on a persistent node that is built on first use, while
// each one-shot sound gets a node of its own and can overlap others. PlayMusic, StopMusic and
// PlaySound all go through bgmSource, so whichever comes first does the setup.
BKMusic& BKMusic::instance() {
    static BKMusic music;
    return music;
}

AudioSource* BKMusic::bgmSource() {
    if (!bgm_) {
        Node* n = Node::create("BKMusic");
        n->setPersistent(true);
        node_ = n;
        n->addComponent<SoundServiceOperations>();
        auto* src = n->addComponent<AudioSource>();
        src->loop = true;
        src->ignorePause = true;
        bgm_ = src;
        // If the node is destroyed the handle empties and the source is rebuilt, but the volumes
        // are not reset a second time.
        if (!created_) {
            // A new run starts at full volume.
            BrawnManager::instance().setMusicValue(1.0f);
            BrawnManager::instance().setSoundValue(1.0f);
            created_ = true;
        }
    }
    return bgm_.get();
}

void BKMusic::PlayMusic(const std::string& res) {
    AudioSource* src = bgmSource();
    src->stop();
    // StopMusic leaves the source muted at volume 0, so both are restored here.
    src->volume = BrawnManager::instance().MusicValue();
    src->mute = false;
    src->clip = Resources::load<AudioClip>(res);
    src->play();
    Log::info("播放音乐 " + res);
}

void BKMusic::StopMusic() {
    AudioSource* src = bgmSource();
    src->stop();
    src->volume = 0;
    src->mute = true;
}

void BKMusic::PlaySound(const std::string& res) {
    // Called for its setup: on first use it stores the sound volume read below.
    bgmSource();
    Node* n = Node::create("SoundTempObj");
    n->setTag("TempSounds");
    auto* src = n->addComponent<AudioSource>();
    src->clip = Resources::load<AudioClip>(res);
    src->volume = BrawnManager::instance().SoundValue();
    src->ignorePause = true;
    src->play();
    // The node goes after a delay of 1, whatever the clip's length, so clips played here must be
    // short.
    destroy(n, 1.0f);
}

}  // namespace mc
