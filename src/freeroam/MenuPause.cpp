/*
 * Ties a toggle to game time and master volume. On waking, the component subscribes to the toggle;
 * each change passes through OnMenuStatusChange, which compares it with `paused` and lets only a
 * real change reach MenuOn or MenuOff. The two saved values belong to the pause in progress.
 */
#include "freeroam/MenuPause.h"
#include "platform/audio/AudioListener.h"
#include "platform/core/Log.h"
#include "platform/core/Node.h"
#include "platform/core/Time.h"
#include "platform/render/Texture.h"
#include "platform/ui/Image.h"
#include "platform/ui/Toggle.h"

namespace mc {

void MenuPause::declareOperations(Operations& ops) {
    ops.add("MenuOn", &MenuPause::MenuOn);
    ops.add("MenuOff", &MenuPause::MenuOff);
    ops.add("OnMenuStatusChange", &MenuPause::OnMenuStatusChange);
}

void MenuPause::awake() {
    menuToggle = node()->getComponent<Toggle>();
    if (Toggle* t = menuToggle.get()) t->addChangeListener([this](bool on) { OnMenuStatusChange(on); });
}

void MenuPause::start() {
    image = node()->getComponent<Image>();
    Image* img = image.get();
    const auto& tex = img ? img->resolvedTexture() : nullptr;
    bool readable = false;
    if (tex) {
        if (tex->width() > 0 && tex->height() > 0 && !tex->pixels().empty())
            readable = true;
        else
            Log::info("MenuPause: the picture's texture has no pixels to read");
    }
    // Only the hit area depends on the pixels; the listener was added in awake, so the toggle
    // works without them. Past this check `img` is not null, because the texture came from it.
    if (!readable) {
        Log::info("This script need an Image with a readbale Texture2D to work.");
        return;
    }
    // Only the opaque part of the picture takes hits.
    img->hitAlphaThreshold = kHitAlpha;
}

void MenuPause::MenuOn() {
    timeScaleRef = Time::timeScale();
    Time::setTimeScale(0);
    volumeRef = AudioListener::volume();
    AudioListener::setVolume(0);
    paused = true;
}

void MenuPause::MenuOff() {
    Time::setTimeScale(timeScaleRef);
    AudioListener::setVolume(volumeRef);
    paused = false;
}

// Repeated events must not get through: a second "on" would save the zeros MenuOn had just set,
// and MenuOff would then restore a stopped, silent game.
void MenuPause::OnMenuStatusChange(bool on) {
    if (on && !paused) MenuOn();
    else if (!on && paused) MenuOff();
}

void MenuPause::onDestroy() {
    // The scene ends while paused: the next scene gets time and sound back.
    if (paused) MenuOff();
}

}  // namespace mc
