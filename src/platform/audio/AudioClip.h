// AudioClip: mono float samples (synthesised by content at start-up).
#pragma once
#include <vector>
#include "platform/core/Asset.h"

namespace mc {

class AudioClip final : public Asset {
public:
    int sampleRate = 44100;
    std::vector<float> samples;  // -1..1
    float length() const {
        return sampleRate > 0 ? static_cast<float>(samples.size()) / sampleRate : 0.0f;
    }
};

}  // namespace mc
