// Tweens: easing ends, replacement without the old completion, loops, named completions,
// cancellation on destroy, channels through components.
#include "CoreFixture.h"
#include <algorithm>
#include "platform/core/Quat.h"
#include "platform/core/Tween.h"
#include "platform/core/TweenPlayer.h"

namespace mc::test {

// Tweens are described by a spec, started on a node and advanced by frames; the checks then look
// at the value reached, the completions counted and the number still active. Position, scale and
// rotation end up in the node's transform, while alpha is passed to a component, here Fader, which
// also offers a completion by name. A TweenScale component holds its own spec and starts a run
// from it on play.
class Fader : public Component {
    MC_COMPONENT(Fader)
public:
    float alpha = 1;
    int done = 0;
    bool applyAlpha(float a) override {
        alpha = a;
        return true;
    }
    bool readAlpha(float& a) const override {
        a = alpha;
        return true;
    }
    void finished() { ++done; }
    void declareOperations(Operations& ops) override { ops.add("Finished", &Fader::finished); }
};

TEST_F(CoreTest, EasingsStartAtZeroEndAtOneAndParseByName) {
    const char* names[] = {"linear",        "easeInOutCubic", "easeOutCubic", "easeInQuad",
                           "easeInOutQuad", "easeOutQuint",   "easeOutBounce"};
    for (const char* name : names) {
        Ease e;
        ASSERT_TRUE(easeFromName(name, e)) << name;
        EXPECT_NEAR(applyEase(e, 0), 0, 1e-5) << name;
        EXPECT_NEAR(applyEase(e, 1), 1, 1e-5) << name;
    }
    Ease e;
    EXPECT_FALSE(easeFromName("easeSideways", e));
}

TEST_F(CoreTest, NewTweenOnSameChannelReplacesOldWithoutItsCompletion) {
    Node* n = Node::create("n");
    int first = 0, second = 0;
    TweenSpec a;
    a.channel = TweenChannel::Position;
    a.to = {1, 0, 0, 0};
    a.duration = 0.5f;
    a.onComplete = [&] { ++first; };
    Tween::start(n, a);
    frames(5);
    TweenSpec b = a;
    b.to = {0, 5, 0, 0};
    b.ease = Ease::Linear;
    b.onComplete = [&] { ++second; };
    // Only 5 of about 30 frames have passed, so the first tween is still under way when this one
    // takes over its channel. The 40 frames after it, about 0.67 s, outlast the 0.5 s duration.
    Tween::start(n, b);
    frames(40);
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);
    EXPECT_NEAR(n->transform().localPosition().y, 5, 1e-4);
    EXPECT_EQ(Tween::activeCount(), 0u);
}

TEST_F(CoreTest, PingPongLegsAndNamedCompletion) {
    Node* n = Node::create("n");
    auto* f = n->addComponent<Fader>();
    TweenSpec s;
    s.channel = TweenChannel::Alpha;
    // The run starts at the given 0 instead of Fader's present alpha of 1.
    s.fromCurrent = false;
    s.from = {0, 0, 0, 0};
    s.to = {1, 0, 0, 0};
    s.duration = 0.25f;
    s.ease = Ease::Linear;
    s.loop = TweenLoop::PingPong;
    // Each leg counts as one loop: 0.25 s up and 0.25 s down, about 30 frames, after which the
    // completion runs once.
    s.loops = 2;
    s.realTime = true;
    s.completeOp = "Finished";
    s.completeTarget = n;
    Tween::start(n, s);
    frames(15);  // 0.25 s: top of the first leg
    // One frame is 1/60 s, or 0.067 of a leg, so the tolerance covers being one frame away from
    // the top.
    EXPECT_NEAR(f->alpha, 1, 0.07);
    frames(16);
    EXPECT_NEAR(f->alpha, 0, 1e-5);
    EXPECT_EQ(f->done, 1);
}

TEST_F(CoreTest, DestroyCancelsTweensWithoutCompletion) {
    Node* n = Node::create("n");
    int done = 0;
    TweenSpec s;
    s.duration = 0.2f;
    s.onComplete = [&] { ++done; };
    Tween::start(n, s);
    destroy(n);
    // Half a second is well past the 0.2 s duration, so a tween that survived its node would have
    // completed by now.
    frames(30);
    EXPECT_EQ(done, 0);
    EXPECT_EQ(Tween::activeCount(), 0u);
}

