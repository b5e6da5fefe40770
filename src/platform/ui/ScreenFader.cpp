// ScreenFader: real-time alpha tweens on a cover node, shown while not transparent.
#include "platform/ui/ScreenFader.h"
#include "platform/core/Node.h"
#include "platform/core/Operations.h"
#include "platform/core/Tween.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/FadeGroup.h"
#include "platform/ui/Image.h"

namespace mc {

// Builds an initially inactive cover image and fades it by tweening the alpha of its canvas node
// in real time. fadeIn makes the cover take the pointer and activates the node; fadeOut releases
// the pointer at once and deactivates the node when the tween completes. Both end in fadeTo, whose
// completion handler also runs the caller's callback.
ScreenFader* ScreenFader::create(const char* name, Color color, int sortOrder, Node* parent) {
    Node* n = Node::create(name, parent);
    Canvas* canvas = n->addComponent<Canvas>();
    canvas->sortOrder = sortOrder;
    canvas->navigation = false;
    FadeGroup* group = n->addComponent<FadeGroup>();
    group->alpha = 0;
    Node* cover = Node::create(std::string(name) + "Cover", n);
    Image* img = cover->addComponent<Image>();
    img->fillParent();
    img->color = color;
    img->raycastTarget = true;
    auto* f = n->addComponent<ScreenFader>();
    // Starting inactive sends the first fadeIn through the branch that resets alpha and shows the
    // node.
    n->setActive(false);
    return f;
}

void ScreenFader::declareOperations(Operations& ops) {
    ops.add("FadeIn", &ScreenFader::FadeIn);
    ops.add("FadeOut", &ScreenFader::FadeOut);
}

// In the named operations zero or a negative time means the default `seconds`; fadeIn and fadeOut
// pass their time on unchanged.
void ScreenFader::FadeIn(float fadeSeconds) { fadeIn(fadeSeconds > 0 ? fadeSeconds : seconds); }
void ScreenFader::FadeOut(float fadeSeconds) { fadeOut(fadeSeconds > 0 ? fadeSeconds : seconds); }

void ScreenFader::takePointer(bool take) {
    for (Image* img : node()->getComponentsInChildren<Image>(true)) img->raycastTarget = take;
}

void ScreenFader::fadeIn(float fadeSeconds, std::function<void()> done) {
    takePointer(true);
    // Only a hidden cover is reset to transparent. One still fading out keeps its alpha, so
    // turning back does not make it jump.
    if (!node()->activeSelf()) {
        Tween::writeChannel(node(), TweenChannel::Alpha, {0, 0, 0, 0}, false);
        node()->setActive(true);
    }
    fadeTo(1, fadeSeconds, false, std::move(done));
}

void ScreenFader::fadeOut(float fadeSeconds, std::function<void()> done) {
    if (!node()->activeSelf()) {  // nothing shown: already out
        // Drops any alpha tween left on the hidden node. The callback then runs inside this call,
        // so a caller waiting for it still continues.
        Tween::cancel(node(), TweenChannel::Alpha);
        if (done) done();
        return;
    }
    takePointer(false);  // what it covered can be pressed again while it clears
    fadeTo(0, fadeSeconds, true, std::move(done));
}

void ScreenFader::fadeTo(float alpha, float fadeSeconds, bool hideAtEnd,
                         std::function<void()> done) {
    TweenSpec s = Tween::spec(TweenChannel::Alpha, {alpha, 0, 0, 0}, fadeSeconds, Ease::Linear);
    s.realTime = true;
    // A handle instead of a raw pointer, as the node may be gone by completion; hiding is then
    // skipped but done still runs.
    Handle<Node> self(node());
    s.onComplete = [self, hideAtEnd, done = std::move(done)] {
        if (hideAtEnd)
            if (Node* n = self.get()) n->setActive(false);
        // Runs after the node is hidden, so a callback that calls fadeIn is not undone by the
        // deactivation.
        if (done) done();
    };
    Tween::start(node(), std::move(s));
}

bool ScreenFader::fading() const {
    return Tween::isRunning(const_cast<Node*>(node()), TweenChannel::Alpha);
}

float ScreenFader::opacity() const {
    // An inactive cover shows nothing, whatever alpha it still holds.
    if (!node()->activeInHierarchy()) return 0;
    return Tween::readChannel(const_cast<Node*>(node()), TweenChannel::Alpha, false).x;
}

}  // namespace mc
