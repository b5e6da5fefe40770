// Timed sequences and delayed calls: time-scale behaviour, nesting, stopping, ownership.
#include "CoreFixture.h"
#include "platform/core/Time.h"

namespace mc::test {

// Sequences are started on a component and then advanced by whole frames. Waiter's coroutines
// write to a log after they resume, so the log shows the order in which control came back to them.
// Changing the time scale separates waits in game time from waits in real time and from plain
// frame waits. Delayed calls and fixed steps are checked the same way, by counting how often they
// ran.
class Waiter : public Component {
    MC_COMPONENT(Waiter)
public:
    std::vector<std::string> log;
    Coroutine gameWait() {
        co_await seconds(0.5f);
        log.push_back("game");
    }
    Coroutine realWait() {
        co_await real_seconds(0.5f);
        log.push_back("real");
    }
    Coroutine frameWait() {
        co_await next_frame();
        log.push_back("frame");
    }
    Coroutine inner() {
        log.push_back("inner-begin");
        co_await next_frame();
        log.push_back("inner-end");
    }
    Coroutine outer() {
        log.push_back("outer-begin");
        co_await inner();
        log.push_back("outer-end");
    }
    // Endless, so it ends just by being stopped from outside; each resumed frame adds one tick.
    Coroutine forever() {
        for (;;) {
            co_await next_frame();
            log.push_back("tick");
        }
    }
    Coroutine throws() {
        co_await next_frame();
        throw std::runtime_error("boom");
    }
};

TEST_F(CoreTest, AtTimeScaleZeroGameWaitsStopAndRealAndFrameWaitsGoOn) {
    auto* w = Node::create("n")->addComponent<Waiter>();
    Time::setTimeScale(0);
    w->startCoroutine(w->gameWait());
    w->startCoroutine(w->realWait());
    w->startCoroutine(w->frameWait());
    frames(60);  // one real second
    // The frame wait ends on the first frame and the real wait after about 30 of the 60, so the
    // log order differs from the start order.
    EXPECT_EQ(w->log, (std::vector<std::string>{"frame", "real"}));
    Time::setTimeScale(1);
    // Half a second is about 30 frames of 1/60 s; 31 leaves one to spare.
    frames(31);
    EXPECT_EQ(w->log.back(), "game");
}

TEST_F(CoreTest, StartCoroutineRunsToFirstAwaitAndNestedSequencesRunInside) {
    auto* w = Node::create("n")->addComponent<Waiter>();
    w->startCoroutine(w->outer());
    EXPECT_EQ(w->log, (std::vector<std::string>{"outer-begin", "inner-begin"}));
    frames(1);
    // A single frame is enough, because outer resumes in the same frame in which inner ends.
    EXPECT_EQ(w->log,
              (std::vector<std::string>{"outer-begin", "inner-begin", "inner-end", "outer-end"}));
}

TEST_F(CoreTest, SequencesStopByHandleOnDeactivationAndOnDestroyButNotOnDisable) {
    Node* n = Node::create("n");
    auto* w = n->addComponent<Waiter>();
    CoroutineHandle h = w->startCoroutine(w->forever());
    // Starting logs nothing, since the loop waits before its first tick; two frames therefore give
    // two entries.
    frames(2);
    EXPECT_EQ(w->log.size(), 2u);
    w->setEnabled(false);
    frames(1);
    EXPECT_EQ(w->log.size(), 3u);  // disabling the component alone does not stop it
    w->stopCoroutine(h);
    frames(2);
    EXPECT_EQ(w->log.size(), 3u);

    w->setEnabled(true);
    w->startCoroutine(w->forever());
    // Deactivation ends the sequence for good: activating the node again does not resume it, and
    // the log stays at 3.
    n->setActive(false);
    n->setActive(true);
    frames(2);
    EXPECT_EQ(w->log.size(), 3u);

    w->startCoroutine(w->forever());
    // The raw pointer dangles once the node is gone, so the handle is asked instead.
    Handle<Waiter> hw(w);
    destroy(n);
    frames(3);  // gone at the end of the first frame; never resumed after
    EXPECT_FALSE(hw);
}

TEST_F(CoreTest, AnErrorInsideASequenceIsLoggedAndEndsIt) {
    auto* w = Node::create("n")->addComponent<Waiter>();
    w->startCoroutine(w->throws());
    frames(2);
    ASSERT_FALSE(Log::lines().empty());
    EXPECT_NE(Log::lines().back().find("boom"), std::string::npos);
}

TEST_F(CoreTest, InvokeRunsOnceInGameOrRealTimeAndIsCancelledWithItsOwner) {
    Node* n = Node::create("n");
    auto* w = n->addComponent<Waiter>();
    int game = 0, real = 0, cancelled = 0;
    Time::setTimeScale(0);
    w->invoke([&] { ++game; }, 0.1f);
    w->invoke([&] { ++real; }, 0.1f, true);
    // 12 frames make 0.2 s, twice the delay. The call in real time fires, while the one in game
    // time keeps waiting until the scale is 1 again.
    frames(12);
    EXPECT_EQ(game, 0);
    EXPECT_EQ(real, 1);
    Time::setTimeScale(1);
    frames(12);
    EXPECT_EQ(game, 1);
    w->invoke([&] { ++cancelled; }, 0.05f);
    destroy(n);
    frames(10);
    EXPECT_EQ(cancelled, 0);
}

class Stepper : public Component {
    MC_COMPONENT(Stepper)
public:
    int steps = 0;
    float dt = 0;
    void fixedUpdate() override {
        ++steps;
        dt = Time::deltaTime();
    }
};

TEST_F(CoreTest, FixedStepsFollowGameTimeAndStopAtTimeScaleZero) {
    auto* s = Node::create("n")->addComponent<Stepper>();
    frames(1, 0.1f);  // start runs first, then 5 steps
    EXPECT_EQ(s->steps, 5);
    // Inside a fixed step the delta time is the step length, 0.02, not the frame's 0.1; 0.1 / 0.02
    // gives the 5 steps.
    EXPECT_FLOAT_EQ(s->dt, 0.02f);
    frames(1, 1.0f);  // capped at 5 per frame
    EXPECT_EQ(s->steps, 10);
    Time::setTimeScale(0);
    // Time cut off by the cap in the long frame must not be worked off here either.
    frames(10);
    EXPECT_EQ(s->steps, 10);
}

}  // namespace mc::test
