// GarageSettings: the settings overlay's choices (distance unit, touch controller, graphics
// level, camera view distance, audio volume), each stored at once and applied.
#pragma once

namespace mc {

class MainGarageManager;
class Button;

class GarageSettings {
public:
    explicit GarageSettings(MainGarageManager& g) : g_(g) {}
    static constexpr float kMileMultiplier = 0.621371f;

    void UseKM();
    void UseMile();
    void ActivateArrowsController();
    void ActivateSteeringController();
    void ActivateTiltController();
    void LowGraphics();
    void MediumGraphics();
    void HighGraphics();
    void SetGraphicsQuality();
    void SetCameraViewDistance(float v);
    void SetAudioVolume(float v);
    void highlightController(int type);
    void highlightGraphics(int level);
    // Puts the sliders at the stored values.
    void syncSliders();

private:
    void highlight(Button* on, Button* a, Button* b);
    void applyUnit(bool miles);
    MainGarageManager& g_;
};

}  // namespace mc
