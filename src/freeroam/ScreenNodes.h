// Small show/hide and tween helpers for the interface nodes that the drive controller's parts
// reference by handle (a missing node does nothing).
#pragma once
#include <memory>
#include "platform/audio/AudioSource.h"
#include "platform/core/Node.h"
#include "platform/core/Tween.h"
#include "profile/TheManager.h"

namespace mc::screen {

inline void show(const Handle<Node>& h, bool shown) {
    if (Node* n = h.get()) n->setActive(shown);
}
inline bool shown(const Handle<Node>& h) {
    Node* n = h.get();
    return n && n->activeInHierarchy();
}
inline void alpha(const Handle<Node>& h, float a) {
    if (Node* n = h.get()) Tween::writeChannel(n, TweenChannel::Alpha, Vec4{a, 0, 0, 0}, false);
}
// Shown from alpha 0 with its alpha tween played.
inline void fadeIn(const Handle<Node>& h) {
    if (Node* n = h.get()) {
        Tween::writeChannel(n, TweenChannel::Alpha, Vec4{0, 0, 0, 0}, false);
        n->setActive(true);
        TheManager::AlphaTweener(n);
    }
}
inline void playAlpha(const Handle<Node>& h) { TheManager::AlphaTweener(h.get()); }
inline void playPosition(const Handle<Node>& h) { TheManager::PositionTweener(h.get()); }
inline void playScale(const Handle<Node>& h) { TheManager::ScaleTweener(h.get()); }
inline void localPosition(const Handle<Node>& h, Vec3 p) {
    if (Node* n = h.get()) n->transform().setLocalPosition(p);
}
inline void remove(Handle<Node>& h) {
    if (Node* n = h.get()) destroy(n);
    h.reset();
}

// Plays a clip once on `source`, made on `owner` (2D, no loop) when the scene has none.
inline void playOnce(Handle<AudioSource>& source, Node* owner, const std::shared_ptr<AudioClip>& clip) {
    if (!clip) return;
    if (!source && owner) {
        auto* s = owner->addComponent<AudioSource>();
        s->spatial = false;
        s->playOnAwake = false;
        source = s;
    }
    if (AudioSource* s = source.get()) s->playOneShot(clip);
}

}  // namespace mc::screen
