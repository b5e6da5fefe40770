// UiPointerRouter: turns this frame's pointer events into widget events. Each finger that goes
// down on a widget is captured by it (the game ignores it) and keeps its press target until it
// goes up: press down/up, drags after a small threshold (to the pressed node, or to the nearest
// ancestor that wants drags, which then cancels the click), drag end, and a click when released
// over the pressed node. A node hidden while pressed still gets its release and drag end.
// Several fingers hold several widgets at once.
#pragma once
#include <vector>
#include "platform/core/Handle.h"
#include "platform/core/Vec.h"
#include "platform/ui/UiPointerHandler.h"

namespace mc {

class Node;
class UiTree;
struct PointerEvent;

class UiPointerRouter {
public:
    float dragThreshold = 8;  // screen pixels before a press becomes a drag

    // Handles the events in order; returns true when any finger went down this frame.
    bool process(const std::vector<PointerEvent>& events, const UiTree& tree);
    void reset();
    Vec2 lastPosition() const { return lastPosition_; }
    // The node a finger holds (pressed), or nullptr.
    Node* pressedBy(int fingerId) const;

    // Event helpers shared with keyboard navigation.
    static Node* handlerNode(Node* hit);
    static bool refusesPress(const Node* n);
    static void sendPress(Node* n, bool down, const PointerData& p);
    static void sendClick(Node* n, const PointerData& p);

private:
    struct Finger {
        int id = 0;
        Handle<Node> press;  // node whose handlers got the press (may be empty: a blocking widget)
        Handle<Node> drag;   // node whose handlers get the drags
        Vec2 pressPos, lastPos;
        bool pressDelivered = false;
        bool dragging = false;
        bool clickable = true;
    };
    Finger* find(int id);
    void down(int id, Vec2 pos, const UiTree& tree);
    void move(Finger& f, Vec2 pos);
    void up(Finger& f, Vec2 pos, const UiTree& tree);
    static Node* dragNodeFrom(Node* start);

    std::vector<Finger> fingers_;
    Vec2 lastPosition_;
};

}  // namespace mc
