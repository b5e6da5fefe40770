// Sky: the scene's clock and look. It keeps the hour of the day (0..24), advancing at a set
// rate in game time (or held at a fixed hour), reports day and night, and every frame writes
// the look of its hour into RenderSettings (ambient, distance fog, sky gradient) and turns the key
// light (RenderSettings::sun, or its own `sun`) to the sun by day and to the moon by night.
#pragma once
#include "platform/core/Component.h"
#include "platform/services/SkyLook.h"

namespace mc {

class Light;

class Sky final : public Component {
    MC_COMPONENT(Sky)
public:
    float hour = 12.0f;               // hour of the day, [0, 24)
    float dayLengthMinutes = 24.0f;   // game-time minutes for a whole day; <= 0 holds the hour
    bool fixedHour = false;           // holds the hour whatever the day length
    float nightStartHour = 19.0f;     // night from this hour ...
    float nightEndHour = 6.0f;        // ... until this one (wrapping past midnight)
    bool writeRenderSettings = true;  // off: only the clock runs (menus with a look of their own)
    float fogStart = 140.0f;          // metres of clear view before the distance haze starts
    float fogEnd = 520.0f;            // full haze (a little past the free-roam far clip)
    Handle<Light> sun;                // key light to turn; when missing, RenderSettings::sun
    MC_HANDLES(sun)

    Sky() = default;
    Sky(const Sky& o);
    ~Sky() override;

    // Sets the hour (wrapped into 0..24) and applies its look at once.
    void setHour(float h);
    float getHour() const { return hour; }
    bool isNight() const { return isNightHour(hour, nightStartHour, nightEndHour); }
    bool isDay() const { return !isNight(); }
    // 0 by day, 1 by night, blended through dusk and dawn (street lights fade in with it).
    float nightFactor() const { return look_.nightFactor; }
    const SkyLook& look() const { return look_; }

    // True when h lies in [start, end), the interval wrapping past midnight when start > end.
    static bool isNightHour(float h, float start, float end);
    // The sky most recently enabled in the scene, or nullptr.
    static Sky* current();

    // Moves the clock on by seconds of game time (update does this every frame).
    void advance(float seconds);
    // Writes the current look into RenderSettings and the key light.
    void apply();

    int runOrder() const override { return -100; }  // the clock moves before scene scripts read it
    void onEnable() override;
    void onDisable() override;
    void start() override;
    void update() override;
    // "SetHour"(h): the clock setting offered to menus and scripts.
    void declareOperations(Operations& ops) override;

private:
    void unregister();
    SkyLook look_ = SkyLook::at(12.0f);
    bool registered_ = false;
};

}  // namespace mc
