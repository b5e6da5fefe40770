// The lottery's weighted pick over "1-1-1-1-1-1-1-1-50-42".
#include <gtest/gtest.h>
#include <vector>
#include "shell/goLuckyDraw.h"

namespace mc {

// Checks the weighted pick with fixed rolls, where the box is exact, and with random ones, where
// only the range is known.
TEST(LotteryDraw, PicksByRunningSum) {
    const std::vector<int> weights{1, 1, 1, 1, 1, 1, 1, 1, 50, 42};
    // The first box whose running sum exceeds the roll wins: 57 is below 58, so box 8; 100 exceeds
    // none, so 0.
    struct Case {
        int roll, box;
    } cases[] = {{1, 1}, {7, 7}, {8, 8}, {57, 8}, {58, 9}, {99, 9}, {100, 0}};
    for (const Case& c : cases) EXPECT_EQ(goLuckyDraw::Pick(weights, c.roll), c.box) << c.roll;
}

TEST(LotteryDraw, StaysInRange) {
    const std::vector<int> weights{1, 1, 1, 1, 1, 1, 1, 1, 50, 42};
    for (int i = 0; i < 200; ++i) {
        const int box = goLuckyDraw::RandomNum(weights, 100);
        EXPECT_GE(box, 0);
        EXPECT_LE(box, 9);
    }
    EXPECT_EQ(goLuckyDraw::RandomNum({}, 100), 0);
    EXPECT_EQ(goLuckyDraw::RandomNum(weights, 0), 0);
}

}  // namespace mc
