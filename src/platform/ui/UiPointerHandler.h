// UiPointerHandler: the pointer events a component on a widget's node receives from the UI
// service: press (down true/false), click, drag and drag end. Game controls (pedals, steering
// wheel) derive from Component and from this interface.
#pragma once
#include "platform/core/Vec.h"

namespace mc {

struct PointerData {
    int fingerId = 0;    // the mouse is finger 0; keyboard/pad presses use -1
    Vec2 position;       // screen pixels, origin top-left
    Vec2 pressPosition;  // where this finger went down
    Vec2 delta;          // movement since the previous event of this finger
    bool fromNavigation = false;
};

class UiPointerHandler {
public:
    virtual ~UiPointerHandler() = default;
    virtual void onUiPress(bool /*down*/, const PointerData&) {}
    virtual void onUiClick(const PointerData&) {}
    virtual void onUiDrag(const PointerData&) {}
    virtual void onUiDragEnd(const PointerData&) {}
    // True: drags of a finger pressed on this node come here. False: they go to the nearest
    // ancestor that wants them (a scroll strip), and the press no longer ends in a click.
    virtual bool wantsUiDrag() const { return true; }
};

}  // namespace mc
