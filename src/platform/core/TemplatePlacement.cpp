// Template placement: load, look for an earlier copy, instantiate.
#include "platform/core/TemplatePlacement.h"
#include "platform/core/Resources.h"

namespace mc {

// Places copies of cached templates in the scene, either unconditionally or after a search by name
// among the direct siblings.
Node* placeTemplate(const std::string& path, Node* parent) {
    const Node* t = Resources::loadTemplate(path);
    return t ? instantiate(t, parent) : nullptr;
}

Node* placeTemplateOnce(const std::string& path, Node* parent) {
    const Node* t = Resources::loadTemplate(path);
    if (!t) return nullptr;
    const std::vector<Node*> siblings = parent ? parent->children() : Node::roots();
    for (Node* c : siblings)
        if (c->name() == t->name()) return c;
    Node* n = instantiate(t, parent);
    // A later call compares sibling names with the template root's, so the copy must carry exactly
    // that name.
    n->setName(t->name());
    return n;
}

}  // namespace mc
