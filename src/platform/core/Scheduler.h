// Internal to the core runtime: running timed sequences (coroutines) and delayed calls, each
// owned by a component (or by the engine for delayed destruction).
#pragma once
#include <functional>
#include "platform/core/Coroutine.h"

namespace mc {

class Component;

class Scheduler {
public:
    static CoroutineHandle start(Component* owner, Coroutine c);
    static void stop(Component* owner, CoroutineHandle h);
    static bool running(CoroutineHandle h);
    static void invoke(Component* owner, std::function<void()> fn, float delay, bool realTime);
    // Stops every sequence and delayed call of the owner (no completions run).
    static void stopOwner(Component* owner);
    static void stopCoroutines(Component* owner);
    static void cancelInvokes(Component* owner);

    static void runTimed();       // frame phase "timed sequences": waits and delayed calls
    static void runEndOfFrame();  // end_of_frame waits
    static size_t activeCount();
    static void reset();
};

}  // namespace mc
