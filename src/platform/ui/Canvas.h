// Canvas: the root of a UI tree. Maps its children to the screen: a reference resolution scaled
// to the screen (and turned for portrait screens), a user UI scale, the safe-area inset, and a
// sort order (higher draws above and is hit first; the shell's persistent canvas uses a high one).
#pragma once
#include <vector>
#include "platform/core/Component.h"
#include "platform/ui/UiFrame.h"

namespace mc {

// Pixels cut from each screen edge (notches, rounded corners).
struct SafeAreaInsets {
    float left = 0, top = 0, right = 0, bottom = 0;
};

class Canvas : public Component {
    MC_COMPONENT(Canvas)
public:
    enum class ScaleMode : uint8_t {
        Expand,              // the reference area always fits; extra room on the long side
        MatchWidthOrHeight,  // blend of the width and height ratios by `match` (0 width, 1 height)
        ConstantPixels,      // one unit is one pixel (times the user scale)
    };

    int sortOrder = 0;
    Vec2 referenceResolution{1280, 720};
    ScaleMode scaleMode = ScaleMode::Expand;
    float match = 0.5f;
    // A landscape reference on a portrait screen (or the reverse) is turned to fit.
    bool adaptOrientation = true;
    bool useSafeArea = true;
    // Keyboard and pad navigation of menus (off for driving controls).
    bool navigation = true;

    // The UI scale setting (1 = as designed), shared by every canvas.
    static float userScale();
    static void setUserScale(float s);
    static const SafeAreaInsets& safeArea();
    static void setSafeArea(SafeAreaInsets s);

    // A canvas below another canvas is an ordinary group of its parent canvas.
    bool isRootCanvas() const;
    // The canvases that are enabled and active now, in the order they became so (the UI walks
    // these instead of searching the whole scene every frame).
    static const std::vector<Canvas*>& liveCanvases();

    ~Canvas() override;
    void onEnable() override;
    void onDisable() override;
    // Pixels per canvas unit at the current screen size.
    float scaleFactor() const;
    // The canvas rectangle (units) and its map to screen pixels.
    UiFrame rootFrame() const;
    static Vec2 screenSize();
};

}  // namespace mc
