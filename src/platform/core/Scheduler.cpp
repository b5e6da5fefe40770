// Timed sequences: each entry is a chain of coroutine frames (a nested co_await pushes a child);
// the deepest frame's wait decides when the chain resumes. Delayed calls are plain timers.
#include "platform/core/Scheduler.h"
#include <algorithm>
#include <memory>
#include <vector>
#include "platform/core/Component.h"
#include "platform/core/Log.h"
#include "platform/core/Node.h"
#include "platform/core/Time.h"

namespace mc {

namespace {
// Runs coroutine chains and delayed calls from two lists in one shared State. start runs a
// sequence at once up to its first wait; await_suspend notes what it waits for, and runTimed or
// runEndOfFrame resumes it once that holds. Cancelling marks entries dead, and compact erases them
// when no pass is walking the lists, which depth tells. Sequences sit behind unique_ptr so that
// references to them survive the list growing while they run; timers lie in the vector itself and
// can move.
struct Sequence {
    uint64_t id = 0;
    Component* owner = nullptr;
    Coroutine::Handle current;
    bool running = false;
    bool dead = false;
};

struct Timer {
    Component* owner = nullptr;
    std::function<void()> fn;
    double wakeAt = 0;
    bool realTime = false;
    bool dead = false;
};

struct State {
    std::vector<std::unique_ptr<Sequence>> seqs;
    std::vector<Timer> timers;
    uint64_t nextId = 0;
    int depth = 0;  // > 0 while a pass walks the lists
};
State& st() {
    static State& s = *new State;  // lives for the program (assets may free nodes at exit)
    return s;
}

void destroyChain(Sequence& s) {
    Coroutine::Handle h = s.current;
    s.current = {};
    while (h) {
        // The parent link lives in the frame's promise, so it is read before the frame is freed;
        // frames go from the innermost outwards.
        Coroutine::Handle parent = h.promise().parent;
        h.destroy();
        h = parent;
    }
    s.dead = true;
}

// Resumes the chain until it waits again or ends; nested sequences start at once and their
// parent continues as soon as they end.
void resume(Sequence& s) {
    s.running = true;
    bool finished = false;
    for (;;) {
        Coroutine::Handle h = s.current;
        h.resume();
        if (s.dead) break;  // stopped from inside
        auto& p = h.promise();
        if (p.done) {
            Coroutine::Handle parent = p.parent;
            // An error in a nested sequence ends the whole chain: the parent is not resumed and
            // cannot catch it.
            if (p.failed || !parent) {
                finished = true;
                break;
            }
            s.current = parent;
            h.destroy();
            // With A awaiting B, the end of B makes A current again and the loop resumes A in the
            // same pass. Its old Nested wait is cleared so that it cannot lead back to the freed
            // frame.
            parent.promise().wait = WaitKind::None;
            parent.promise().nested = {};
            continue;
        }
        if (p.wait == WaitKind::Nested && p.nested) {
            s.current = p.nested;
            continue;
        }
        break;
    }
    s.running = false;
    if (finished || s.dead) destroyChain(s);
}

bool ready(const Coroutine::promise_type& p) {
    switch (p.wait) {
        case WaitKind::GameSeconds:
            return Time::timeExact() >= p.wakeAt;
        case WaitKind::RealSeconds:
            return Time::realTimeExact() >= p.wakeAt;
        case WaitKind::NextFrame:
            // Strictly greater, so a wait begun in frame 7 ends in frame 8 at the earliest, even
            // if another pass runs in frame 7.
            return static_cast<double>(Time::frameCount()) > p.wakeAt;
        case WaitKind::Until:
            return !p.until || p.until();
        case WaitKind::None:
            return true;
        default:
            // EndOfFrame lands here and is left to runEndOfFrame.
            return false;
    }
}

// One pass over the sequences alive at its start: each suspended one whose wait `due` accepts
// resumes. Sequences started during the pass wait for the next one.
template <class Due>
void resumeWaiting(State& s, Due due) {
    // compact erases nothing while depth is above 0, so indices below n stay valid as new
    // sequences are appended.
    const size_t n = s.seqs.size();
    for (size_t i = 0; i < n; ++i) {
        Sequence& q = *s.seqs[i];
        if (q.dead || q.running || !q.current) continue;
        if (due(q.current.promise())) resume(q);
    }
}

void compact() {
    State& s = st();
    if (s.depth > 0) return;
    s.seqs.erase(std::remove_if(s.seqs.begin(), s.seqs.end(), [](auto& q) { return q->dead; }),
                 s.seqs.end());
    s.timers.erase(std::remove_if(s.timers.begin(), s.timers.end(), [](auto& t) { return t.dead; }),
                   s.timers.end());
}

void cancel(Sequence& q) {
    if (q.dead) return;
    if (q.running)
        q.dead = true;  // the chain is freed when its resume returns
    else
        destroyChain(q);
}
}  // namespace

void WaitAwaiter::await_suspend(Coroutine::Handle h) noexcept {
    auto& p = h.promise();
    p.wait = kind;
    switch (kind) {
        case WaitKind::GameSeconds:
            // A wait of 1.5 begun at 10 is due at 11.5; a wait of 0 still suspends and ends in a
            // later pass, not at once.
            p.wakeAt = Time::timeExact() + amount;
            break;
        case WaitKind::RealSeconds:
            p.wakeAt = Time::realTimeExact() + amount;
            break;
        case WaitKind::NextFrame:
            p.wakeAt = static_cast<double>(Time::frameCount());
            break;
        case WaitKind::Until:
            p.until = std::move(pred);
            break;
        default:
            break;
    }
}

void Coroutine::promise_type::unhandled_exception() {
    failed = true;
    try {
        throw;
    } catch (const std::exception& e) {
        Log::info(std::string("timed sequence ended by an error: ") + e.what());
    } catch (...) {
        Log::info("timed sequence ended by an unknown error");
    }
}

CoroutineHandle Scheduler::start(Component* owner, Coroutine c) {
    Coroutine::Handle h = c.release();
    if (!h) return {};
    if (!owner || !owner->node() || owner->node()->isTemplate() ||
        !owner->node()->activeInHierarchy()) {
        Log::info(std::string("timed sequence not started: ") + (owner ? owner->typeName() : "?") +
                  " is not active");
        // release() has taken the frame out of c, so a refused start must free it here.
        h.destroy();
        return {};
    }
    State& s = st();
    auto seq = std::make_unique<Sequence>();
    seq->id = ++s.nextId;
    seq->owner = owner;
    seq->current = h;
    Sequence& ref = *seq;
    s.seqs.push_back(std::move(seq));
    // The sequence may stop itself or others while it runs, so depth holds compact back until ref
    // is no longer needed.
    ++s.depth;
    resume(ref);
    --s.depth;
    // Read before compact, which erases the sequence if it has already ended; the returned handle
    // then reads as not running.
    uint64_t id = ref.id;
    compact();
    return {id};
}

void Scheduler::stop(Component* owner, CoroutineHandle h) {
    for (auto& q : st().seqs)
        if (q->id == h.id && q->owner == owner) cancel(*q);
    compact();
}

bool Scheduler::running(CoroutineHandle h) {
    for (auto& q : st().seqs)
        if (q->id == h.id) return !q->dead;
    return false;
}

void Scheduler::invoke(Component* owner, std::function<void()> fn, float delay, bool realTime) {
    if (!fn) return;
    Timer t;
    t.owner = owner;
    t.fn = std::move(fn);
    t.realTime = realTime;
    // A negative or NaN delay counts as 0, and the call still waits for runTimed.
    t.wakeAt = (realTime ? Time::realTimeExact() : Time::timeExact()) + (delay > 0 ? delay : 0);
    st().timers.push_back(std::move(t));
}

void Scheduler::stopCoroutines(Component* owner) {
    for (auto& q : st().seqs)
        if (q->owner == owner) cancel(*q);
    compact();
}

void Scheduler::cancelInvokes(Component* owner) {
    for (auto& t : st().timers)
        if (t.owner == owner) {
            t.dead = true;
            // Frees what the call captured now, even when the entry has to stay until the pass
            // ends.
            t.fn = nullptr;
        }
    compact();
}

void Scheduler::stopOwner(Component* owner) {
    stopCoroutines(owner);
    cancelInvokes(owner);
}

void Scheduler::runTimed() {
    State& s = st();
    ++s.depth;
    resumeWaiting(s, ready);
    // Counted after the sequences ran, so a zero-delay call they queued can run in this pass,
    // while one queued by a timer waits for the next.
    size_t m = s.timers.size();
    for (size_t i = 0; i < m; ++i) {
        Timer& t = s.timers[i];
        if (t.dead) continue;
        double now = t.realTime ? Time::realTimeExact() : Time::timeExact();
        if (now < t.wakeAt) continue;
        auto fn = std::move(t.fn);
        t.dead = true;  // the call below may add timers (and move the vector)
        fn();
    }
    --s.depth;
    compact();
}

void Scheduler::runEndOfFrame() {
    State& s = st();
    ++s.depth;
    resumeWaiting(s,
                  [](const Coroutine::promise_type& p) { return p.wait == WaitKind::EndOfFrame; });
    --s.depth;
    compact();
}

size_t Scheduler::activeCount() {
    size_t n = 0;
    for (auto& q : st().seqs) n += q->dead ? 0 : 1;
    return n;
}

// nextId is kept, so a handle from before the reset cannot match a sequence started later.
void Scheduler::reset() {
    State& s = st();
    for (auto& q : s.seqs)
        if (!q->dead && !q->running) destroyChain(*q);
    s.seqs.clear();
    s.timers.clear();
}

}  // namespace mc
