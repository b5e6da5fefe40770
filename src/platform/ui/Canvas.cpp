// Canvas: screen scaling, orientation, safe area and the root frame of a UI tree.
#include "platform/ui/Canvas.h"
#include <algorithm>
#include <cmath>
#include "platform/core/Application.h"
#include "platform/core/LiveList.h"
#include "platform/core/Node.h"

namespace mc {

namespace {
// Turns the screen size, reference resolution, user scale and safe-area insets into the frame a UI
// tree is laid out in. rootFrame takes pixels from screenSize and pixels per unit from
// scaleFactor, then removes the insets. The user scale and insets are file-level values shared by
// every canvas, so a change shows in the next frame computed.
float gUserScale = 1;
SafeAreaInsets gSafeArea;
}  // namespace

float Canvas::userScale() { return gUserScale; }
// NaN, infinity and anything up to 0.05 reset the scale to 1 instead of being clamped.
void Canvas::setUserScale(float s) { gUserScale = (std::isfinite(s) && s > 0.05f) ? s : 1.0f; }
const SafeAreaInsets& Canvas::safeArea() { return gSafeArea; }
void Canvas::setSafeArea(SafeAreaInsets s) { gSafeArea = s; }

Vec2 Canvas::screenSize() {
    int w = Application::screenWidth(), h = Application::screenHeight();
    if (w <= 0 || h <= 0) return {1280, 720};
    return {static_cast<float>(w), static_cast<float>(h)};
}

const std::vector<Canvas*>& Canvas::liveCanvases() { return LiveList<Canvas>::all(); }
void Canvas::onEnable() { LiveList<Canvas>::add(this); }
void Canvas::onDisable() { LiveList<Canvas>::remove(this); }
// Removes the canvas even if onDisable did not run first, so the list keeps no dangling pointer.
Canvas::~Canvas() { LiveList<Canvas>::remove(this); }

bool Canvas::isRootCanvas() const {
    return !node() || !node()->parent() || !node()->parent()->getComponentInParent<Canvas>();
}

float Canvas::scaleFactor() const {
    Vec2 screen = screenSize();
    Vec2 ref = referenceResolution;
    if (ref.x <= 0 || ref.y <= 0) ref = {1280, 720};
    // A 1280x720 reference on a 1080x1920 screen becomes 720x1280, making both ratios 1.5.
    if (adaptOrientation && (ref.x > ref.y) != (screen.x > screen.y)) std::swap(ref.x, ref.y);
    float rw = screen.x / ref.x, rh = screen.y / ref.y;
    float s = 1;
    switch (scaleMode) {
        case ScaleMode::Expand:
            s = std::min(rw, rh);
            break;
        case ScaleMode::MatchWidthOrHeight: {
            float m = std::clamp(match, 0.0f, 1.0f);
            // Blending logarithms treats doubling and halving as equal opposites: ratios 2 and 0.5
            // at match 0.5 give 1, not 1.25.
            s = std::exp2(std::log2(rw) * (1 - m) + std::log2(rh) * m);
            break;
        }
        case ScaleMode::ConstantPixels:
            s = 1;
            break;
    }
    // The floor keeps the factor above zero, because rootFrame divides by it.
    return std::max(s * gUserScale, 1e-4f);
}

UiFrame Canvas::rootFrame() const {
    Vec2 screen = screenSize();
    SafeAreaInsets in = useSafeArea ? gSafeArea : SafeAreaInsets{};
    float s = scaleFactor();
    UiFrame f;
    f.canvas = this;
    f.rectMin = {0, 0};
    // Insets are in pixels, so they come off before the division into units.
    f.rectSize = {std::max(0.0f, screen.x - in.left - in.right) / s,
                  std::max(0.0f, screen.y - in.top - in.bottom) / s};
    // Canvas units have y up from the lower-left corner; screen pixels have y down.
    f.toScreen = {s, 0, 0, -s, in.left, screen.y - in.bottom};
    return f;
}

}  // namespace mc
