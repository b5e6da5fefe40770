// WheelEffects: smoke, sound and the skid trail of one wheel.
#include "racing/WheelEffects.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Node.h"
#include "platform/physics/WheelCollider.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/SkidMarks.h"

namespace mc {

// Unset handles are filled at start, the wheel from this node and the trail from the scene. Each
// EmitTyreSmoke call passes the previous mark's index back to the trail layer so marks join up,
// until EndSkidTrail resets the index to -1.
void WheelEffects::start() {
    if (!skidTrail) skidTrail = Node::findObjectOfType<SkidMarks>();
    if (!wheel) wheel = node()->getComponent<WheelCollider>();
}

void WheelEffects::EmitTyreSmoke() {
    WheelCollider* w = wheel.get();
    WheelHit hit;
    const bool grounded = w && w->getGroundHit(hit);
    if (ParticleSystem* smoke = skidSmoke.get()) {
        // Without ground contact there is no point to emit at, and no mark is laid.
        if (grounded)
            smoke->emitAt(hit.point, 1);
        else
            smoke->emit(1);
    }
    SkidMarks* trail = skidTrail.get();
    if (grounded && trail) lastMark_ = trail->addSkidMark(hit.point, hit.normal, 1.0f, lastMark_);
}

void WheelEffects::PlayAudio() {
    // Callers can repeat this while the wheel slips without restarting the sound.
    if (AudioSource* s = skidSound.get(); s && !s->isPlaying()) s->play();
}

void WheelEffects::StopAudio() {
    if (AudioSource* s = skidSound.get()) s->stop();
}

void WheelEffects::EndSkidTrail() { lastMark_ = -1; }

bool WheelEffects::PlayingAudio() const {
    const AudioSource* s = skidSound.get();
    return s && s->isPlaying();
}

}  // namespace mc
