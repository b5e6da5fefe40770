// Internal to the core runtime: component lifecycle. Creation steps (awake) and onEnable when a
// node becomes active, deferred while a batch is open (scene builders, copies); start before
// the first update; the per-phase lists ordered by (runOrder, creation serial); deferred
// destruction at the end of the frame.
#pragma once
#include <cstdint>
#include <vector>

namespace mc {

class Component;
class Node;

class Lifecycle {
public:
    // While a batch is open, creation steps wait; closing the outermost batch runs them in
    // (runOrder, creation) order.
    static void beginBatch();
    static void endBatch();

    static uint64_t nextSerial();
    static void attached(Component* c);        // a component was added to a node
    static void nodeActivated(Node* n);        // n's subtree became active in hierarchy
    static void nodeDeactivated(Node* n);      // n's subtree stopped being active
    static void enabledChanged(Component* c);  // setEnabled changed the flag
    static void componentGone(Component* c);   // from ~Component

    static void requestDestroy(Node* n);
    static void requestDestroy(Component* c);
    static bool destroyPending();
    static void flushDestroyed();     // end of frame
    static void destroyNow(Node* n);  // onDisable, onDestroy, free (scene unload)

    static bool hasPendingStarts();
    static void runPendingStarts();
    static void runFixedUpdate();
    static void runUpdate();
    static void runLateUpdate();
    static void reset();

private:
    static void activate(std::vector<Component*> list);
    static void queueOrRun(std::vector<Component*> list);
    static void destroyComponentNow(Component* c);
    static void runPhase(int phase);
};

}  // namespace mc
