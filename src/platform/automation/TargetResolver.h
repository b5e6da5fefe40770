// Finds the node a script names: a node name, a slash path of names, or a component type name.
// A path names parent and child ("Panel/Box"); when no node has exactly that chain, its names may
// also be ancestors further up ("PackPanel/closeBtn" past the layout's groups). The first match that is shown (active in hierarchy) wins, else the first match; scene nodes
// come before persistent ones.
#pragma once
#include <string_view>

namespace mc {

class Node;

class TargetResolver {
public:
    static Node* resolve(std::string_view target);
    static bool matches(const Node& n, std::string_view target);
};

}  // namespace mc
