// UiBinding: resolving the target node of a bound operation and calling it.
#include "platform/ui/UiBinding.h"
#include "platform/core/Log.h"
#include "platform/core/Node.h"

namespace mc {

// Turns a stored operation name into a call on a node. invoke puts the fixed arguments before the
// event's own, then calls the node from resolveTarget or, with no target set, climbs from the
// widget through its parents until one accepts.
Node* UiBinding::resolveTarget(Node* from) const {
    if (Node* n = target.get()) return n;
    if (targetPath.empty()) return nullptr;
    if (from) {
        Node* root = from->root();
        if (Node* n = root->find(targetPath)) return n;
        // Only a bare name is searched for with findDeep; a slash path is not.
        if (targetPath.find('/') == std::string::npos)
            if (Node* n = root->findDeep(targetPath)) return n;
    }
    if (Node* n = Node::findByPath(targetPath)) return n;
    return Node::findByName(targetPath);
}

bool UiBinding::invoke(Node* from, const Args& eventArgs) const {
    if (op.empty()) return false;
    Args all = args;
    all.insert(all.end(), eventArgs.begin(), eventArgs.end());
    // A set target that can't be found ends in failure; it doesn't fall back to climbing.
    if (target.get() || !targetPath.empty()) {
        Node* n = resolveTarget(from);
        if (!n) {
            Log::missing("UI binding target \"" + targetPath + "\" for " + op);
            return false;
        }
        if (n->call(op, all)) return true;
        Log::missing("operation " + op + " on " + n->name());
        return false;
    }
    for (Node* n = from; n; n = n->parent())
        if (n->call(op, all)) return true;
    Log::missing("operation " + op + " above " + (from ? from->name() : std::string("?")));
    return false;
}

}  // namespace mc
