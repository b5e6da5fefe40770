// SoundServiceOperations: forwards to the one BKMusic.
#include "shell/SoundServiceOperations.h"
#include "platform/core/Operations.h"
#include "shell/BKMusic.h"

namespace mc {

// Exposes three sound calls by name and forwards each to the single BKMusic instance, so the
// component keeps no state of its own. The strings registered here are what callers use, and
// renaming one breaks them even though the code still compiles.
void SoundServiceOperations::declareOperations(Operations& ops) {
    ops.add("PlayMusic", &SoundServiceOperations::PlayMusic);
    ops.add("StopMusic", &SoundServiceOperations::StopMusic);
    ops.add("PlaySound", &SoundServiceOperations::PlaySound);
}

void SoundServiceOperations::PlayMusic(std::string res) { BKMusic::instance().PlayMusic(res); }
void SoundServiceOperations::StopMusic() { BKMusic::instance().StopMusic(); }
void SoundServiceOperations::PlaySound(std::string res) { BKMusic::instance().PlaySound(res); }

}  // namespace mc
