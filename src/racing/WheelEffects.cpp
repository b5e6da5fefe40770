// WheelEffects: smoke, sound and the skid trail of one wheel.
#include "racing/WheelEffects.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Node.h"
#include "platform/physics/WheelCollider.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/SkidMarks.h"

namespace mc {

void WheelEffects::start() {
    if (!skidTrail) skidTrail = Node::findObjectOfType<SkidMarks>();
    if (!wheel) wheel = node()->getComponent<WheelCollider>();
}

void WheelEffects::EmitTyreSmoke() {
    if (ParticleSystem* smoke = skidSmoke.get()) {
        if (WheelCollider* w = wheel.get()) {
            WheelHit hit;
            if (w->getGroundHit(hit)) smoke->node()->transform().setPosition(hit.point);
        }
        smoke->emit(1);
    }
    WheelCollider* w = wheel.get();
    SkidMarks* trail = skidTrail.get();
    WheelHit hit;
    if (w && trail && w->getGroundHit(hit))
        lastMark_ = trail->addSkidMark(hit.point, hit.normal, 1.0f, lastMark_);
}

void WheelEffects::PlayAudio() {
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
