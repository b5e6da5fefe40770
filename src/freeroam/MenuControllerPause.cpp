// MenuController: pause and resume over a frozen, blurred frame; the pause screen's tabs; the
// faders; the two scene exits through the scene loader.
#include <string>
#include "freeroam/GamePlayManager.h"
#include "freeroam/MenuController.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Application.h"
#include "platform/core/Node.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Time.h"
#include "platform/core/Tween.h"
#include "platform/render/BlurEffect.h"
#include "platform/render/Camera.h"
#include "platform/render/Texture.h"
#include "platform/services/Sky.h"
#include "platform/store/Prefs.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/Slider.h"
#include "platform/vehicle/VehicleController.h"
#include "platform/vehicle/VehicleSettings.h"
#include "profile/SceneLoaderManager.h"
#include "profile/TheManager.h"
#include "shell/LanguageManager.h"

namespace mc {

namespace {
// An empty handle makes this a no-op, so the pause and resume sequences can list their panels
// without checking each one.
void setShown(const Handle<Node>& n, bool shown) {
    if (Node* node = n.get()) node->setActive(shown);
}
void playAlpha(const Handle<Node>& n) {
    if (Node* node = n.get()) TheManager::AlphaTweener(node);
}
void setMusicMuted(const Handle<AudioSource>& music, bool muted) {
    if (AudioSource* s = music.get()) s->mute = muted;
}
}  // namespace

// ---- pause and resume --------------------------------------------------------------------------

void MenuController::PauseGame() {
    // The sky's hour is copied to TheManager::theGameHour on every pause; without a manager or a
    // sky clock the old hour stays.
    if (GamePlayManager* g = gpm.get())
        if (Sky* sky = g->skyClock.get()) TheManager::theGameHour = sky->getHour();
    if (VehicleController* vc = drvController.get()) vc->setEnabled(false);
    if (Node* bar = topBarParent.get()) {
        // The alpha goes to 0 before the bar is activated, so that it cannot show at its old
        // opacity before the fade begins.
        Tween::writeChannel(bar, TweenChannel::Alpha, Vec4{0, 0, 0, 0}, false);
        bar->setActive(true);
        TheManager::AlphaTweener(bar);
    }
    paused = true;
    EnableCarSounds(false);
    setShown(gamePlayParent, false);
    setShown(pauseParent, true);
    playAlpha(pauseParent);
    // With the clock at zero, freezeFrame still advances because it waits for frames, and exitTo
    // because it waits in real seconds. A scaled wait started from the pause screen would not end
    // until the clock runs again.
    Time::setTimeScale(0);
    SaveCurrentValues();
    setShown(eventTriggerParent, false);
    if (BlurEffect* blur = constantBlurEffect.get()) {
        blur->blurSize = 5;
        blur->setEnabled(true);
    }
    // A freeze left over from an earlier pause is stopped first, so that two of them never
    // redirect and disable the same camera in turn.
    if (freezeFrameCo) stopCoroutine(freezeFrameCo);
    freezeFrameCo = startCoroutine(freezeFrame());
    setMusicMuted(musicAudioSource, true);
}

// Turns the live view into a still picture in two waits: the camera is pointed at a texture, given
// one frame to draw into it, and then disabled, which leaves the last drawn frame on the panel.
Coroutine MenuController::freezeFrame() {
    // One frame passes with the gameplay panels hidden and the blur enabled before the camera is
    // redirected.
    co_await next_frame();
    const int w = Application::screenWidth(), h = Application::screenHeight();
    // One screen-sized target per scene visit; a new one only when the screen size changed.
    if (!gameplayRenderTexture || gameplayRenderTexture->width() != w ||
        gameplayRenderTexture->height() != h) {
        // Pausing twice at 1920 by 1080 uses the same texture, while a change to 1280 by 720 fails
        // the width test and replaces it. The member keeps the texture after DisableBlur has
        // dropped the camera's reference, which is what makes the reuse possible.
        gameplayRenderTexture = std::make_shared<Texture>(w, h);
        gameplayRenderTexture->renderTarget = true;
        gameplayRenderTexture->repeat = false;
        gameplayRenderTexture->mipmaps = false;
    }
    Camera* cam = TheManager::mainGamePlayCam.get();
    if (cam) cam->targetTexture = gameplayRenderTexture;
    if (Image* picture = renderedTextureObject.get()) picture->setTexture(gameplayRenderTexture);
    setShown(renderTexturePanel, true);
    co_await next_frame();
    // The camera is looked up again because it may have gone during the wait. Disabling it any
    // earlier would leave the texture without the frame it is meant to hold.
    if (Camera* c = TheManager::mainGamePlayCam.get()) c->setEnabled(false);
    // An empty handle tells PauseGame, PlayGame and DisableBlur that there is no freeze left to
    // stop.
    freezeFrameCo = {};
}

void MenuController::PlayGame() {
    if (VehicleController* vc = drvController.get()) vc->setEnabled(true);
    // A quick resume can come between the two waits of freezeFrame. If it kept running, its last
    // step would disable the camera after play had resumed.
    if (freezeFrameCo) stopCoroutine(freezeFrameCo);
    freezeFrameCo = {};
    setShown(topBarParent, false);
    Time::setTimeScale(1);
    setShown(pauseParent, false);
    setShown(gamePlayParent, true);
    EnableCarSounds(true);
    UpdateDriveKM();
    // Inputs held when the pause began are put to rest, so the car does not resume with a stale
    // throttle or steering value.
    ResetCarInputs();
    // This turns the gameplay camera back on and must come before the view is chosen below.
    DisableBlur();
    paused = false;
    if (Node* car = TheManager::carObject.get()) car->setActive(true);
    // Back to the chase view, or to the inside or hood view chosen on the settings tab.
    const int chosen = currentCameraModeNumber;
    // The chosen number was copied beforehand and is written back after the view calls, so it
    // survives whatever they do to it. With 2 the chase view is set, then the hood view, and 2 is
    // stored again; a value other than 1 or 2 stays with the chase view.
    UseTPSCamera();
    if (chosen == 1 || chosen == 2) {
        if (chosen == 1)
            UseInsideCamera();
        else
            UseHoodCamera();
        currentCameraModeNumber = chosen;
    }
    setMusicMuted(musicAudioSource, false);
}

void MenuController::DisableBlur() {
    // The stop is repeated here so that DisableBlur also works when it is called without PlayGame;
    // a pending freeze would otherwise disable the camera enabled below.
    if (freezeFrameCo) stopCoroutine(freezeFrameCo);
    freezeFrameCo = {};
    if (Camera* cam = TheManager::mainGamePlayCam.get()) {
        // Without a target texture the camera draws to the screen again.
        cam->targetTexture.reset();
        cam->setEnabled(true);
    }
    setShown(renderTexturePanel, false);
    if (BlurEffect* blur = constantBlurEffect.get()) blur->setEnabled(false);
}

// ---- pause screen tabs -------------------------------------------------------------------------

void MenuController::OpenPauseSettings() {
    setShown(pauseSettingsParent, true);
    setShown(pauseSettingsActivatedSprite, true);
    setShown(pauseGeneralParent, false);
    setShown(pauseGeneralActivatedSprite, false);
    // The tab is filled from the stored values each time it opens, so it needs no copy of its own
    // to keep in step.
    refreshSettingsTab();
}

void MenuController::OpenPauseGeneral() {
    setShown(pauseGeneralParent, true);
    setShown(pauseGeneralActivatedSprite, true);
    setShown(pauseSettingsParent, false);
    setShown(pauseSettingsActivatedSprite, false);
}

void MenuController::refreshSettingsTab() {
    const std::string& p = TheManager::currentPlayerName;
    auto setSlider = [](const Handle<Slider>& s, float v) {
        if (Slider* slider = s.get()) slider->setValue(v, false);
    };
    setSlider(arrowSensitivitySlider, Prefs::getFloat(p + "ArrowSensitivity"));
    setSlider(steeringWheelSensitivitySlider, Prefs::getFloat(p + "SteeringWheelSensitivity"));
    setSlider(tiltSensitivitySlider, Prefs::getFloat(p + "TiltSensitivity"));
    if (Label* l = controllerTypeLabel.get()) {
        // Values other than 1 and 2 show the arrows, the same fallback that applyStoredControls
        // uses when it picks the control set.
        switch (Prefs::getInt(p + "CurrentControllerType")) {
            case 1:
                l->setText(LanguageManager::pick("方向盘", "Steering wheel"));
                break;
            case 2:
                l->setText(LanguageManager::pick("重力感应", "Tilt"));
                break;
            default:
                l->setText(LanguageManager::pick("方向键", "Arrows"));
                break;
        }
    }
    if (Label* l = gearShiftingLabel.get())
        l->setText(VehicleSettings::instance().useAutomaticGear
                       ? LanguageManager::pick("自动挡", "Automatic")
                       : LanguageManager::pick("手动挡", "Manual"));
}

// ---- faders and exits --------------------------------------------------------------------------

void MenuController::DestroyFader() {
    if (Node* f = fader.get()) destroy(f);
    setShown(faderpanel, false);
}

void MenuController::DisableFaderPanel() {
    // Unlike DestroyFader, this hides the objects and keeps them for later use.
    setShown(faderpanel, false);
    setShown(faderEvent, false);
    setShown(flashEventContinue, false);
}

void MenuController::BackToGarageButton() { startCoroutine(exitTo("MainGarage")); }

void MenuController::RestartGameButton() { startCoroutine(exitTo(SceneManager::activeScene())); }

// The name is taken by value because the coroutine outlives its caller's temporary string; a
// reference would dangle after the wait.
Coroutine MenuController::exitTo(std::string sceneName) {
    setShown(faderpanel, true);
    setShown(sceneLoadFade, true);
    playAlpha(sceneLoadFade);
    // The wait runs in real time because the pause screen leaves the time scale at 0.
    co_await real_seconds(0.3f);
    // The target is stored before the loader scene is requested, so it is already in place when
    // that scene starts.
    SceneLoaderManager::sceneNameToLoad = sceneName;
    // Leaving from the pause screen must not carry a stopped clock into the next scene.
    Time::setTimeScale(1);
    SceneManager::load("SceneLoader");
}

}  // namespace mc
