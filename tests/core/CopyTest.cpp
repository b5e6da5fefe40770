// Copying node trees: components, names and flags copied; handles inside the copy remapped.
#include "CoreFixture.h"
#include "platform/core/Resources.h"
#include "platform/core/Template.h"

namespace mc::test {

// Builds template trees and checks what instantiate and the resource cache make of them. The
// component here holds one handle into its own tree, one to a node outside it and a list of
// handles, so a copy shows for each whether it was redirected or kept. Awake calls go to the
// shared event list, which shows that templates stay asleep and that the active part of a copy
// wakes.
class Linker : public Component {
    MC_COMPONENT(Linker)
public:
    Handle<Node> inside;
    Handle<Node> outside;
    std::vector<Handle<Component>> list;
    int value = 0;
    // Names the handle fields only. The plain value is not listed, yet the copy must still carry
    // its 7.
    MC_HANDLES(inside, outside, list)
    void awake() override { events().push_back("awake:" + node()->name()); }
};

TEST_F(CoreTest, InstantiateRemapsInternalHandlesAndKeepsExternalOnes) {
    Node* external = Node::create("external");
    Node* tpl = Node::createTemplate("Car");
    Node* wheel = Node::create("Wheel", tpl);
    wheel->setTag("wheel");
    // An inactive child tests two things at once: the flag is copied, and the child's component
    // does not wake with the rest of the copy.
    wheel->setActive(false);
    wheel->transform().setLocalPosition({1, 2, 3});
    auto* link = tpl->addComponent<Linker>();
    auto* wheelLink = wheel->addComponent<Linker>();
    link->inside = wheel;
    link->outside = external;
    link->list = {Handle<Component>(wheelLink)};
    link->value = 7;
    EXPECT_TRUE(events().empty());  // templates never wake

    Node* copy = instantiate(tpl, Vec3{10, 0, 0}, Quat::identity());
    ASSERT_NE(copy, nullptr);
    EXPECT_FALSE(copy->isTemplate());
    Node* copiedWheel = copy->find("Wheel");
    ASSERT_NE(copiedWheel, nullptr);
    EXPECT_EQ(copiedWheel->tag(), "wheel");
    EXPECT_FALSE(copiedWheel->activeSelf());
    EXPECT_EQ(copiedWheel->transform().localPosition(), (Vec3{1, 2, 3}));
    EXPECT_EQ(copy->transform().position(), (Vec3{10, 0, 0}));
    auto* copiedLink = copy->getComponent<Linker>();
    ASSERT_NE(copiedLink, nullptr);
    EXPECT_EQ(copiedLink->value, 7);
    // The copy must point at its own wheel. A handle copied as it stands would still lead to the
    // template's wheel, and changes made through it would reach later copies.
    EXPECT_EQ(copiedLink->inside.get(), copiedWheel);
    EXPECT_EQ(copiedLink->outside.get(), external);
    EXPECT_EQ(copiedLink->list[0].get(), copiedWheel->getComponent<Linker>());
    EXPECT_EQ(link->inside.get(), wheel);                          // the template is untouched
    EXPECT_EQ(events(), (std::vector<std::string>{"awake:Car"}));  // the inactive wheel waits
    // The template has the same name but is skipped by the search.
    EXPECT_EQ(Node::findByName("Car"), copy);
}

// The cache hands out one shared object per path, so both loads compare equal. The factory runs
// again once that object has been freed.
TEST_F(CoreTest, TemplateAssetsAreSharedPerPathAndFreedWithTheirTree) {
    Resources::registerAsset(
        "Things/Box", [] { return std::make_shared<Template>(Node::createTemplate("Box")); });
    auto a = Resources::load<Template>("Things/Box");
    auto b = Resources::load<Template>("Things/Box");
    ASSERT_TRUE(a);
    EXPECT_EQ(a, b);
    EXPECT_EQ(a->name(), "Box");
    // A handle does not keep its node alive, so it can watch the tree being freed. The cast is
    // there because root() gives a const node.
    Handle<Node> root(const_cast<Node*>(a->root()));
    a.reset();
    b.reset();
    // Both references are dropped first; an asset still held by a or b would count as used.
    Resources::unloadUnused();
    EXPECT_FALSE(root);
    EXPECT_NE(Resources::loadTemplate("Things/Box"), nullptr);  // made again on demand
}

}  // namespace mc::test
