// Which materials the mesh programs draw without specular highlights.
#include <gtest/gtest.h>

#include "platform/core/Material.h"
#include "platform/render/SceneCollector.h"

using namespace mc;

// Feeds isMatte a table of materials and compares its verdict with each row. The rows straddle a
// gloss bound, with 0.1 still matte and 0.11 not, and a metallic of 0.5 rules matte out even at
// gloss 0.05. A null material counts as not matte.
TEST(MatteMaterial, OnlyLowGlossDielectricsLeaveTheHighlightOut) {
    struct Case {
        const char* name;
        bool setGloss;
        float gloss;
        bool setMetal;
        float metal;
        bool matte;
    };
    const Case cases[] = {
        {"city wall gloss", true, 0.1f, false, 0, true},
        {"road gloss", true, 0.05f, false, 0, true},
        {"no gloss at all", true, 0.0f, true, 0, true},
        {"default gloss (0.3)", false, 0, false, 0, false},
        {"just above the bound", true, 0.11f, false, 0, false},
        {"glossy paint", true, 0.7f, false, 0, false},
        {"matte but metallic", true, 0.05f, true, 0.5f, false},
    };
    for (const auto& c : cases) {
        Material m("Standard");
        // Left unset, the property keeps the material's own default, which the "default gloss" row
        // relies on.
        if (c.setGloss) m.setFloat("_Glossiness", c.gloss);
        if (c.setMetal) m.setFloat("_Metallic", c.metal);
        EXPECT_EQ(isMatte(&m), c.matte) << c.name;
    }
    EXPECT_FALSE(isMatte(nullptr));
}
