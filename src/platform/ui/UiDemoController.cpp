// UiDemoController: reactions of the demo widgets.
#include "platform/ui/UiDemoController.h"
#include "platform/core/GameMath.h"
#include "platform/core/Node.h"
#include "platform/core/Tween.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/ProgressBar.h"
#include "platform/ui/ScrollStrip.h"
#include "platform/ui/Slider.h"

namespace mc {

namespace {
// Ties the demo's widgets together. awake looks up the widgets by node name and stores them in
// handles, start brings the volume display and the strip in line with the initial state, and after
// that the operations registered in declareOperations react to events. The handlers check each
// handle before using it, so a missing widget only loses its own display.
template <class T>
void bind(Node* root, Handle<T>& h, const char* name) {
    Node* n = root->findDeep(name);
    // A Node handle takes the node itself; for a component type, a missing node leaves the handle
    // null.
    if constexpr (std::is_same_v<T, Node>)
        h = n;
    else
        h = n ? n->getComponent<T>() : nullptr;
}
}  // namespace

void UiDemoController::awake() {
    Node* r = node();
    bind(r, countLabel, "countLabel");
    bind(r, volumeLabel, "volumeLabel");
    bind(r, centeredLabel, "centeredLabel");
    bind(r, shapeLabel, "shapeLabel");
    bind(r, backLabel, "backLabel");
    bind(r, fadeLabel, "fadeLabel");
    bind(r, lockedButton, "lockedButton");
    bind(r, loadBar, "loadBar");
    bind(r, ringBar, "ringBar");
    bind(r, mapScroll, "mapScroll");
    bind(r, fadePanel, "fadePanel");
}

void UiDemoController::start() {
    // Slider::awake sets its value without notifying, so the first value is pushed by hand.
    if (Node* s = node()->findDeep("volumeSlider"))
        if (Slider* sl = s->getComponent<Slider>()) OnVolume(sl->value());
    // child(0) needs at least one item; without animation the strip is in place at once.
    if (ScrollStrip* s = mapScroll.get())
        if (s->content.get() && s->content->node()->childCount() > 0)
            s->centerOn(s->content->node()->child(0), false);
}

void UiDemoController::declareOperations(Operations& ops) {
    // These names are what a UiBinding's op must match to reach the handlers.
    ops.add("OnCountClick", &UiDemoController::OnCountClick);
    ops.add("OnLockToggle", &UiDemoController::OnLockToggle);
    ops.add("OnVolume", &UiDemoController::OnVolume);
    ops.add("OnCentered", &UiDemoController::OnCentered);
    ops.add("OnShapeClick", &UiDemoController::OnShapeClick);
    ops.add("OnFade", &UiDemoController::OnFade);
    ops.add("OnBack", &UiDemoController::OnBack);
}

void UiDemoController::OnCountClick() {
    ++clicks;
    if (Label* l = countLabel.get()) l->text = "Clicks: " + std::to_string(clicks);
}

void UiDemoController::OnLockToggle(bool unlocked) {
    if (Button* b = lockedButton.get()) b->setInteractable(unlocked);
}

void UiDemoController::OnVolume(float v) {
    // Takes v as a fraction: 0.756 shows as 76, while the bars get the unrounded value.
    if (Label* l = volumeLabel.get()) l->text = "Volume: " + std::to_string(roundToInt(v * 100));
    if (ProgressBar* p = loadBar.get()) p->setValue(v);
    if (ProgressBar* p = ringBar.get()) p->setValue(v);
}

void UiDemoController::OnCentered(std::string name) {
    if (Label* l = centeredLabel.get()) l->text = "Centered: " + name;
}

void UiDemoController::OnShapeClick() {
    ++shapeClicks;
    if (Label* l = shapeLabel.get()) l->text = "Shape: " + std::to_string(shapeClicks);
}

void UiDemoController::OnFade() {
    // Flipped first, so the tween and the label both use the new state.
    faded = !faded;
    if (Node* p = fadePanel.get())
        Tween::alphaTo(p, faded ? 0.15f : 1.0f, 0.3f, Ease::OutCubic, true);
    if (Label* l = fadeLabel.get()) l->text = faded ? "Faded" : "Shown";
}

void UiDemoController::OnBack() {
    ++backs;
    if (Label* l = backLabel.get()) l->text = "Back: " + std::to_string(backs);
}

}  // namespace mc
