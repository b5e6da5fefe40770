// BKMusic: the shell's sound service (music and one-shot sounds), one persistent instance.
#pragma once
#include <string>
#include "platform/core/Handle.h"

namespace mc {

class AudioSource;
class Node;

class BKMusic {
public:
    static BKMusic& instance();
    void PlayMusic(const std::string& res);
    void StopMusic();
    void PlaySound(const std::string& res);
    AudioSource* bgmSource();

private:
    Handle<Node> node_;
    Handle<AudioSource> bgm_;
    bool created_ = false;
};

}  // namespace mc