TEST_F(CoreTest, TweenPlayerRestartsFromItsStartAndCopiesDoNotShareTheRun) {
    Node* n = Node::create("n");
    auto* p = n->addComponent<TweenScale>();
    p->spec.from = {1, 1, 1, 0};
    p->spec.to = {2, 2, 2, 0};
    p->spec.duration = 0.1f;
    p->play();
    frames(10);
    EXPECT_NEAR(n->transform().localScale().x, 2, 1e-4);
    p->play();
    frames(1);
    // A value near 1 proves that the second play went back to the start value; continuing from the
    // current scale would show 2.
    EXPECT_LT(n->transform().localScale().x, 1.5f);
    // This also sets the original running at the moment it is copied, which gives the check on the
    // copy its meaning.
    EXPECT_TRUE(n->call("Play"));
    Node* copy = instantiate(n);
    EXPECT_FALSE(copy->getComponent<TweenScale>()->playing());
}

TEST_F(CoreTest, SequenceRunsStepsInOrder) {
    Node* n = Node::create("n");
    TweenSpec up;
    up.channel = TweenChannel::Position;
    up.to = {0, 1, 0, 0};
    up.duration = 0.1f;
    TweenSpec grow;
    grow.channel = TweenChannel::Scale;
    grow.to = {3, 3, 3, 0};
    grow.duration = 0.1f;
    bool done = false;
    grow.onComplete = [&] { done = true; };
    Tween::sequence(n, {up, grow});
    // Each step takes 6 frames. After 7 the move is complete and the growth has at most begun;
    // after 14 both are over.
    frames(7);
    EXPECT_NEAR(n->transform().localPosition().y, 1, 1e-4);
    EXPECT_LT(n->transform().localScale().x, 3);
    frames(7);
    EXPECT_NEAR(n->transform().localScale().x, 3, 1e-4);
    EXPECT_TRUE(done);
}

}  // namespace mc::test

namespace mc::test {

TEST_F(CoreTest, RotationTweensTurnTheShortWayToTheirEulerEnd) {
    struct Case {
        Vec3 from, to;
        float turn;  // degrees between the two orientations
        bool world;
    };
    // The short way matters where angles wrap: 350 to 10 is 20 degrees through zero, not 340 back,
    // and 720 + 90 is two full turns plus 90, so the turn is 90.
    const Case cases[] = {
        {{0, -140, 0}, {0, -145, 0}, 5, false},
        {{0, -30, 0}, {0, 0, 0}, 30, false},
        {{0, 350, 0}, {0, 10, 0}, 20, true},
        {{10, 170, 0}, {10, -170, 0}, 20, false},
        {{0, 0, 0}, {0, 720 + 90, 0}, 90, true},
    };
    for (const Case& c : cases) {
        Node* n = Node::create("turner");
        n->transform().setLocalEulerAngles(c.from);
        const Quat start = Quat::euler(c.from), end = Quat::euler(c.to);
        // Guards the table itself, because the stated turn serves as the limit in the checks that
        // follow.
        ASSERT_NEAR(Quat::angle(start, end), c.turn, 0.05f);
        Tween::rotateTo(n, c.to, 0.5f, Ease::Linear, c.world);
        float most = 0;
        for (int i = 0; i < 40; ++i) {
            frames(1);
            // The node has no parent, so its local rotation equals its world rotation and serves
            // both kinds of case.
            const Quat q = n->transform().localRotation();
            most = std::max(most, Quat::angle(start, q));
            // Never further from either end than the two ends are from each other.
            EXPECT_LE(Quat::angle(q, end), c.turn + 0.05f) << c.to.y << " frame " << i;
        }
        EXPECT_LE(most, c.turn + 0.05f) << c.to.y;
        EXPECT_LT(Quat::angle(n->transform().localRotation(), end), 0.05f) << c.to.y;
        destroy(n);
        frames(1);
    }
}

}  // namespace mc::test
