// Timed sequences as C++20 coroutines. A coroutine function returns Coroutine and is started by
// Component::startCoroutine; it runs until its first co_await at once, then resumes in the
// frame's "timed sequences" phase (after per-frame updates), or at the end of the frame.
//   co_await seconds(0.3f);        game time: stops while the time scale is 0
//   co_await real_seconds(1.0f);   real time: goes on at time scale 0
//   co_await next_frame();         one frame
//   co_await end_of_frame();       after drawing, in this frame
//   co_await until([&]{ return done; });   checked once per frame
//   co_await otherCoroutine();     runs a nested sequence to its end
#pragma once
#include <coroutine>
#include <cstdint>
#include <functional>
#include <utility>

namespace mc {

enum class WaitKind : uint8_t {
    None,
    GameSeconds,
    RealSeconds,
    NextFrame,
    EndOfFrame,
    Until,
    Nested
};

class Coroutine {
public:
    struct promise_type {
        WaitKind wait = WaitKind::None;
        double wakeAt = 0;                           // game or real time to resume at
        std::function<bool()> until;                 // for WaitKind::Until
        std::coroutine_handle<promise_type> nested;  // child being awaited
        std::coroutine_handle<promise_type> parent;  // who awaits us
        bool done = false;
        bool failed = false;  // ended by an exception (logged)

        Coroutine get_return_object() {
            return Coroutine(std::coroutine_handle<promise_type>::from_promise(*this));
        }
        std::suspend_always initial_suspend() noexcept { return {}; }
        struct FinalAwaiter {
            bool await_ready() noexcept { return false; }
            void await_suspend(std::coroutine_handle<promise_type> h) noexcept {
                h.promise().done = true;
            }
            void await_resume() noexcept {}
        };
        FinalAwaiter final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception();
    };
    using Handle = std::coroutine_handle<promise_type>;

    Coroutine() = default;
    explicit Coroutine(Handle h) : h_(h) {}
    Coroutine(Coroutine&& o) noexcept : h_(std::exchange(o.h_, {})) {}
    Coroutine& operator=(Coroutine&& o) noexcept {
        if (this != &o) {
            reset();
            h_ = std::exchange(o.h_, {});
        }
        return *this;
    }
    Coroutine(const Coroutine&) = delete;
    Coroutine& operator=(const Coroutine&) = delete;
    ~Coroutine() { reset(); }

    Handle release() { return std::exchange(h_, {}); }
    explicit operator bool() const { return static_cast<bool>(h_); }

    // Awaiting a Coroutine runs it as a nested sequence.
    bool await_ready() const noexcept { return !h_; }
    void await_suspend(Handle awaiting) noexcept {
        awaiting.promise().wait = WaitKind::Nested;
        awaiting.promise().nested = h_;
        h_.promise().parent = awaiting;
        owned_ = false;
    }
    void await_resume() noexcept {}

private:
    void reset() {
        if (h_ && owned_) h_.destroy();
        h_ = {};
    }
    Handle h_;
    bool owned_ = true;
};

// Awaitables.
struct WaitAwaiter {
    WaitKind kind;
    double amount = 0;
    std::function<bool()> pred;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Coroutine::Handle h) noexcept;
    void await_resume() noexcept {}
};
inline WaitAwaiter seconds(float s) { return {WaitKind::GameSeconds, s, {}}; }
inline WaitAwaiter real_seconds(float s) { return {WaitKind::RealSeconds, s, {}}; }
inline WaitAwaiter next_frame() { return {WaitKind::NextFrame, 0, {}}; }
inline WaitAwaiter end_of_frame() { return {WaitKind::EndOfFrame, 0, {}}; }
inline WaitAwaiter until(std::function<bool()> pred) {
    return {WaitKind::Until, 0, std::move(pred)};
}

// Identifies a running sequence; stale once it ends or is stopped.
struct CoroutineHandle {
    uint64_t id = 0;
    explicit operator bool() const { return id != 0; }
};

}  // namespace mc
