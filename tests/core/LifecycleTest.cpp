// Creation, start and destruction order of components; activation; deferred destruction.
#include "CoreFixture.h"
#include "platform/core/SceneManager.h"

namespace mc::test {

using Events = std::vector<std::string>;

// The component with run order 10 is added first and still wakes last. The two at -5 keep their
// order of creation, even though they sit on different nodes. All awakes come before the first
// enable, so an onEnable can rely on every component in the scene being awake.
TEST_F(CoreTest, SceneBuilderDefersAwakesAndRunsThemByRunOrderThenCreation) {
    SceneManager::registerScene("S", [] {
        Node* a = Node::create("a");
        a->addComponent<Recorder>("late", 10);
        a->addComponent<Recorder>("first", -5);
        Node* b = Node::create("b", a);
        b->addComponent<Recorder>("second", -5);
        EXPECT_TRUE(events().empty());  // nothing woke while the builder ran
    });
    // This only asks for the load; the builder runs at the end of the next frame.
    SceneManager::load("S");
    frames(1);  // load at the end of this frame
    EXPECT_EQ(events(), (Events{"first.awake", "second.awake", "late.awake", "first.enable",
                                "second.enable", "late.enable"}));
    EXPECT_FALSE(SceneManager::sceneStarted());
    events().clear();
    // Starts wait for the frame after the load, and only then does the scene count as started.
    frames(1);
    EXPECT_EQ(events(), (Events{"first.start", "second.start", "late.start"}));
    EXPECT_TRUE(SceneManager::sceneStarted());
    EXPECT_EQ(SceneManager::activeScene(), "S");
}

// Without a builder there is nothing to wait for, so awake and enable run inside addComponent.
// Start is left to the next frame, which also gives the first update.
TEST_F(CoreTest, AddComponentOutsideBuilderAwakesAtOnceAndStartsBeforeFirstUpdate) {
    Node* n = Node::create("n");
    auto* r = n->addComponent<Recorder>("r");
    EXPECT_EQ(events(), (Events{"r.awake", "r.enable"}));
    EXPECT_EQ(r->updates, 0);
    frames(1);
    EXPECT_EQ(events().back(), "r.start");
    EXPECT_EQ(r->updates, 1);
}

TEST_F(CoreTest, InactiveNodeWakesAtFirstActivation) {
    Node* n = Node::create("n");
    n->setActive(false);
    auto* r = n->addComponent<Recorder>("r");
    // Frames pass without any hook or update, since an inactive node's component has not even
    // woken.
    frames(2);
    EXPECT_TRUE(events().empty());
    EXPECT_EQ(r->updates, 0);
    // The hooks run inside setActive, before it returns.
    n->setActive(true);
    EXPECT_EQ(events(), (Events{"r.awake", "r.enable"}));
    frames(1);
    EXPECT_EQ(r->updates, 1);
    // Disabling also takes effect at once, and the update count stays at 1 through the next frame.
    n->setActive(false);
    EXPECT_EQ(events().back(), "r.disable");
    frames(1);
    EXPECT_EQ(r->updates, 1);
}

TEST_F(CoreTest, DestroyIsDeferredToEndOfFrameAndHandlesThenReadMissing) {
    Node* parent = Node::create("p");
    Node* child = Node::create("c", parent);
    parent->addComponent<Recorder>("p");
    child->addComponent<Recorder>("c");
    Handle<Node> hp(parent), hc(child);
    // Drops the awake and enable entries so that only the teardown is compared.
    events().clear();
    destroy(parent);
    EXPECT_TRUE(hp);  // still valid until the end of the frame
    EXPECT_TRUE(parent->destroyRequested());
    EXPECT_TRUE(events().empty());
    frames(1);
    EXPECT_FALSE(hp);
    EXPECT_FALSE(hc);
    EXPECT_EQ(hp.get(), nullptr);
    // The whole tree is disabled, parent first, before anything in it is destroyed. A component's
    // onDisable can therefore still reach the others.
    EXPECT_EQ(events(), (Events{"p.disable", "c.disable", "p.destroy", "c.destroy"}));
}

TEST_F(CoreTest, DelayedDestroyWaitsInGameTime) {
    Node* n = Node::create("n");
    Handle<Node> h(n);
    destroy(n, 0.5f);
    // 20 frames of 0.02 s make 0.4 s, short of the 0.5 s delay; six more make 0.52 s and pass it.
    frames(20, 0.02f);  // 0.4 s
    EXPECT_TRUE(h);
    frames(6, 0.02f);
    EXPECT_FALSE(h);
}

TEST_F(CoreTest, SceneLoadKeepsPersistentRootsAndDestroysTheRest) {
    SceneManager::registerScene("A", [] { Node::create("fromA")->addComponent<Recorder>("a"); });
    SceneManager::registerScene("B", [] { Node::create("fromB"); });
    Node* keep = Node::create("keeper");
    // The keeper is made outside any scene and has to survive two loads, the one of A and the one
    // of B.
    keep->setPersistent(true);
    SceneManager::load("A");
    frames(1);
    ASSERT_NE(Node::findByName("fromA"), nullptr);
    SceneManager::load("B");
    EXPECT_TRUE(SceneManager::loadPending());
    EXPECT_NE(Node::findByName("fromA"), nullptr);  // deferred
    frames(1);
    EXPECT_EQ(Node::findByName("fromA"), nullptr);
    EXPECT_NE(Node::findByName("fromB"), nullptr);
    EXPECT_NE(Node::findByName("keeper"), nullptr);
    // The old scene's components get their onDestroy during the switch, not just a silent removal.
    EXPECT_EQ(events().back(), "a.destroy");
    EXPECT_EQ(SceneManager::loadCount(), 2);
}

// A scene that was never registered is dropped at the request, so no load stays pending. The
// active scene is still empty because nothing was loaded before.
TEST_F(CoreTest, UnknownSceneLogsOneMissingLineAndChangesNothing) {
    SceneManager::registerScene("A", [] {});
    SceneManager::load("Nowhere");
    frames(1);
    EXPECT_EQ(Log::missingCount(), 1u);
    EXPECT_FALSE(SceneManager::loadPending());
    EXPECT_EQ(SceneManager::activeScene(), "");
}

// A handle that remembered only the slot would now lead to b. It must also be able to tell the
// slot's new owner from the old one.
TEST_F(CoreTest, StaleHandleReadsMissingEvenWhenTheSlotIsReused) {
    Node* a = Node::create("a");
    Handle<Node> h(a);
    destroy(a);
    frames(1);
    Node* b = Node::create("b");  // may reuse the slot
    EXPECT_FALSE(h);
    EXPECT_NE(Handle<Node>(b).get(), nullptr);
}

// Creation order alone would favour the hidden node. It is found only while no active node has the
// name, and the template is not found at all.
TEST_F(CoreTest, FindSkipsTemplatesAndPrefersShownNodes) {
    Node* t = Node::createTemplate("dup");
    (void)t;
    Node* hidden = Node::create("dup");
    hidden->setActive(false);
    EXPECT_EQ(Node::findByName("dup"), hidden);
    Node* shown = Node::create("dup");
    EXPECT_EQ(Node::findByName("dup"), shown);
    Node* root = Node::create("root");
    Node::create("x", Node::create("mid", root));
    EXPECT_NE(Node::findByPath("root/mid/x"), nullptr);
    // A path names each level, so leaving out mid finds nothing, though x is below root.
    EXPECT_EQ(Node::findByPath("root/x"), nullptr);
}

}  // namespace mc::test
