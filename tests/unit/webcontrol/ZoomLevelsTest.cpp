#include "platform/webcontrol/ZoomLevels.h"

#include <gtest/gtest.h>

namespace qx::web {
namespace {

TEST(NextZoomPercent, StepsThroughTheLevelsAndStopsAtTheEnds) {
    struct Case {
        int percent;
        int steps;
        int expected;
    };
    const Case cases[] = {
        {100, 1, 110}, {100, -1, 90}, {100, 2, 125}, {100, -3, 75}, {100, 0, 100},
        {500, 1, 500}, {25, -1, 25},   // the ends stay
        {105, 1, 110}, {105, -1, 100},  // between two levels: the next one that way
        {1000, -1, 400}, {5, 1, 33},    // out of range: clamped first
        {33, -1, 25}, {400, 1, 500},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.percent << " by " << c.steps);
        EXPECT_EQ(NextZoomPercent(c.percent, c.steps), c.expected);
    }
    EXPECT_EQ(ClampZoomPercent(0), kMinZoomPercent);
    EXPECT_EQ(ClampZoomPercent(9999), kMaxZoomPercent);
}

}  // namespace
}  // namespace qx::web
