// UiNavigator: keyboard and gamepad control of menus. Arrows / d-pad move the focus to the
// nearest interactable widget in that direction (inside the topmost navigation scope or canvas),
// Enter / pad A presses the focused widget, Esc / pad B runs the back action: the newest
// registered back handler, else the back button of the topmost canvas. The focus is marked with
// an outline while the keyboard or pad is in use.
#pragma once
#include <functional>
#include <vector>
#include "platform/core/Color.h"
#include "platform/core/Handle.h"
#include "platform/core/Vec.h"

namespace mc {

class Node;
class UiTree;

class UiNavigator {
public:
    Color focusColor{1.0f, 0.85f, 0.2f, 1};
    float focusWidth = 3;  // pixels

    // Reads this frame's keys and pad buttons. pointerUsed hides the focus mark.
    void process(const UiTree& tree, bool pointerUsed);
    void drawFocus() const;

    // Back handlers: the newest runs on Esc / pad B instead of any back button.
    int pushBackHandler(std::function<void()> fn);
    void removeBackHandler(int id);
    // Runs the back action now (as Esc does); false when nothing took it.
    bool back(const UiTree& tree);

    void setFocus(Node* n, bool visible = true);
    Node* focused() const;
    bool focusVisible() const;
    void reset();

private:
    struct Candidate {
        Node* node;
        Vec2 centre;
    };
    void gather(const UiTree& tree);
    void move(Vec2 dir);
    void press();

    Handle<Node> focus_;
    bool visible_ = false;
    std::vector<Candidate> candidates_;
    Node* scope_ = nullptr;
    std::vector<std::pair<int, std::function<void()>>> backHandlers_;
    int nextId_ = 1;
};

}  // namespace mc
