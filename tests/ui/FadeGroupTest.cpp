// Fade groups: alpha multiplies down the tree into what is drawn, alpha tweens on a node with a
// fade group fade the group (not the graphic twice), and hits can pass through a group.
#include "UiTestFixture.h"
#include "platform/core/Tween.h"
#include "platform/ui/FadeGroup.h"
#include "platform/ui/Image.h"

namespace mc::test {

TEST_F(UiTest, NestedFadeGroupsMultiplyIntoDrawnAlpha) {
    Node* canvas = makeCanvas();
    Node* outer = Node::create("outer", canvas);
    outer->addComponent<FadeGroup>()->alpha = 0.5f;
    Node* inner = Node::create("inner", outer);
    inner->addComponent<FadeGroup>()->alpha = 0.4f;
    Image* img = add<Image>(inner, "img", {0, 0}, {10, 10});
    img->color = Color(1, 1, 1, 0.5f);
    EXPECT_NEAR(FadeGroup::alphaOf(img->node()), 0.2f, 1e-6f);

    Draw2D::clear();
    ui().tree().update(true);
    ASSERT_FALSE(Draw2D::vertices().empty());
    for (const Vertex2D& v : Draw2D::vertices()) EXPECT_NEAR(v.color.a, 0.1f, 1e-6f);
    int at = ui().tree().indexOf(img->node());
    ASSERT_GE(at, 0);
    EXPECT_NEAR(ui().tree().entries()[at].alpha, 0.2f, 1e-6f);

    // A fully faded group draws nothing.
    outer->getComponent<FadeGroup>()->alpha = 0;
    Draw2D::clear();
    ui().tree().update(true);
    EXPECT_TRUE(Draw2D::vertices().empty());
}

TEST_F(UiTest, AlphaTweenOnAGroupFadesTheGroupOnly) {
    Node* canvas = makeCanvas();
    Image* panel = add<Image>(canvas, "panel", {0, 0}, {100, 100});
    FadeGroup* g = panel->node()->addComponent<FadeGroup>();
    Tween::writeChannel(panel->node(), TweenChannel::Alpha, {0.25f, 0, 0, 0}, false);
    EXPECT_NEAR(g->alpha, 0.25f, 1e-6f);
    EXPECT_NEAR(panel->color.a, 1.0f, 1e-6f);
    // Without a group the graphic's own colour takes it.
    Image* icon = add<Image>(canvas, "icon", {0, 0}, {10, 10});
    Tween::writeChannel(icon->node(), TweenChannel::Alpha, {0.5f, 0, 0, 0}, false);
    EXPECT_NEAR(icon->color.a, 0.5f, 1e-6f);
    EXPECT_NEAR(Tween::readChannel(icon->node(), TweenChannel::Alpha, false).x, 0.5f, 1e-6f);
}

TEST_F(UiTest, GroupThatDoesNotBlockRaycastsLetsHitsThrough) {
    Node* canvas = makeCanvas();
    Image* below = add<Image>(canvas, "below", {0, 0}, {100, 100});
    auto* rec = below->node()->addComponent<EventRecorder>();
    Node* overlay = Node::create("overlay", canvas);
    overlay->addComponent<FadeGroup>()->blocksRaycasts = false;
    add<Image>(overlay, "veil", {0, 0}, {400, 400});
    click(centre(below));
    EXPECT_FALSE(rec->log.empty());
}

}  // namespace mc::test
