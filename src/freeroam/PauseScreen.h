// PauseScreen: pause and resume over a frozen, blurred frame of the world; the pause screen's tabs
// (the settings tab shows the stored control values, volume, graphics level and distance unit);
// the faders; the two scene exits through the scene loader; quitting the game after a
// confirmation, with the visit saved.
#pragma once
#include <memory>
#include <string>
#include "freeroam/MenuPart.h"
#include "platform/core/Coroutine.h"

namespace mc {

class Canvas;

class AudioSource;
class BlurEffect;
class HandleVisitor;
class Image;
class Label;
class Slider;
class Texture;

class PauseScreen final : public MenuPart {
public:
    bool paused = false;
    CoroutineHandle freezeFrameCo;
    std::shared_ptr<Texture>
        gameplayRenderTexture;  // frozen background (reused while the size holds)

    Handle<Node> gamePlayParent;
    Handle<Node> pauseParent;
    Handle<Node> pauseGeneralParent;
    Handle<Node> pauseSettingsParent;
    Handle<Node> pauseGeneralActivatedSprite;
    Handle<Node> pauseSettingsActivatedSprite;
    Handle<Node> topBarParent;
    Handle<Node> renderTexturePanel;
    Handle<Image> renderedTextureObject;
    Handle<Node> faderpanel;
    Handle<Node> sceneLoadFade;
    Handle<Node> fader;  // the start fader, removed by DestroyFader
    Handle<Node> faderEvent;
    Handle<Node> flashEventContinue;
    Handle<Node> eventTriggerParent;
    Handle<AudioSource> musicAudioSource;
    Handle<BlurEffect> constantBlurEffect;
    // Settings tab of the pause screen (shows the stored values when it opens).
    Handle<Slider> arrowSensitivitySlider;
    Handle<Slider> steeringWheelSensitivitySlider;
    Handle<Slider> tiltSensitivitySlider;
    Handle<Label> controllerTypeLabel;
    Handle<Label> gearShiftingLabel;
    Handle<Slider> volumeSlider;
    Handle<Label> graphicsLevelLabel;
    Handle<Label> distanceUnitLabel;
    Handle<Node> quitConfirmParent;  // "Quit the game?" with its two buttons
    Handle<Canvas> eventOverlay;     // the event HUD's canvas, not drawn behind the pause screen

    void visitHandles(HandleVisitor& v);
    // The pause background's blur on the world camera, off until a pause.
    void attachBlur();
    // The stored volume applied to every sound.
    static void applyStoredVolume();
    void refreshSettingsTab();
    // Freezes the world behind a menu: the camera's next frame stays on screen (bet, market).
    void startFreezeFrame();
    // Closes the quit confirmation when it is open (the back key's first use); true if it did.
    bool backOut();

    // ---- Operations ----
    void PauseGame();
    void PlayGame();
    void OpenPauseSettings();
    void OpenPauseGeneral();
    void EnableCarSounds(bool enabledSources);
    void BackToGarageButton();
    void RestartGameButton();
    void DisableBlur();
    void DestroyFader();
    void DisableFaderPanel();
    void QuitButton();  // asks for a confirmation
    void QuitGame();    // confirmed: the visit is saved and the game ends
    void CancelQuit();
    void VolumeChanged(float value);  // 0..1, stored as "AudioVolume"
    void LowGraphics();
    void MediumGraphics();
    void HighGraphics();
    void UseKM();
    void UseMile();

private:
    void setGraphicsLevel(int level);
    void setDistanceUnit(bool miles);
    Coroutine freezeFrame();
    Coroutine exitTo(std::string sceneName);
};

}  // namespace mc
