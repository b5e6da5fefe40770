// Draw2D: command batching, clip stack, and text measuring, wrapping and alignment (headless).
#include <gtest/gtest.h>

#include <algorithm>
#include "platform/render/Draw2D.h"
#include "platform/render/Texture.h"

using namespace mc;

// Calls the static Draw2D functions and reads back the commands and vertices they record, so no
// window is needed. Those lists are shared by the whole program, which is why they are cleared
// before and after each test. Drawing calls append vertices, and a command covers a run of them
// with the same texture, or marks a clip change. Text goes the same way, so its alignment can be
// checked from vertex positions, while wrapping is checked through measureText alone.
class Draw2DTest : public ::testing::Test {
protected:
    void SetUp() override { Draw2D::clear(); }
    void TearDown() override { Draw2D::clear(); }
};

TEST_F(Draw2DTest, SameTextureQuadsShareACommand) {
    auto tex = std::make_shared<Texture>(2, 2);
    Draw2D::quad({0, 0, 10, 10}, Color::white());
    Draw2D::quad({10, 0, 10, 10}, Color::red());
    Draw2D::quad({0, 10, 10, 10}, Color::white(), tex);
    Draw2D::pushClip({0, 0, 50, 50});
    Draw2D::pushClip({40, 40, 50, 50});
    Rect clip;
    ASSERT_TRUE(Draw2D::currentClip(clip));
    // A nested clip is cut to its parent: x and y run from 40 to 50, the end of the outer one,
    // leaving 10 by 10 of the 50 asked for.
    EXPECT_EQ(clip, (Rect{40, 40, 10, 10}));
    Draw2D::popClip();
    Draw2D::popClip();
    EXPECT_FALSE(Draw2D::currentClip(clip));
    Draw2D::popClip();  // unbalanced pop: ignored

    const auto& cmds = Draw2D::commands();
    // One command for the two plain quads, one for the textured quad, two pushes and two pops. The
    // extra pop must add nothing.
    ASSERT_EQ(cmds.size(), 6u);
    // A quad takes 6 vertices, so two quads give 12 and all three give the 18 checked below.
    EXPECT_EQ(cmds[0].count, 12u);
    EXPECT_EQ(cmds[1].texture, tex);
    EXPECT_EQ(cmds[2].kind, Draw2D::Command::PushClip);
    EXPECT_EQ(cmds[5].kind, Draw2D::Command::PopClip);
    EXPECT_EQ(Draw2D::vertices().size(), 18u);
}

TEST_F(Draw2DTest, RotatedQuadTurnsAboutItsCentre) {
    Draw2D::quad({0, 0, 20, 10}, Color::white(), nullptr, {0, 0, 1, 1}, 90);
    // Counter-clockwise on a y-down screen: the top-left corner goes to the bottom-left.
    const Vertex2D& tl = Draw2D::vertices()[0];
    // The centre is (10, 5) and the corner lies at (-10, -5) from it. The quarter turn makes that
    // (-5, 10), so the corner lands on (5, 15).
    EXPECT_NEAR(tl.pos.x, 5, 1e-4f);
    EXPECT_NEAR(tl.pos.y, 15, 1e-4f);
}

TEST_F(Draw2DTest, MeasureLatinAndChinese) {
    EXPECT_EQ(Draw2D::measureText("", 20), Vec2(0, 0));
    Vec2 en = Draw2D::measureText("motocity", 20);
    Vec2 zh = Draw2D::measureText("摩托城", 20);
    EXPECT_GT(en.x, 40);
    EXPECT_GT(en.y, 15);
    // CJK glyphs are about one em wide each.
    EXPECT_NEAR(zh.x, 60, 8);
    // Line height depends on the size, not on which glyphs the line holds.
    EXPECT_FLOAT_EQ(zh.y, en.y);
    // Twice the size, twice the extent.
    EXPECT_NEAR(Draw2D::measureText("motocity", 40).x, en.x * 2, 2);
    // Explicit line breaks add lines.
    EXPECT_NEAR(Draw2D::measureText("a\nb\nc", 20).y, en.y * 3, 0.5f);
}

TEST_F(Draw2DTest, WrappingKeepsLinesWithinWidth) {
    struct Case {
        const char* text;
        float width;
        // A lower bound. The Chinese text has no spaces and must break between glyphs: 12 at about
        // 20 each, three to a width of 70, make 4 lines. The long single word has to be split as
        // well.
        int minLines;
    };
    const Case cases[] = {
        {"the quick brown fox jumps over the lazy dog", 120, 3},
        {"摩托城摩托城摩托城摩托城", 70, 4},
        {"unbreakablewordthatislong", 60, 2},
    };
    for (const auto& c : cases) {
        Vec2 one = Draw2D::measureText("x", 20);
        Vec2 s = Draw2D::measureText(c.text, 20, c.width);
        EXPECT_LE(s.x, c.width + 0.5f) << c.text;
        EXPECT_GE(s.y, one.y * c.minLines - 0.5f) << c.text;
    }
}

TEST_F(Draw2DTest, AlignmentPlacesGlyphs) {
    struct Case {
        TextAlign align;
        float minX, maxX;
    };
    const float x = 300;
    // The measured width gives the expected span: from x for Left, half to each side for Center,
    // ending at x for Right. The 2 units of slack allow for glyph edges.
    const float w = Draw2D::measureText("Speed", 24).x;
    const Case cases[] = {
        {TextAlign::Left, x - 2, x + w + 2},
        {TextAlign::Center, x - w / 2 - 2, x + w / 2 + 2},
        {TextAlign::Right, x - w - 2, x + 2},
    };
    for (const auto& c : cases) {
        Draw2D::clear();
        Draw2D::text("Speed", {x, 100}, 24, Color::white(), c.align);
        const auto& v = Draw2D::vertices();
        // Must come before minmax_element, whose iterators could not be dereferenced on an empty
        // list.
        ASSERT_FALSE(v.empty());
        EXPECT_TRUE(Draw2D::commands()[0].glyphAtlas);
        auto [lo, hi] = std::minmax_element(
            v.begin(), v.end(),
            [](const Vertex2D& a, const Vertex2D& b) { return a.pos.x < b.pos.x; });
        EXPECT_GE(lo->pos.x, c.minX);
        EXPECT_LE(hi->pos.x, c.maxX);
        for (const auto& vx : v) EXPECT_GE(vx.pos.y, 100 - 1);  // below the top of the line
    }
}

TEST_F(Draw2DTest, InvalidUtf8StillLaysOut) {
    // 0xE6 opens a three-byte sequence but 'b' cannot continue it, and 0xFF never occurs in UTF-8.
    // The text must still come out wider than "ab", so the bad bytes take up room instead of
    // vanishing.
    const char bad[] = {'a', static_cast<char>(0xE6), 'b', static_cast<char>(0xFF), 0};
    Vec2 s = Draw2D::measureText(bad, 20);
    EXPECT_GT(s.x, Draw2D::measureText("ab", 20).x);
}
