// PauseScreen: pause and resume, the pause screen's tabs, sound, graphics and units, quitting, the
// faders and the scene exits.
#include "freeroam/PauseScreen.h"
#include <string>
#include "freeroam/GamePlayManager.h"
#include "freeroam/MenuController.h"
#include "platform/audio/AudioService.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Application.h"
#include "platform/core/GameMath.h"
#include "platform/core/Node.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Time.h"
#include "platform/core/Tween.h"
#include "platform/render/BlurEffect.h"
#include "platform/render/Camera.h"
#include "platform/render/QualitySettings.h"
#include "platform/render/Texture.h"
#include "platform/services/Sky.h"
#include "platform/store/Prefs.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/Slider.h"
#include "platform/vehicle/VehicleController.h"
#include "platform/vehicle/VehicleSettings.h"
#include "profile/SceneLoaderManager.h"
#include "profile/TheManager.h"
#include "shell/LanguageManager.h"
#include "shell/MsgPanel.h"
#include "shell/UIManager.h"

namespace mc {

namespace {
// Stops play behind a still picture of the world, restores it, and handles the settings, quitting
// and scene changes offered meanwhile. PauseGame halts the clock, the vehicle and the sounds, then
// starts a coroutine that draws the world into a texture and turns the camera off; PlayGame
// reverses this through DisableBlur. Both sides share freezeFrameCo and the world camera, so a
// running freeze must be cancelled before the camera is handed back. Settings are stored in Prefs
// and applied at once, and exits wait in real time because the clock may be stopped.
constexpr float kMilesPerKilometre = 0.621371f;

// The shell's in-game panel rides along in free roam; the pause screen goes over the whole view.
void showShellGamePanel(bool shown) {
    if (BasePanel* panel = UIManager::Instance().livePanel("GamePanel"))
        panel->node()->setActive(shown);
}

void playAlpha(const Handle<Node>& n) {
    if (Node* node = n.get()) TheManager::AlphaTweener(node);
}
void setMusicMuted(const Handle<AudioSource>& music, bool muted) {
    if (AudioSource* s = music.get()) s->mute = muted;
}
}  // namespace

// Lists every Handle member of the class; a newly added one belongs here too, or the visitor will
// not reach it.
void PauseScreen::visitHandles(HandleVisitor& v) {
    v.all(gamePlayParent, pauseParent, pauseGeneralParent, pauseSettingsParent,
          pauseGeneralActivatedSprite, pauseSettingsActivatedSprite, topBarParent,
          renderTexturePanel, renderedTextureObject, faderpanel, sceneLoadFade, fader, faderEvent,
          flashEventContinue, eventTriggerParent, musicAudioSource, constantBlurEffect,
          arrowSensitivitySlider, steeringWheelSensitivitySlider, tiltSensitivitySlider,
          controllerTypeLabel, gearShiftingLabel, volumeSlider, graphicsLevelLabel,
          distanceUnitLabel, quitConfirmParent, eventOverlay);
}

// The volume is applied even when there is no world camera. An effect already on the camera is
// reused as it stands, and only a newly added one is switched off here.
void PauseScreen::attachBlur() {
    applyStoredVolume();
    Camera* cam = TheManager::mainGamePlayCam.get();
    if (!cam) return;
    constantBlurEffect = cam->node()->getComponent<BlurEffect>();
    if (!constantBlurEffect) {
        BlurEffect* blur = cam->node()->addComponent<BlurEffect>();
        blur->setEnabled(false);
        constantBlurEffect = blur;
    }
}

// ---- pause and resume --------------------------------------------------------------------------

void PauseScreen::PauseGame() {
    MenuController& m = owner();
    if (GamePlayManager* g = m.gpm.get())
        if (Sky* sky = g->skyClock.get()) TheManager::theGameHour = sky->getHour();
    if (VehicleController* vc = m.drvController.get()) vc->setEnabled(false);
    if (Node* bar = topBarParent.get()) {
        // Alpha goes to 0 before the bar becomes active, so it is not shown at its earlier opacity
        // ahead of the tween.
        Tween::writeChannel(bar, TweenChannel::Alpha, Vec4{0, 0, 0, 0}, false);
        bar->setActive(true);
        TheManager::AlphaTweener(bar);
    }
    paused = true;
    showShellGamePanel(false);
    EnableCarSounds(false);
    show(gamePlayParent, false);
    if (Canvas* c = eventOverlay.get()) c->setEnabled(false);
    show(pauseParent, true);
    playAlpha(pauseParent);
    // From here on, waits in scaled time stand still. The freeze below counts frames instead, so
    // it still completes.
    Time::setTimeScale(0);
    m.totals.SaveCurrentValues();
    show(eventTriggerParent, false);
    // The blur is switched on before the freeze starts, because the picture kept on screen is
    // drawn by this camera and has to include it.
    if (BlurEffect* blur = constantBlurEffect.get()) {
        blur->blurSize = 5;
        blur->setEnabled(true);
    }
    startFreezeFrame();
    setMusicMuted(musicAudioSource, true);
}

// Cancels a run still in progress, so two runs never redirect and disable the camera against each
// other.
void PauseScreen::startFreezeFrame() {
    MenuController& m = owner();
    if (freezeFrameCo) m.stopCoroutine(freezeFrameCo);
    freezeFrameCo = m.startCoroutine(freezeFrame());
}

// Works across frames: after one frame the camera is pointed at the texture, during the next it
// draws the world there, and only then is it disabled. Disabling it earlier would leave the
// texture without a picture of this moment.
Coroutine PauseScreen::freezeFrame() {
    co_await next_frame();
    const int w = Application::screenWidth(), h = Application::screenHeight();
    // One screen-sized target per scene visit; a new one only when the screen size changed.
    if (!gameplayRenderTexture || gameplayRenderTexture->width() != w ||
        gameplayRenderTexture->height() != h) {
        gameplayRenderTexture = std::make_shared<Texture>(w, h);
        gameplayRenderTexture->renderTarget = true;
        gameplayRenderTexture->repeat = false;
        gameplayRenderTexture->mipmaps = false;
    }
    Camera* cam = TheManager::mainGamePlayCam.get();
    // Camera and picture share the same texture, so what the camera draws next is what the panel
    // shows.
    if (cam) cam->targetTexture = gameplayRenderTexture;
    if (Image* picture = renderedTextureObject.get()) {
        picture->setTexture(gameplayRenderTexture);
        picture->node()->setActive(true);
    }
    show(renderTexturePanel, true);
    co_await next_frame();
    // The camera is looked up again because it may have gone away during the wait.
    if (Camera* c = TheManager::mainGamePlayCam.get()) c->setEnabled(false);
    // The finished run clears its own handle, so later callers do not try to stop it.
    freezeFrameCo = {};
}

void PauseScreen::PlayGame() {
    MenuController& m = owner();
    if (VehicleController* vc = m.drvController.get()) vc->setEnabled(true);
    // A resume can come before the freeze has finished; left running, its last step would turn the
    // world camera off during play.
    if (freezeFrameCo) m.stopCoroutine(freezeFrameCo);
    freezeFrameCo = {};
    show(topBarParent, false);
    Time::setTimeScale(1);
    show(pauseParent, false);
    show(gamePlayParent, true);
    if (Canvas* c = eventOverlay.get()) c->setEnabled(true);
    EnableCarSounds(true);
    m.totals.UpdateDriveKM();
    m.controls.ResetCarInputs();
    DisableBlur();
    paused = false;
    if (Node* carNode = TheManager::carObject.get()) carNode->setActive(true);
    m.cameras.UseTPSCamera();
    show(quitConfirmParent, false);
    showShellGamePanel(true);
    setMusicMuted(musicAudioSource, false);
}

// Also ends a freeze that was started without PauseGame. It does not touch the clock or the paused
// flag, so those remain the caller's job.
void PauseScreen::DisableBlur() {
    if (freezeFrameCo) owner().stopCoroutine(freezeFrameCo);
    freezeFrameCo = {};
    if (Camera* cam = TheManager::mainGamePlayCam.get()) {
        // Without a target texture the camera draws to the screen again. The texture itself stays
        // in gameplayRenderTexture for the next freeze.
        cam->targetTexture.reset();
        cam->setEnabled(true);
    }
    show(renderTexturePanel, false);
    if (BlurEffect* blur = constantBlurEffect.get()) blur->setEnabled(false);
}

void PauseScreen::EnableCarSounds(bool enabledSources) {
    TheManager::EnableCarSounds(enabledSources);
}

// ---- pause screen tabs -------------------------------------------------------------------------

void PauseScreen::OpenPauseSettings() {
    show(pauseSettingsParent, true);
    show(pauseSettingsActivatedSprite, true);
    show(pauseGeneralParent, false);
    show(pauseGeneralActivatedSprite, false);
    refreshSettingsTab();
}

void PauseScreen::OpenPauseGeneral() {
    show(pauseGeneralParent, true);
    show(pauseGeneralActivatedSprite, true);
    show(pauseSettingsParent, false);
    show(pauseSettingsActivatedSprite, false);
}

// Rereads everything from its source instead of keeping copies, so it can be called after any
// change. Control values are stored under the player's name, whereas the volume has one key for
// all players.
void PauseScreen::refreshSettingsTab() {
    const std::string& p = TheManager::currentPlayerName;
    auto setSlider = [](const Handle<Slider>& s, float v) {
        if (Slider* slider = s.get()) slider->setValue(v, false);
    };
    setSlider(arrowSensitivitySlider, Prefs::getFloat(p + "ArrowSensitivity"));
    setSlider(steeringWheelSensitivitySlider, Prefs::getFloat(p + "SteeringWheelSensitivity"));
    setSlider(tiltSensitivitySlider, Prefs::getFloat(p + "TiltSensitivity"));
    if (Label* l = controllerTypeLabel.get()) {
        switch (Prefs::getInt(p + "CurrentControllerType")) {
            case 1:
                l->setText(LanguageManager::pick("方向盘", "Steering wheel"));
                break;
            case 2:
                l->setText(LanguageManager::pick("重力感应", "Tilt"));
                break;
            // Any stored value other than 1 or 2 is shown as arrows.
            default:
                l->setText(LanguageManager::pick("方向键", "Arrows"));
                break;
        }
    }
    if (Slider* s = volumeSlider.get()) s->setValue(Prefs::getFloat("AudioVolume", 1.0f), false);
    if (Label* l = graphicsLevelLabel.get()) {
        const int level = QualitySettings::level();
        // The level and the render scale it draws the 3D view at ("Medium 80%").
        const std::string name = level == 0   ? LanguageManager::pick("低", "Low")
                                 : level == 1 ? LanguageManager::pick("中", "Medium")
                                              : LanguageManager::pick("高", "High");
        // Rounded because a scale held as a binary fraction can land just under a whole percent,
        // and cutting it off would show one less.
        const int percent = roundToInt(QualitySettings::resolutionScaleOf(level) * 100.0f);
        l->setText(name + " " + std::to_string(percent) + "%");
    }
    // The exact comparison holds because setDistanceUnit stores precisely 1.0f for kilometres; any
    // other multiplier reads as miles.
    if (Label* l = distanceUnitLabel.get())
        l->setText(TheManager::mileMultiplier == 1.0f ? LanguageManager::pick("公里", "Kilometres")
                                                      : LanguageManager::pick("英里", "Miles"));
    if (Label* l = gearShiftingLabel.get())
        l->setText(VehicleSettings::instance().useAutomaticGear
                       ? LanguageManager::pick("自动挡", "Automatic")
                       : LanguageManager::pick("手动挡", "Manual"));
}

// ---- sound, graphics, units -------------------------------------------------------------------

void PauseScreen::applyStoredVolume() {
    // A missing key means full volume, and a stored value outside 0 to 1 is clamped before use.
    AudioService::setMasterVolume(clamp01(Prefs::getFloat("AudioVolume", 1.0f)));
}

// Stores first, since applyStoredVolume reads the value back from Prefs. An input of 1.3 is stored
// as 1.
void PauseScreen::VolumeChanged(float value) {
    Prefs::setFloat("AudioVolume", clamp01(value));
    applyStoredVolume();
}

void PauseScreen::setGraphicsLevel(int level) {
    Prefs::setInt("CurrentGraphicsLevel", level);
    // The level must be set before the refresh, which takes its label from QualitySettings and not
    // from Prefs.
    QualitySettings::setLevel(level);
    refreshSettingsTab();
}

void PauseScreen::LowGraphics() { setGraphicsLevel(0); }
void PauseScreen::MediumGraphics() { setGraphicsLevel(1); }
void PauseScreen::HighGraphics() { setGraphicsLevel(2); }

// The multiplier is held by TheManager, the menu controller and the vehicle, and all three change
// together so they do not disagree. Saved distances remain in kilometres: 10 km is 10 at a
// multiplier of 1 and about 6.21 in miles.
void PauseScreen::setDistanceUnit(bool miles) {
    Prefs::setString("DistanceUnit", miles ? "Mile" : "KM");
    TheManager::mileMultiplier = miles ? kMilesPerKilometre : 1.0f;
    TheManager::currentDistanceUnit = miles ? "MI" : "KM";
    owner().mileMultiplier = TheManager::mileMultiplier;
    if (VehicleController* vc = owner().drvController.get())
        vc->distanceUnitMultiplier = TheManager::mileMultiplier;
    refreshSettingsTab();
}

void PauseScreen::UseKM() { setDistanceUnit(false); }
void PauseScreen::UseMile() { setDistanceUnit(true); }

// ---- quitting ----------------------------------------------------------------------------------

void PauseScreen::QuitButton() {
    if (Node* box = quitConfirmParent.get()) {
        box->setActive(true);
    } else {
        QuitGame();  // no confirmation box in this layout
    }
}

void PauseScreen::CancelQuit() { show(quitConfirmParent, false); }

// Closes one thing per call, a visible message before the quit box. False means neither was open,
// so the caller can give the back key another use.
bool PauseScreen::backOut() {
    UIManager& ui = UIManager::Instance();
    if (BasePanel* message = ui.livePanel(MsgPanel::kTypeName);
        message && message->node()->activeInHierarchy()) {
        ui.HidePanel<MsgPanel>();
        return true;
    }
    if (!shownSelf(quitConfirmParent)) return false;
    CancelQuit();
    return true;
}

void PauseScreen::QuitGame() {
    show(quitConfirmParent, false);
    // The visit has to be written to Prefs before the flush, and the flush has to come before the
    // game ends.
    owner().saveVisit();
    Prefs::flush();
    Application::quit(0);
}

// ---- faders and exits --------------------------------------------------------------------------

void PauseScreen::DestroyFader() {
    if (Node* f = fader.get()) destroy(f);
    show(faderpanel, false);
}

void PauseScreen::DisableFaderPanel() {
    show(faderpanel, false);
    show(faderEvent, false);
    show(flashEventContinue, false);
}

void PauseScreen::BackToGarageButton() { owner().startCoroutine(exitTo("MainGarage")); }

void PauseScreen::RestartGameButton() {
    owner().startCoroutine(exitTo(SceneManager::activeScene()));
}

// The name is taken by value because the coroutine outlives the call that starts it; a reference
// to the caller's temporary string would dangle after the wait.
Coroutine PauseScreen::exitTo(std::string sceneName) {
    show(faderpanel, true);
    show(sceneLoadFade, true);
    playAlpha(sceneLoadFade);
    // At a time scale of 0 a scaled wait would never end, so leaving from the pause screen needs
    // real time.
    co_await real_seconds(0.3f);
    // The destination is recorded before the load, because the scene loaded below is the
    // intermediate "SceneLoader" and not the destination itself. A restart takes the same route
    // with the active scene's name.
    SceneLoaderManager::sceneNameToLoad = sceneName;
    // Leaving from the pause screen must not carry a stopped clock into the next scene.
    Time::setTimeScale(1);
    SceneManager::load("SceneLoader");
}

}  // namespace mc
