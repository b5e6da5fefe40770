// Text in the 3D world lies under the interface: a world label's plate and text come before every
// canvas in the frame's 2D draw list, so interface widgets draw over a sign behind them.
#include "UiTestFixture.h"
#include "platform/render/Camera.h"
#include "platform/render/WorldLabel.h"
#include "platform/ui/Image.h"

namespace mc::test {

class WorldLabelLayerTest : public UiTest {};

TEST_F(WorldLabelLayerTest, WorldLabelsDrawBeforeTheCanvases) {
    Node* cam = Node::create("Cam");
    cam->addComponent<Camera>();  // at the origin, looking down +z
    Node* sign = Node::create("Sign");
    sign->transform().setPosition({0, 0, 10});
    auto* label = sign->addComponent<WorldLabel>();
    label->text = "PLAZA SMASH";
    label->color = Color(1, 1, 0, 1);
    Node* canvas = makeCanvas(50);
    auto* button = add<Image>(canvas, "button", {0, 0}, {200, 60});
    button->color = Color(1, 0, 0, 1);
    Engine::instance().runFrame(1.0f / 60);
    Draw2D::clear();  // what the renderer does after drawing a frame
    Engine::instance().runFrame(1.0f / 60);

    const auto& v = Draw2D::vertices();
    size_t lastLabel = 0, firstUi = v.size();
    bool sawLabel = false;
    for (size_t i = 0; i < v.size(); ++i) {
        const Color c = v[i].color;
        if (c.r > 0.99f && c.g > 0.99f && c.b < 0.01f) lastLabel = i, sawLabel = true;
        if (c.r > 0.99f && c.g < 0.01f && c.b < 0.01f && firstUi == v.size()) firstUi = i;
    }
    ASSERT_TRUE(sawLabel);
    ASSERT_LT(firstUi, v.size());
    EXPECT_LT(lastLabel, firstUi);
    // The draw list runs in vertex order (commands take consecutive vertex ranges).
    uint32_t next = 0;
    for (const auto& cmd : Draw2D::commands())
        if (cmd.kind == Draw2D::Command::Triangles) {
            EXPECT_EQ(cmd.first, next);
            next = cmd.first + cmd.count;
        }
}

}  // namespace mc::test
