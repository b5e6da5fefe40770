// SoundServiceOperations: the shell's sound service as buttons, tools and scripts reach it, on the
// service's "BKMusic" node: "PlayMusic" and "PlaySound" with a resource path, "StopMusic".
#pragma once
#include <string>
#include "platform/core/Component.h"

namespace mc {

class SoundServiceOperations final : public Component {
    MC_COMPONENT(SoundServiceOperations)
public:
    void declareOperations(Operations& ops) override;
    void PlayMusic(std::string res);
    void StopMusic();
    void PlaySound(std::string res);
};

}  // namespace mc
