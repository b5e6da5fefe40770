// Rim pictures of the rims editor's list: drawn from the rim's own mesh and colour, so that the
// models look different from one another.
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include "content/bikes/WheelMeshes.h"
#include "garage/RimThumbnail.h"
#include "platform/core/Engine.h"
#include "platform/core/Node.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Texture.h"

namespace mc {
namespace {

class RimThumbnailTest : public ::testing::Test {
protected:
    void SetUp() override { Engine::resetAll(); }
    void TearDown() override { Engine::resetAll(); }

    static Node* rimTemplate(const std::string& style) {
        Node* t = Node::createTemplate(style);
        t->addComponent<MeshRenderer>()->mesh = WheelMeshes::rim(style);
        return t;
    }
};

int differingPixels(const Texture& a, const Texture& b) {
    int n = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            if ((a.getPixel(x, y).a > 0.5f) != (b.getPixel(x, y).a > 0.5f)) ++n;
    return n;
}

TEST_F(RimThumbnailTest, EachSpokePatternGivesItsOwnPicture) {
    const char* styles[] = {"spokes5", "spokes3", "disc", "wire", "spokes10", "turbine"};
    std::shared_ptr<Texture> pics[6];
    for (int i = 0; i < 6; ++i) {
        pics[i] = RimThumbnail::draw(rimTemplate(styles[i]), Color::white(), 64);
        ASSERT_NE(pics[i], nullptr) << styles[i];
    }
    for (int i = 0; i < 6; ++i)
        for (int j = i + 1; j < 6; ++j)
            EXPECT_GT(differingPixels(*pics[i], *pics[j]), 40) << styles[i] << " " << styles[j];
}

TEST_F(RimThumbnailTest, TheHoopIsDrawnInTheRimColourOnAClearGround) {
    const Color red{0.9f, 0.1f, 0.1f, 1};
    auto pic = RimThumbnail::draw(rimTemplate("spokes5"), red, 64);
    ASSERT_NE(pic, nullptr);
    EXPECT_EQ(pic->getPixel(0, 0).a, 0.0f);  // corners lie outside the round rim
    EXPECT_EQ(pic->getPixel(63, 63).a, 0.0f);
    // Halfway down the left edge the hoop fills the picture's border.
    const Color hoop = pic->getPixel(1, 32);
    EXPECT_EQ(hoop.a, 1.0f);
    EXPECT_GT(hoop.r, 3 * hoop.g);
    EXPECT_GT(hoop.r, 3 * hoop.b);
}

TEST_F(RimThumbnailTest, NothingToDrawWithoutAMesh) {
    EXPECT_EQ(RimThumbnail::draw(Node::createTemplate("empty"), Color::white()), nullptr);
    EXPECT_EQ(RimThumbnail::draw(nullptr, Color::white()), nullptr);
}

}  // namespace
}  // namespace mc
