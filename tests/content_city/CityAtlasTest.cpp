// Facade atlases: by night the walls are dark and take light only, a share of the windows
// glows (the alpha channel marks what is self-lit); by day everything is opaque. The street
// lamps carry real light sources, shown with the night objects.
#include <gtest/gtest.h>
#include <filesystem>
#include "content/city/CityAtlas.h"
#include "content/city/CityContent.h"
#include "platform/core/Application.h"
#include "platform/core/Node.h"
#include "platform/core/Resources.h"
#include "platform/render/Light.h"
#include "platform/render/Texture.h"

namespace mc {
namespace {

float luminance(Color c) { return 0.3f * c.r + 0.59f * c.g + 0.11f * c.b; }

TEST(CityAtlasTest, NightWallsAreDarkAndOnlyLitWindowsGlow) {
    const int size = 256, tile = size / CityAtlas::kTiles;
    auto day = CityAtlas::generate(false, size), night = CityAtlas::generate(true, size);
    int facade = 0, glowing = 0;
    for (int row = 0; row < CityAtlas::kStyles; ++row)
        for (int col = 0; col <= CityAtlas::kGroundColumn; ++col) {
            if (col == CityAtlas::kRoofColumn) continue;
            // A tile's corner texel is bare wall in every style.
            Color wallDay = day->getPixel(col * tile, row * tile),
                  wallNight = night->getPixel(col * tile, row * tile);
            EXPECT_EQ(wallNight.a, 0.0f) << row << "," << col;
            EXPECT_LT(luminance(wallNight), 0.6f * luminance(wallDay)) << row << "," << col;
            for (int y = row * tile; y < (row + 1) * tile; ++y)
                for (int x = col * tile; x < (col + 1) * tile; ++x) {
                    ++facade;
                    Color c = night->getPixel(x, y);
                    if (c.a > 0.5f) {
                        ++glowing;
                        EXPECT_GT(luminance(c), 0.4f);
                    }
                }
        }
    const float share = static_cast<float>(glowing) / facade;
    EXPECT_GT(share, 0.03f);
    EXPECT_LT(share, 0.3f);
    for (int y = 0; y < size; y += 7)
        for (int x = 0; x < size; x += 7) ASSERT_EQ(day->getPixel(x, y).a, 1.0f) << x << "," << y;
}

void lights(const Node* n, bool night, int& spots, int& outsideNight) {
    night = night || n->compareTag("no");
    if (const Light* l = n->getComponent<Light>(); l && l->type == Light::Type::Spot) {
        ++spots;
        if (!night) ++outsideNight;
        EXPECT_LT(n->transform().forward().y, -0.99f) << n->name();
    }
    for (const Node* c : n->children()) lights(c, night, spots, outsideNight);
}

TEST(CityAtlasTest, StreetLampsShineDownAndBelongToTheNightObjects) {
    Application::setAssetsFolder(MC_TEST_ASSETS_DIR);
    registerCityContent();
    const Node* world = Resources::loadTemplate("World/Freeroam");
    ASSERT_NE(world, nullptr);
    int spots = 0, outsideNight = 0;
    lights(world, false, spots, outsideNight);
    EXPECT_GT(spots, 50);
    EXPECT_EQ(outsideNight, 0);
}

}  // namespace
}  // namespace mc
