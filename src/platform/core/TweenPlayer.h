// TweenPlayer: a tween configured on an object (template data). play() restarts it from its
// beginning; it plays by itself when enabled if playOnEnable is set. The five channel types
// (TweenAlpha, TweenPosition, TweenScale, TweenRotation, TweenColor) only fix the channel.
#pragma once
#include "platform/core/Component.h"
#include "platform/core/Tween.h"

namespace mc {

class TweenPlayer : public Component {
public:
    TweenSpec spec;  // `from` is used as the start (fromCurrent is ignored by play())
    bool playOnEnable = false;
    // Restart from the beginning (enables the component).
    void play();
    void playReverse();
    void stop();
    bool playing() const;

    void onEnable() override;
    void onDisable() override;
    void declareOperations(Operations& ops) override;
    void visitHandles(HandleVisitor& v) override { v(spec.completeTarget); }

protected:
    explicit TweenPlayer(TweenChannel ch) {
        spec.channel = ch;
        spec.fromCurrent = false;
    }
    // A copy does not share the original's running tween.
    TweenPlayer(const TweenPlayer& o) : Component(o), spec(o.spec), playOnEnable(o.playOnEnable) {}

private:
    TweenId running_;
};

#define MC_TWEEN_PLAYER(T, CH)                 \
    class T final : public TweenPlayer {       \
        MC_COMPONENT(T)                        \
    public:                                    \
        T() : TweenPlayer(TweenChannel::CH) {} \
    };

MC_TWEEN_PLAYER(TweenAlpha, Alpha)
MC_TWEEN_PLAYER(TweenPosition, Position)
MC_TWEEN_PLAYER(TweenScale, Scale)
MC_TWEEN_PLAYER(TweenRotation, Rotation)
MC_TWEEN_PLAYER(TweenColor, Color)

}  // namespace mc
