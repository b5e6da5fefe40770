// UiBinding: a widget event bound to a named operation. The target is a node handle, else a
// slash path or name (looked up inside the widget's own tree first, then in the scene); with
// neither, the first node from the widget upwards that has the operation runs it.
#pragma once
#include <string>
#include "platform/core/Handle.h"
#include "platform/core/Value.h"

namespace mc {

class Node;

struct UiBinding {
    std::string op;
    std::string targetPath;
    Handle<Node> target;
    Args args;  // fixed arguments; the event's own value (if any) follows them

    bool empty() const { return op.empty(); }
    // Calls the operation; false (one log line) when the target or operation is missing.
    bool invoke(Node* from, const Args& eventArgs = {}) const;
    // The node the binding calls (nullptr when it searches upwards or the target is missing).
    Node* resolveTarget(Node* from) const;
};

}  // namespace mc
