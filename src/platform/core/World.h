// Internal to the core runtime: the lists of scene roots (persistent ones included, in creation
// order) and of template roots.
#pragma once
#include <vector>

namespace mc {

class Node;

class World {
public:
    static std::vector<Node*>& roots();      // scene and persistent roots
    static std::vector<Node*>& templates();  // template roots
    static void addRoot(Node* n);
    static void removeRoot(Node* n);  // from either list
};

}  // namespace mc
