// VehicleController sounds: engine, skid, turbo and nitro sources on child nodes, clips loaded
// by resource path (a missing clip leaves that sound out), pitch and volume from the engine.
#include <algorithm>
#include <cmath>
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/GameMath.h"
#include "platform/core/Node.h"
#include "platform/core/Resources.h"
#include "platform/physics/WheelCollider.h"
#include "platform/vehicle/VehicleController.h"

namespace mc {

AudioSource* VehicleController::makeSound(const std::string& clipPath, const char* name,
                                          bool loop) {
    if (clipPath.empty() || !Resources::exists(clipPath)) return nullptr;
    auto clip = Resources::load<AudioClip>(clipPath);
    if (!clip) return nullptr;
    Node* n = Node::create(name, node());
    auto* src = n->addComponent<AudioSource>();
    src->clip = clip;
    src->loop = loop;
    src->spatial = true;
    src->volume = 0;
    return src;
}

void VehicleController::ensureSounds() {
    if (soundsMade_) return;
    soundsMade_ = true;
    if (!engineSound) engineSound = makeSound(engineClipPath, "EngineSound", true);
    if (!skidSound) skidSound = makeSound(skidClipPath, "SkidSound", true);
    if (!turboSound) turboSound = makeSound(turboClipPath, "TurboSound", true);
    if (!nosSound) nosSound = makeSound(nosClipPath, "NosSound", true);
    if (!nosStartSound) nosStartSound = makeSound(nosStartClipPath, "NosStartSound", false);
    if (nosStartSound) nosStartSound->volume = 1;
}

void VehicleController::updateSounds() {
    float rpmFrac = clamp01(engineRPM / std::max(1.0f, maxEngineRPM));
    if (AudioSource* s = engineSound.get()) {
        s->pitch = lerpf(minEngineSoundPitch, maxEngineSoundPitch, rpmFrac);
        // The throttle the last physics step drove with: the frame's inputs are written by
        // several controls in turn and may stand at rest between them.
        s->volume =
            engineRunning ? lerpf(0.35f, 1.0f, drivenThrottle_) * maxEngineSoundVolume : 0.0f;
        if (engineRunning && !s->isPlaying()) s->play();
        if (!engineRunning && s->isPlaying()) s->stop();
    }
    if (AudioSource* s = skidSound.get()) {
        float slip = 0;
        for (auto& h : wheelColliders) {
            WheelHit hit;
            if (h && h->getGroundHit(hit)) slip = std::max(slip, skidSlipOf(hit));
        }
        float vol = speed > 5 ? clamp01((slip - driftSlipThreshold) * 2.0f) : 0.0f;
        // The ground under the rear wheels picks the clip (gravel and sand sound different).
        const std::string& want = currentSkidClip();
        if (want != skidClipNow_ && Resources::exists(want)) {
            if (auto clip = Resources::load<AudioClip>(want)) {
                bool playing = s->isPlaying();
                s->stop();
                s->clip = clip;
                if (playing) s->play();
            }
            skidClipNow_ = want;
        }
        s->volume = vol;
        s->pitch = skidAudioPitch;
        if (vol > 0.01f && !s->isPlaying()) s->play();
        if (vol <= 0.01f && s->isPlaying()) s->stop();
    }
    if (AudioSource* s = turboSound.get()) {
        s->volume = useTurbo ? turboBoost * 0.5f : 0.0f;
        s->pitch = lerpf(0.8f, 1.6f, turboBoost);
        if (s->volume > 0.01f && !s->isPlaying()) s->play();
        if (s->volume <= 0.01f && s->isPlaying()) s->stop();
    }
    if (AudioSource* s = nosSound.get()) {
        s->volume = nosBurning ? 0.8f : 0.0f;
        if (nosBurning && !s->isPlaying()) s->play();
    }
}

}  // namespace mc
