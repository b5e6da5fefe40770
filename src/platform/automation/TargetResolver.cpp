// Target lookup for the automation runner.
#include "platform/automation/TargetResolver.h"
#include "platform/core/Component.h"
#include "platform/core/Node.h"

namespace mc {

namespace {
// "a/b/c": n is named c, its parent b, that one's parent a.
bool pathMatches(const Node& n, std::string_view path) {
    const Node* cur = &n;
    while (!path.empty()) {
        size_t slash = path.rfind('/');
        std::string_view seg = slash == std::string_view::npos ? path : path.substr(slash + 1);
        if (!cur || cur->name() != seg) return false;
        cur = cur->parent();
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(0, slash);
    }
    return true;
}

// "a/b/c" read loosely: n is named c, and b and a are among its ancestors in that order, so a
// script can name a panel and a widget without the layout's groups between them.
bool ancestorsMatch(const Node& n, std::string_view path) {
    size_t slash = path.rfind('/');
    std::string_view seg = slash == std::string_view::npos ? path : path.substr(slash + 1);
    if (n.name() != seg) return false;
    const Node* cur = n.parent();
    while (slash != std::string_view::npos) {
        path = path.substr(0, slash);
        slash = path.rfind('/');
        seg = slash == std::string_view::npos ? path : path.substr(slash + 1);
        while (cur && cur->name() != seg) cur = cur->parent();
        if (!cur) return false;
        cur = cur->parent();
    }
    return true;
}
}  // namespace

bool TargetResolver::matches(const Node& n, std::string_view target) {
    if (target.find('/') != std::string_view::npos) return pathMatches(n, target);
    if (n.name() == target) return true;
    return n.getComponentByTypeName(target) != nullptr;
}

Node* TargetResolver::resolve(std::string_view target) {
    while (!target.empty() && target.front() == '/') target.remove_prefix(1);
    if (target.empty()) return nullptr;
    if (Node* n = Node::findMatching([target](const Node& n) { return matches(n, target); }))
        return n;
    if (target.find('/') == std::string_view::npos) return nullptr;
    return Node::findMatching([target](const Node& n) { return ancestorsMatch(n, target); });
}

}  // namespace mc
