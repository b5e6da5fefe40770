// NullAudioDevice: advances the mixer with the frame time instead of a sound card's clock.
#include "platform/audio/NullAudioDevice.h"
#include "platform/audio/AudioMixer.h"

namespace mc {

void NullAudioDevice::frame(AudioMixer& mixer, float realSeconds) {
    if (!suspended_) mixer.advance(realSeconds);
}

}  // namespace mc
