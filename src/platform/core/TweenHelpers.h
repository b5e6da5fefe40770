// Tween helpers for scene builders: a tween player (TweenAlpha, TweenPosition, TweenScale,
// TweenRotation, TweenColor) added to a node and set up in one call.
#pragma once
#include <string>
#include "platform/core/Node.h"
#include "platform/core/TweenPlayer.h"

namespace mc {

struct TweenSetup {
    Vec4 from{};  // alpha in x; position, scale, rotation (degrees) in xyz; colour rgba
    Vec4 to{};
    float duration = 0.3f;
    Ease ease = Ease::InOutCubic;
    float delay = 0;
    bool realTime = false;      // plays on while game time is stopped (pause screens)
    bool playOnEnable = false;  // plays each time the node is shown
    bool enabled = true;        // a disabled player waits for play()
    std::string completeOp;     // a named operation of completeTarget run at the end
    Node* completeTarget = nullptr;
};

// Adds a T set up from s to n; null for a null node.
template <class T>
T* addTween(Node* n, const TweenSetup& s) {
    if (!n) return nullptr;
    auto* t = n->addComponent<T>();
    t->spec.from = s.from;
    t->spec.to = s.to;
    t->spec.duration = s.duration;
    t->spec.ease = s.ease;
    t->spec.delay = s.delay;
    t->spec.realTime = s.realTime;
    t->playOnEnable = s.playOnEnable;
    if (!s.completeOp.empty()) {
        t->spec.completeOp = s.completeOp;
        t->spec.completeTarget = s.completeTarget;
    }
    if (!s.enabled) t->setEnabled(false);
    return t;
}

// The same unless n has a T already (a tween the scene set up itself stays): null then.
template <class T>
T* addTweenUnlessPresent(Node* n, const TweenSetup& s) {
    if (!n || n->getComponent<T>()) return nullptr;
    return addTween<T>(n, s);
}

}  // namespace mc
