// The fixed captions of a free-roam screen in Chinese: a table of node name and text, applied
// once when the screen is built (a button's caption is its child "Label").
#pragma once
#include <span>

namespace mc {

class Node;

class ChineseTexts {
public:
    struct Entry {
        const char* node;
        const char* zh;
    };
    // Sets the Chinese text of every named label found below `root` (no-op for a missing node).
    static void apply(Node* root, std::span<const Entry> texts);
};

}  // namespace mc
