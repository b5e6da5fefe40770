// MiscEffects: the free-roam particle effects built as templates: the explosion of a TNT
// volume and the smoke of a crashed engine.
#pragma once

namespace mc {

class Node;

class MiscEffects {
public:
    static constexpr const char* kTntEffect = "Misc/TntEffect";
    static constexpr const char* kEngineCrashedSmoke = "Misc/EngineCrashedSmoke";
    static constexpr float kTntEffectLifetime = 4.0f;  // seconds until the effect removes itself

    // Fireball, smoke and spark bursts, a flash of light that fades out, the explosion sound;
    // the object removes itself after kTntEffectLifetime.
    static Node* tntEffect();
    // A steady plume of dark smoke from the engine, placed as a child of the car.
    static Node* engineCrashedSmoke();
};

}  // namespace mc
