// Scene builders' helpers: template placement, tween set-up, name wiring and live lists.
#include <memory>
#include "CoreFixture.h"
#include "platform/core/LiveList.h"
#include "platform/core/NodeWiring.h"
#include "platform/core/Resources.h"
#include "platform/core/Template.h"
#include "platform/core/TemplatePlacement.h"
#include "platform/core/TweenHelpers.h"

namespace mc::test {

namespace {

// Small node trees are built through the helpers and then inspected. The factory registered here
// yields a Box template with a Lid child, which placement turns into nodes under a given parent.
// Tween set-up copies one settings object into player components, and wiring fills handles by
// searching a tree for names. Listed components keep their shared list current from their own
// enable, disable and destroy hooks.
void registerBoxTemplate() {
    Resources::registerAsset("Things/Box", [] {
        Node* root = Node::createTemplate("Box");
        Node::create("Lid", root);
        return std::make_shared<Template>(root);
    });
}

class Listed : public Component {
    MC_COMPONENT(Listed)
public:
    void onEnable() override { LiveList<Listed>::add(this); }
    void onDisable() override { LiveList<Listed>::remove(this); }
    // Removing again here keeps a dangling pointer out of the list if destruction comes without a
    // disable; a second removal must therefore be harmless.
    ~Listed() override { LiveList<Listed>::remove(this); }
};

}  // namespace

TEST_F(CoreTest, PlacedTemplatesArePlacedOnceUnderTheirParent) {
    registerBoxTemplate();
    Node* parent = Node::create("Parent");
    Node* a = placeTemplate("Things/Box", parent);
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->parent(), parent);
    EXPECT_NE(a->find("Lid"), nullptr);

    Node* other = Node::create("Other");
    Node* once = placeTemplateOnce("Things/Box", other);
    ASSERT_NE(once, nullptr);
    EXPECT_EQ(once->name(), "Box");
    // The second request finds the existing Box child and returns it, so the child count stays at
    // 1.
    EXPECT_EQ(placeTemplateOnce("Things/Box", other), once);
    EXPECT_EQ(other->childCount(), 1);

    EXPECT_EQ(placeTemplate("Things/Missing", parent), nullptr);
    EXPECT_EQ(parent->childCount(), 1);
}

TEST_F(CoreTest, TweenSetupFillsThePlayerAndKeepsTheScenesOwn) {
    Node* n = Node::create("Panel");
    TweenSetup s;
    s.from = {0, 0, 0, 0};
    s.to = {1, 0, 0, 0};
    s.duration = 0.5f;
    s.ease = Ease::OutCubic;
    s.realTime = true;
    s.completeOp = "Done";
    s.completeTarget = n;
    auto* t = addTween<TweenAlpha>(n, s);
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->spec.to.x, 1);
    EXPECT_EQ(t->spec.duration, 0.5f);
    EXPECT_TRUE(t->spec.realTime);
    EXPECT_EQ(t->spec.completeOp, "Done");
    EXPECT_EQ(t->spec.completeTarget.get(), n);
    EXPECT_TRUE(t->enabled());

    // The changed end value reveals an overwrite: the player already on the node must keep 1, not
    // take 0.25.
    s.to = {0.25f, 0, 0, 0};
    EXPECT_EQ(addTweenUnlessPresent<TweenAlpha>(n, s), nullptr);
    EXPECT_EQ(n->getComponent<TweenAlpha>()->spec.to.x, 1);
    s.enabled = false;
    // A TweenScale is a different component type, so the TweenAlpha on the same node does not
    // block it.
    auto* scale = addTweenUnlessPresent<TweenScale>(n, s);
    ASSERT_NE(scale, nullptr);
    EXPECT_FALSE(scale->enabled());
    EXPECT_EQ(addTween<TweenScale>(nullptr, s), nullptr);
}

TEST_F(CoreTest, WiringTakesTheNodesNamedLikeTheFields) {
    struct Owner {
        Handle<Node> lid;
        Handle<Node> hinge;
    } owner;
    Node* root = Node::create("Root");
    Node* lid = Node::create("lid", Node::create("Box", root));
    // The last part of each field expression is the name searched for. The lid sits two levels
    // down, so the search must go deeper than direct children; without a match the handle stays
    // empty.
    MC_WIRE(root, owner.lid, owner.hinge);
    EXPECT_EQ(owner.lid.get(), lid);
    EXPECT_FALSE(owner.hinge);
}

TEST_F(CoreTest, LiveListsHoldTheEnabledInstancesInOrder) {
    Node* a = Node::create("A");
    Node* b = Node::create("B");
    auto* la = a->addComponent<Listed>();
    auto* lb = b->addComponent<Listed>();
    frames(1);
    ASSERT_EQ(LiveList<Listed>::all().size(), 2u);
    EXPECT_EQ(LiveList<Listed>::last(), lb);
    a->setActive(false);
    EXPECT_EQ(LiveList<Listed>::all(), std::vector<Listed*>{lb});
    // Enabling appends, so the order is now lb, la: it follows the time of enabling, not of
    // creation.
    a->setActive(true);
    EXPECT_EQ(LiveList<Listed>::last(), la);
    Engine::resetAll();
    EXPECT_TRUE(LiveList<Listed>::all().empty());
}

}  // namespace mc::test
