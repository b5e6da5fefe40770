// RideHint: the first-ride hint over the road: the controls of the device in use (keys, pad or
// touch), until the player has ridden kRideMetres; then it fades and is not shown again on this
// profile ("FirstRideHintDone").
#pragma once
#include <string>
#include "platform/core/Component.h"
#include "platform/core/Vec.h"

namespace mc {

class Label;

class RideHint final : public Component {
    MC_COMPONENT(RideHint)
public:
    static constexpr float kRideMetres = 60;
    static constexpr float kFadeSeconds = 1.0f;
    Handle<Label> rideHint;

    enum class Device { Keyboard, Pad, Touch };
    static std::string hintFor(Device d);

    MC_HANDLES(rideHint)
    void start() override;
    void update() override;

private:
    Device device();
    bool touched_ = false;
    bool fading_ = false;
    float ridden_ = 0;
    float fadeLeft_ = kFadeSeconds;
    Vec3 last_{};
    bool haveLast_ = false;
    std::string shown_;
};

}  // namespace mc
