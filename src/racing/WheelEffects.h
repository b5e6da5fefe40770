// WheelEffects: the tyre effects of one race-car wheel: smoke, the skid sound and the skid
// trail laid on the ground while the wheel slips.
#pragma once
#include "platform/core/Component.h"

namespace mc {

class AudioSource;
class ParticleSystem;
class SkidMarks;
class WheelCollider;

class WheelEffects final : public Component {
    MC_COMPONENT(WheelEffects)
public:
    Handle<ParticleSystem> skidSmoke;
    Handle<AudioSource> skidSound;
    Handle<WheelCollider> wheel;  // where the trail touches the ground
    Handle<SkidMarks> skidTrail;  // the scene's shared trail layer (found when unset)

    // Tyre smoke; also lays (or continues) the skid trail at the wheel's contact.
    void EmitTyreSmoke();
    void PlayAudio();
    void StopAudio();
    // Ends the current trail; the marks it left fade out and are removed.
    void EndSkidTrail();
    bool PlayingAudio() const;
    bool skidding() const { return lastMark_ >= 0; }

    MC_HANDLES(skidSmoke, skidSound, wheel, skidTrail)
    void start() override;

private:
    int lastMark_ = -1;
};

}  // namespace mc
