// GarageSettings: units, controller type, graphics level, view distance and audio volume.
#include "garage/GarageSettings.h"
#include "garage/MainGarageManager.h"
#include "platform/audio/AudioService.h"
#include "platform/core/GameMath.h"
#include "platform/core/Node.h"
#include "platform/render/AmbientOcclusion.h"
#include "platform/render/QualitySettings.h"
#include "platform/store/Prefs.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/Slider.h"
#include "profile/TheManager.h"

namespace mc {

// Applies the player's choices on the settings page and stores them at once, so there is no
// separate save step. A choice is written to Prefs, its button is coloured as the active one of
// its group, and the effect is passed on to the manager, the quality settings or the audio
// service. syncSliders works the other way and brings the stored values back to the sliders.
void GarageSettings::highlight(Button* on, Button* a, Button* b) {
    if (on) on->setDefaultColor(g_.activeButtonColor);
    if (a) a->setDefaultColor(g_.deactiveButtonColor);
    if (b) b->setDefaultColor(g_.deactiveButtonColor);
}

void GarageSettings::applyUnit(bool miles) {
    // Distances are multiplied by this factor when shown, so kilometres use 1 and 100 km reads as
    // 62 miles. Both copies have to be set before the labels are refreshed at the end.
    g_.mileMultiplier = miles ? kMileMultiplier : 1.0f;
    TheManager::mileMultiplier = g_.mileMultiplier;
    highlight(miles ? g_.mileButton.get() : g_.kmButton.get(),
              miles ? g_.kmButton.get() : g_.mileButton.get(), nullptr);
    // The stored word is "Mile", while the labels use "MI"; code that reads the setting back must
    // compare with the stored form.
    Prefs::setString("DistanceUnit", miles ? "Mile" : "KM");
    TheManager::currentDistanceUnit = miles ? "MI" : "KM";
    for (auto& l : g_.KMLabels) MainGarageManager::setText(l, miles ? "MI" : "KM");
    for (auto& l : g_.KMHLabels) MainGarageManager::setText(l, miles ? "MPH" : "KMH");
    g_.UpdateMainLabels();
    g_.UpdateKMLabels();
}

void GarageSettings::UseKM() { applyUnit(false); }
void GarageSettings::UseMile() { applyUnit(true); }

void GarageSettings::highlightController(int type) {
    Button* b[3] = {g_.arrowsActivateButton.get(), g_.steeringactivateButton.get(),
                    g_.tiltActivateButton.get()};
    // The range check guards the array access below. For type 1 the active button is b[1] and the
    // modulo picks b[2] and b[0] as the inactive ones.
    if (type < 0 || type > 2) return;
    highlight(b[type], b[(type + 1) % 3], b[(type + 2) % 3]);
}

void GarageSettings::highlightGraphics(int level) {
    Button* b[3] = {g_.lowGraphicsButton.get(), g_.mediumGraphicsButton.get(),
                    g_.highGraphicsButton.get()};
    if (level < 0 || level > 2) return;
    highlight(b[level], b[(level + 1) % 3], b[(level + 2) % 3]);
}

void GarageSettings::ActivateArrowsController() {
    // The stored number is also the index into the button array of highlightController, so the
    // order arrows, steering, tilt must stay the same in both.
    Prefs::setInt("CurrentControllerType", 0);
    highlightController(0);
}
void GarageSettings::ActivateSteeringController() {
    Prefs::setInt("CurrentControllerType", 1);
    highlightController(1);
}
void GarageSettings::ActivateTiltController() {
    Prefs::setInt("CurrentControllerType", 2);
    highlightController(2);
}

void GarageSettings::LowGraphics() {
    // Stored first, because SetGraphicsQuality takes no argument and reads the level back from
    // Prefs.
    Prefs::setInt("CurrentGraphicsLevel", 0);
    highlightGraphics(0);
    SetGraphicsQuality();
}
void GarageSettings::MediumGraphics() {
    Prefs::setInt("CurrentGraphicsLevel", 1);
    highlightGraphics(1);
    SetGraphicsQuality();
}
void GarageSettings::HighGraphics() {
    Prefs::setInt("CurrentGraphicsLevel", 2);
    highlightGraphics(2);
    SetGraphicsQuality();
}

void GarageSettings::SetGraphicsQuality() {
    const int level = Prefs::getInt("CurrentGraphicsLevel");
    // The level's shadows, ambient occlusion, resolution scale, particle and light limits.
    QualitySettings::setLevel(level);
    // Low and medium switch ambient occlusion off on the camera; on high this step leaves the
    // component as it is.
    if (level <= 1)
        if (Node* cam = g_.myCamera.get())
            if (AmbientOcclusion* ao = cam->getComponent<AmbientOcclusion>()) ao->setEnabled(false);
}

void GarageSettings::SetCameraViewDistance(float v) {
    // Maps a slider position from 0 to 1 onto a multiplier from 0.9 to 1.15; the middle gives
    // 1.025. syncSliders holds the inverse, so the two numbers must change in both places.
    Prefs::setFloat("CarViewDistanceMultiplier", v * 0.25f + 0.9f);
}

void GarageSettings::SetAudioVolume(float v) {
    // Clamped before it is stored, so the saved volume stays between 0 and 1. A value of 0.456 is
    // shown as 46.
    const float volume = clamp01(v);
    Prefs::setFloat("AudioVolume", volume);
    AudioService::setMasterVolume(volume);
    MainGarageManager::setText(g_.audioVolumePercentage,
                               "% " + std::to_string(roundToInt(volume * 100)));
}

void GarageSettings::syncSliders() {
    // A missing volume is full volume.
    const float volume = Prefs::hasKey("AudioVolume") ? Prefs::getFloat("AudioVolume") : 1.0f;
    AudioService::setMasterVolume(volume);
    if (Slider* s = g_.audioVolumeSlider.get()) s->setValue(volume, false);
    MainGarageManager::setText(g_.audioVolumePercentage,
                               "% " + std::to_string(roundToInt(volume * 100)));
    // With nothing stored the multiplier is 1, which puts the slider at (1 - 0.9) / 0.25 = 0.4.
    // The clamp keeps the slider in range if the stored value lies outside 0.9 to 1.15.
    float view = Prefs::hasKey("CarViewDistanceMultiplier")
                     ? Prefs::getFloat("CarViewDistanceMultiplier")
                     : 1.0f;
    if (Slider* s = g_.cameraViewDistanceSlider.get())
        s->setValue(clamp01((view - 0.9f) / 0.25f), false);
}

}  // namespace mc
