// Root lists of the scene graph.
#include "platform/core/World.h"
#include <algorithm>
#include "platform/core/Node.h"

namespace mc {

std::vector<Node*>& World::roots() {
    static std::vector<Node*>& r =
        *new std::vector<Node*>;  // never freed: assets may free nodes at exit
    return r;
}

std::vector<Node*>& World::templates() {
    static std::vector<Node*>& t = *new std::vector<Node*>;
    return t;
}

void World::addRoot(Node* n) { (n->isTemplate() ? templates() : roots()).push_back(n); }

void World::removeRoot(Node* n) {
    for (auto* list : {&roots(), &templates()}) {
        auto it = std::find(list->begin(), list->end(), n);
        if (it != list->end()) {
            list->erase(it);
            return;
        }
    }
}

}  // namespace mc
