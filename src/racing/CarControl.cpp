// CarControl: axes and on-screen buttons into the car's input.
#include "racing/CarControl.h"
#include <cmath>
#include "platform/core/GameMath.h"
#include "platform/core/Node.h"
#include "platform/core/Time.h"
#include "platform/input/Input.h"
#include "platform/input/InputAxes.h"
#include "racing/CarEngine.h"
#include "racing/TrackManager.h"

namespace mc {

namespace {
// Picks the input with the greater magnitude, keeping its sign: 0.3 against -1 gives -1. On a tie
// the first argument, the axis, wins.
float larger(float a, float b) { return std::fabs(b) > std::fabs(a) ? b : a; }
}  // namespace

void CarControl::awake() {
    if (!carEngine) carEngine = node()->getComponent<CarEngine>();
}

float CarControl::steeringInput() const {
    // Both buttons together cancel to 0, which leaves the axis in charge.
    const float buttons = (right_ ? 1.0f : 0.0f) - (left_ ? 1.0f : 0.0f);
    return larger(InputAxes::get("Horizontal"), buttons);
}

float CarControl::throttleInput() const {
    const float buttons = (gas_ ? 1.0f : 0.0f) - (brake_ ? 1.0f : 0.0f);
    return larger(InputAxes::get("Vertical"), buttons);
}

bool CarControl::handbrakeInput() const { return handbrake_ || InputAxes::get("Jump") > 0; }

void CarControl::ResetCar() {
    if (auto* track = node()->getComponent<TrackManager>()) track->ResetToRoute();
    // Clears the eased steering even without a TrackManager, so the old lock doesn't carry on
    // after a reset.
    steer_ = 0;
}

void CarControl::update() {
    // Read per frame, since a press lasting one frame could be missed or seen twice by physics
    // steps.
    if (Input::getKeyDown(Key::R) || Input::padButtonDown(PadButton::X)) ResetCar();
}

void CarControl::fixedUpdate() {
    CarEngine* car = carEngine.get();
    if (!car) return;
    const float want = steeringInput();
    // Back through the centre at once when the direction changes, then ease towards the input.
    if (want * steer_ < 0) steer_ = 0;
    // Limits the change per step: with a 0.02 s step it is 0.08, so centre to full lock takes
    // about a quarter of a second.
    steer_ = moveTowards(steer_, want, kSteerRate * Time::fixedDeltaTime());
    const float accel = throttleInput();
    const bool handbrake = handbrakeInput();
    // This field is what switches the tyre friction in the car's applyFriction; GetInput ignores
    // its handbrake argument.
    car->_handbrake = handbrake;
    car->GetInput(steer_, accel, accel, handbrake ? 1.0f : 0.0f);
}

void CarControl::declareOperations(Operations& ops) {
    ops.add("Gas", &CarControl::Gas);
    ops.add("Brake", &CarControl::Brake);
    ops.add("SteerLeft", &CarControl::SteerLeft);
    ops.add("SteerRight", &CarControl::SteerRight);
    ops.add("Handbrake", &CarControl::Handbrake);
    ops.add("ResetCar", &CarControl::ResetCar);
}

}  // namespace mc
