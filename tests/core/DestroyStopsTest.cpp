// A destroy request stops the node at once: in the frame of the request its tweens do not
// complete, its sequences and delayed calls do not resume, though the node itself is freed only
// at the end of the frame.
#include "CoreFixture.h"
#include "platform/core/Time.h"
#include "platform/core/Tween.h"

namespace mc::test {

namespace {
struct Seen {
    int tweenDone = 0, sequenceResumed = 0, invoked = 0, childTweenDone = 0;
};

class Busy : public Component {
    MC_COMPONENT(Busy)
public:
    Seen* seen = nullptr;
    Coroutine waitThenCount() {
        co_await seconds(0.1f);
        ++seen->sequenceResumed;
    }
};

// Destroys its victim from its per-frame update once armed (updates run before the timed
// sequences and the tweens of the same frame).
class Destroyer : public Component {
    MC_COMPONENT(Destroyer)
public:
    Handle<Node> victim;
    bool byComponent = false;
    bool armed = false;
    MC_HANDLES(victim)
    void update() override {
        if (!armed) return;
        armed = false;
        if (byComponent)
            destroy(victim->getComponent<Busy>());
        else
            destroy(victim.get());
    }
};
}  // namespace

TEST_F(CoreTest, DestroyStopsTweensSequencesAndDelayedCallsInTheSameFrame) {
    for (bool byComponent : {false, true}) {
        Seen seen;
        Node* n = Node::create("victim");
        Handle<Node> victim(n);
        Node* child = Node::create("child", n);
        auto* busy = n->addComponent<Busy>();
        busy->seen = &seen;
        auto* killer = Node::create("killer")->addComponent<Destroyer>();
        killer->victim = n;
        killer->byComponent = byComponent;
        frames(1, 0.05f);  // starts run

        TweenSpec s;
        s.to = {1, 0, 0, 0};
        s.duration = 0.1f;
        s.ease = Ease::Linear;
        s.onComplete = [&] { ++seen.tweenDone; };
        if (!byComponent) {
            Tween::start(n, s);
            s.onComplete = [&] { ++seen.childTweenDone; };
            Tween::start(child, s);
        }
        busy->startCoroutine(busy->waitThenCount());
        busy->invoke([&] { ++seen.invoked; }, 0.1f);
        // The next frame of 0.1 s is the one in which all of them would end.
        killer->armed = true;
        frames(1, 0.1f);
        EXPECT_EQ(seen.tweenDone, 0) << byComponent;
        EXPECT_EQ(seen.childTweenDone, 0) << byComponent;
        EXPECT_EQ(seen.sequenceResumed, 0) << byComponent;
        EXPECT_EQ(seen.invoked, 0) << byComponent;
        frames(10, 0.1f);
        EXPECT_EQ(seen.sequenceResumed + seen.invoked + seen.tweenDone, 0) << byComponent;
        if (victim) destroy(victim.get());
        destroy(killer->node());
        frames(1);
    }
}

}  // namespace mc::test
