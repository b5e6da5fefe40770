// The CoreTest scene and its probe component.
#include "platform/automation/CoreTestScene.h"
#include "platform/core/Log.h"
#include "platform/core/Node.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Time.h"
#include "platform/core/Tween.h"
#include "platform/input/Input.h"
#include "platform/physics/Rigidbody.h"

namespace mc {

// The log line marks the moment the scene's probe has started.
void CoreTestProbe::start() { Log::info("CoreTest ready"); }

// A click is a press and a later release, both inside rect. The press is kept in pressedInside_,
// so the two may arrive in different updates.
void CoreTestProbe::update() {
    for (const PointerEvent& e : Input::pointerEvents()) {
        if (e.type == PointerEvent::Down) pressedInside_ = rect.contains(e.position);
        if (e.type == PointerEvent::Up && pressedInside_ && rect.contains(e.position)) {
            // Cleared before the interactable test, so a release on a disabled probe uses up the
            // press without counting.
            pressedInside_ = false;
            if (interactable) ++clicks;
        }
    }
}

bool CoreTestProbe::readText(std::string& t) const {
    t = "clicks " + std::to_string(clicks);
    return true;
}

void CoreTestProbe::declareOperations(Operations& ops) {
    ops.add("ToggleBox", &CoreTestProbe::toggleBox);
    ops.add("MoveMover", &CoreTestProbe::moveMover);
    ops.add("Pause", &CoreTestProbe::pause);
    ops.add("SetInteractable", &CoreTestProbe::setInteractable);
    ops.add("Reload", &CoreTestProbe::reload);
}

// Flips the node's own flag, not its state in the hierarchy; without a Box nothing happens.
void CoreTestProbe::toggleBox() {
    if (Node* box = node()->find("Box")) box->setActive(!box->activeSelf());
}

// Only x is chosen by the caller: MoveMover with 4 heads for (4, 0, 0) in half a second.
void CoreTestProbe::moveMover(float x) {
    if (Node* m = Node::findByName("Mover")) Tween::moveTo(m, {x, 0, 0}, 0.5f, Ease::Linear);
}

void CoreTestProbe::reload() { SceneManager::load("CoreTest"); }

// Resuming sets the scale to 1, whatever it was before the pause.
void CoreTestProbe::pause(bool paused) { Time::setTimeScale(paused ? 0.0f : 1.0f); }

void CoreTestHandOver::start() { SceneManager::load("CoreTest"); }

void registerCoreTestScene() {
    SceneManager::registerScene("CoreTestHandOver", [] {
        Node::create("HandOver")->addComponent<CoreTestHandOver>();
    });
    SceneManager::registerScene("CoreTest", [] {
        Node* panel = Node::create("Panel");
        panel->addComponent<CoreTestProbe>();
        // The inner call runs first and returns Box as the parent for Lid, giving Panel/Box/Lid.
        // toggleBox() searches from Panel, so Box has to stay below it.
        Node::create("Lid", Node::create("Box", panel));
        Node::create("Mover");
        Node::create("Spot")->transform().setPosition({3, 2, -5});
        // A floating body facing +x, for the move step.
        Node* ball = Node::create("Ball");
        ball->transform().setRotation(Quat::euler(0, 90, 0));
        ball->addComponent<Rigidbody>()->setUseGravity(false);
    });
}

}  // namespace mc
