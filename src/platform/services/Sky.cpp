// Sky: the day clock, the day and night flags and the look written into the render settings.
#include "platform/services/Sky.h"
#include <algorithm>
#include <cmath>
#include <vector>
#include "platform/core/Node.h"
#include "platform/core/Quat.h"
#include "platform/core/Time.h"
#include "platform/render/Light.h"
#include "platform/render/RenderSettings.h"

namespace mc {

namespace {
// Skies in the order they were enabled, the latest last. The list holds plain pointers, so a sky
// has to take itself out before it is destroyed.
std::vector<Sky*>& skies() {
    static std::vector<Sky*> list;
    return list;
}
}  // namespace

// registered_ is deliberately not copied: the copy is not in the list until its own onEnable puts
// it there.
Sky::Sky(const Sky& o)
    : Component(o),
      hour(o.hour),
      dayLengthMinutes(o.dayLengthMinutes),
      fixedHour(o.fixedHour),
      nightStartHour(o.nightStartHour),
      nightEndHour(o.nightEndHour),
      writeRenderSettings(o.writeRenderSettings),
      fogStart(o.fogStart),
      fogEnd(o.fogEnd),
      sun(o.sun),
      look_(o.look_) {}

Sky::~Sky() { unregister(); }

void Sky::setHour(float h) {
    hour = wrapHour(h);
    look_ = SkyLook::at(hour);
    apply();
}

bool Sky::isNightHour(float h, float start, float end) {
    h = wrapHour(h);
    start = wrapHour(start);
    end = wrapHour(end);
    // Equal bounds mean no night at all. Since 24 wraps to 0, a night set from 0 to 24 also ends
    // up here.
    if (start == end) return false;
    // With a night from 19 to 6, hour 23 passes the first test of the wrapped case, hour 3 the
    // second, and hour 6 is already day.
    return start < end ? (h >= start && h < end) : (h >= start || h < end);
}

Sky* Sky::current() {
    auto& l = skies();
    for (auto it = l.rbegin(); it != l.rend(); ++it)
        if ((*it)->isActiveAndEnabled()) return *it;
    return nullptr;
}

void Sky::advance(float seconds) {
    // Written as !(x > 0) so that a NaN stops the clock as well as zero and negative values.
    if (fixedHour || !(dayLengthMinutes > 0) || !(seconds > 0)) return;
    // At the default 24 minutes a day lasts 1440 seconds, so 60 seconds move the clock by one
    // hour.
    hour = wrapHour(hour + seconds * 24.0f / (dayLengthMinutes * 60.0f));
}

void Sky::apply() {
    if (!writeRenderSettings) return;
    RenderSettings::ambientLight = look_.ambient;
    RenderSettings::fogColor = look_.fog;
    // Distance haze: clear streets nearby, the far end of the view fading into the sky.
    RenderSettings::fog = true;
    RenderSettings::fogStartDistance = fogStart;
    RenderSettings::fogEndDistance = fogEnd;
    RenderSettings::skyTop = look_.skyTop;
    RenderSettings::skyHorizon = look_.skyHorizon;
    RenderSettings::skyGround = look_.skyGround;
    Light* light = sun.get();
    // The sky's own light wins. It is also published as RenderSettings::sun, but only when that is
    // empty, so a light set there earlier is kept.
    if (!light)
        light = RenderSettings::sun.get();
    else if (!RenderSettings::sun)
        RenderSettings::sun = light;
    if (!light || !light->node()) return;
    light->color = look_.lightColor;
    light->intensity = look_.lightIntensity;
    // A directional light shines along its forward axis, away from the sun.
    const Vec3 up = std::fabs(look_.toLight.y) > 0.99f ? Vec3::forward() : Vec3::up();
    // When the light is almost straight overhead, `up` is the forward axis instead, because a look
    // rotation needs an up vector that is not parallel to its direction.
    light->transform().setRotation(Quat::lookRotation(-look_.toLight, up));
}

void Sky::onEnable() {
    // Removing any earlier entry first prevents duplicates and moves a re-enabled sky to the end,
    // where current() looks first.
    unregister();
    skies().push_back(this);
    registered_ = true;
}

void Sky::onDisable() { unregister(); }

void Sky::unregister() {
    if (!registered_) return;
    auto& l = skies();
    l.erase(std::remove(l.begin(), l.end(), this), l.end());
    registered_ = false;
}

void Sky::start() { setHour(hour); }

void Sky::update() {
    advance(Time::deltaTime());
    // Recomputed even when the clock is held, so a value written straight into the public `hour`
    // still shows.
    look_ = SkyLook::at(hour);
    apply();
}

void Sky::declareOperations(Operations& ops) { ops.add("SetHour", &Sky::setHour); }

}  // namespace mc
