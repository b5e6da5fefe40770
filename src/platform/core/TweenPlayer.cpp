// TweenPlayer: restarts its configured tween from `from` on play(), optionally on enable.
#include "platform/core/TweenPlayer.h"

namespace mc {

namespace {
// Starts a copy of the configured spec, so swapping the ends for reverse play leaves the player's
// own settings alone. The id kept in running_ links play, stop and playing() to that one tween.
void run(TweenPlayer& p, TweenId& running, bool reverse) {
    TweenSpec s = p.spec;
    s.fromCurrent = false;
    if (reverse) std::swap(s.from, s.to);
    running = Tween::start(p.node(), std::move(s));
}
}  // namespace

void TweenPlayer::play() {
    bool wasEnabled = enabled();
    setEnabled(true);
    // Enabling a playOnEnable player already restarted it.
    if (!wasEnabled && playOnEnable && isActiveAndEnabled() && playing()) return;
    run(*this, running_, false);
}

void TweenPlayer::playReverse() {
    // With playOnEnable this may start the forward tween first; run() then replaces it on the same
    // channel.
    setEnabled(true);
    run(*this, running_, true);
}

void TweenPlayer::stop() {
    // Cancels by id, so another tween on the channel is left running.
    if (running_) Tween::cancel(running_);
    running_ = {};
}

bool TweenPlayer::playing() const { return Tween::isRunning(running_); }

void TweenPlayer::onEnable() {
    if (playOnEnable) run(*this, running_, false);
}

void TweenPlayer::onDisable() { stop(); }

void TweenPlayer::declareOperations(Operations& ops) {
    ops.add("Play", &TweenPlayer::play);
    ops.add("PlayForward", &TweenPlayer::play);
    ops.add("PlayReverse", &TweenPlayer::playReverse);
    ops.add("Stop", &TweenPlayer::stop);
}

}  // namespace mc
