// GaragePrompts: look-around page, messages, rating prompt and the permission windows.
#include "garage/GaragePrompts.h"
#include "garage/GarageNavigation.h"
#include "garage/MainGarageManager.h"
#include "platform/core/Application.h"
#include "platform/core/GameMath.h"
#include "platform/core/Node.h"
#include "platform/store/Prefs.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Tween.h"
#include "platform/core/TweenPlayer.h"
#include "platform/render/BlurEffect.h"
#include "platform/ui/Label.h"
#include "profile/TheManager.h"

namespace mc {

namespace {
using G = MainGarageManager;
}

// Moves the garage between its main page and the look-around page, and raises the message,
// warning, rating, follow and permission windows. The work is done by showing or hiding nodes held
// by the garage manager and starting tweens on them; no state is kept here beyond the reference to
// that manager. BackFromLook undoes what LookButton sets, so a change to one usually needs its
// counterpart in the other. The rating and follow windows step from panel to panel through swap.
// The permission path starts at AskPermission and ends either in a reload of the garage scene or
// in the permission window.
void GaragePrompts::fadeMainButtons(float from, float to) {
    Node* m = g_.mainButtonsParent.get();
    if (!m) return;
    if (TweenAlpha* a = m->getComponent<TweenAlpha>()) {
        a->spec.from = {from, 0, 0, 0};
        a->spec.to = {to, 0, 0, 0};
    }
    TheManager::AlphaTweener(m);
}

void GaragePrompts::LookButton() {
    // The new-career notice goes first, otherwise it would stay on top of the look-around page.
    DisableCareerCreatedParent();
    G::show(g_.cameraAroundButton, true);
    g_.currentMenu = "LookCar";
    g_.SetActiveAllButtons(false);
    // The buttons slide to -300 while they fade out over the same move; BackFromLook slides them
    // back to 0, so that is their resting height.
    GarageNavigation::slideY(g_.mainButtonsPivot.get(), -300, 0.5f);
    fadeMainButtons(1, 0);
    G::show(g_.lookMenuParent, true);
    G::show(g_.selectCarParent, false);
    G::show(g_.performanceBarsParent, false);
    G::show(g_.topLeftButtonsParent, false);
    if (Node* p = g_.cameraAnimPivot.get())
        Tween::moveTo(p, {0, 0.1f, -4.5f}, 1, Ease::InOutCubic, false);
}

void GaragePrompts::BackFromLook() {
    // The way back from the look-around page: the main buttons return and the camera with them.
    G::show(g_.cameraAroundButton, false);
    G::show(g_.lookMenuParent, false);
    g_.currentMenu = "Garage";
    g_.SetActiveAllButtons(true);
    GarageNavigation::slideY(g_.mainButtonsPivot.get(), 0, 0.5f);
    fadeMainButtons(0, 1);
    G::show(g_.selectCarParent, true);
    G::show(g_.performanceBarsParent, true);
    G::show(g_.carsMenuParent, true);
    G::show(g_.topLeftButtonsParent, true);
    if (Node* p = g_.cameraAnimPivot.get())
        Tween::moveTo(p, g_.camAnimStartPosition, 1, Ease::InOutCubic, false);
    g_.navigation.resetOrbit();
}

void GaragePrompts::OpenMessage(const std::string& message) {
    G::setText(g_.messageLabel, message);
    // Shrunk to a hundredth before the parent is shown, so the box does not appear at full size
    // before ScaleTweener starts on it.
    if (Node* p = g_.messagePivot.get()) p->transform().setLocalScale({0.01f, 0.01f, 0.01f});
    if (Node* m = g_.messageParent.get()) {
        // CloseMessage leaves this node faded to 0, so the alpha is put back to 1 here; without it
        // a second message would open invisible.
        Tween::writeChannel(m, TweenChannel::Alpha, {1, 0, 0, 0}, false);
        m->setActive(true);
    }
    if (Node* p = g_.messagePivot.get()) TheManager::ScaleTweener(p);
}

void GaragePrompts::MainWarning(const std::string& warningMessage) {
    G::show(g_.mainWarningParent, true);
    G::setText(g_.mainWarningLabel, warningMessage);
    if (Node* w = g_.mainWarningParent.get()) TheManager::ScaleTweener(w);
}

void GaragePrompts::CloseMessage() {
    // Fades out; the fade's end hides it (DisableMessage).
    if (Node* m = g_.messageParent.get()) {
        if (TweenAlpha* a = m->getComponent<TweenAlpha>()) {
            a->spec.from = {1, 0, 0, 0};
            a->spec.to = {0, 0, 0, 0};
            // The tween finds its end action by name on the manager's node, so this string has to
            // keep matching the operation that leads to DisableMessage.
            a->spec.completeOp = "DisableMessage";
            a->spec.completeTarget = g_.node();
        }
        TheManager::AlphaTweener(m);
    }
}

void GaragePrompts::DisableMessage() { G::show(g_.messageParent, false); }

void GaragePrompts::CloseCareerCreatedParent() {
    // Closing the notice by hand leads on to the welcome message, while DisableCareerCreatedParent
    // hides it without a word.
    OpenMessage(
        "  This is your test car to help you start driving. Complete the available challenges "
        "and drive to the Car Shop to buy your first car. Good luck!");
    G::show(g_.newCareerCreatedParent, false);
}

void GaragePrompts::DisableCareerCreatedParent() { G::show(g_.newCareerCreatedParent, false); }

void GaragePrompts::swap(Node* in, Node* out) {
    if (in) {
        // The alpha is zeroed before the node becomes active, so the incoming panel does not show
        // at full strength before its fade. The outgoing panel is hidden at once, with no fade,
        // and a null on either side skips that half.
        Tween::writeChannel(in, TweenChannel::Alpha, {0, 0, 0, 0}, false);
        TheManager::AlphaTweener(in);
        in->setActive(true);
        TheManager::PositionTweener(in);
    }
    if (out) out->setActive(false);
}

void GaragePrompts::OpenRatingPrompt() {
    G::popIn(g_.askForEnyingParent.get());
    if (Node* p = g_.askForEnyingPivot.get()) TheManager::PositionTweener(p);
    if (BlurEffect* b = g_.blurEffect.get()) {
        b->blurSize = 0;
        b->setEnabled(true);
    }
}

// The rating panels form a chain: the question leads to this panel, ReviewButton goes on to the
// follow panel and FollowFromWindow to the thanks. NotEnyingButton branches off to a panel of its
// own.
void GaragePrompts::EnyingButton() { swap(g_.enyingPivot.get(), g_.askForEnyingPivot.get()); }
void GaragePrompts::NotEnyingButton() { swap(g_.notEnyingPivot.get(), g_.askForEnyingPivot.get()); }
void GaragePrompts::ReviewButton() { swap(g_.enyingFollowPivot.get(), g_.enyingPivot.get()); }
void GaragePrompts::FollowFromWindow() {
    swap(g_.thanksForEnyingPivot.get(), g_.enyingFollowPivot.get());
}
void GaragePrompts::AskForFollowing() {
    G::popIn(g_.askForFollowingParent.get());
    if (Node* p = g_.askForFollowingPivot.get()) TheManager::PositionTweener(p);
}
void GaragePrompts::FollowFromWindowAsk() {
    swap(g_.thanksForFollowingPivot.get(), g_.askForFollowingPivot.get());
}
void GaragePrompts::DisableEnyingAsk() {
    if (BlurEffect* b = g_.blurEffect.get()) b->setEnabled(false);
    G::show(g_.askForEnyingParent, false);
}
void GaragePrompts::DisableFollowAsk() {
    if (BlurEffect* b = g_.blurEffect.get()) b->setEnabled(false);
    G::show(g_.askForFollowingParent, false);
}

// True on desktops and false on mobile platforms, so AskPermission takes the refused path on
// mobile.
bool GaragePrompts::CheckPermissions() { return !Application::isMobile(); }

void GaragePrompts::AskPermission(int askTime) {
    // Desktops have no runtime permissions: the request is granted at once.
    if (CheckPermissions())
        PermissionGranted();
    else
        PermissionDenied(askTime);
}

void GaragePrompts::PermissionDenied(int askedTime) {
    // The refusal is counted before askedTime is looked at, so a value other than 0 or 1 still
    // counts although it opens no window. The saturating add holds the counter at its limit
    // instead of wrapping.
    Prefs::setInt("DeniedPermission", saturatingAdd(Prefs::getInt("DeniedPermission"), 1));
    if (askedTime == 1) {
        G::show(g_.permissionAskParent, false);
        G::show(g_.permissionDeniedParent, true);
    } else if (askedTime == 0) {
        G::show(g_.permissionAskParent, true);
        G::show(g_.permissionDeniedParent, false);
    } else {
        return;
    }
    G::show(g_.permissionRequiredWindowParent, true);
}

void GaragePrompts::PermissionGranted() { g_.startCoroutine(PermissionGrantedCoroutine()); }

Coroutine GaragePrompts::PermissionGrantedCoroutine() {
    G::show(g_.thanksForPermissionParent, true);
    G::show(g_.permissionRequiredWindowParent, false);
    G::show(g_.permissionDeniedParent, false);
    G::show(g_.permissionAskParent, false);
    // The thanks stays alone for 0.2 s, then the fader gets 0.5 s to cover the screen, so the
    // scene is reloaded 0.7 s after the grant. The load comes last because it replaces the nodes
    // used above.
    co_await seconds(0.2f);
    G::show(g_.restartSceneFirstFader, true);
    co_await seconds(0.5f);
    SceneManager::load("MainGarage");
}

}  // namespace mc
