// How wide the tabs are and which of them are shown, as a table.

#include <gtest/gtest.h>

#include "tabs/TabStripGeometry.h"

namespace {

struct GeometryCase {
    const char* name;
    int strip, add, maxWidth, minWidth, count, current, firstShown;
    TabStripGeometry expected;
};

class TabStripGeometryTest : public ::testing::TestWithParam<GeometryCase> {};

TEST_P(TabStripGeometryTest, WidthAndShownTabs) {
    const GeometryCase& c = GetParam();
    const TabStripGeometry g = ComputeTabStrip(c.strip, c.add, c.maxWidth, c.minWidth, c.count, c.current, c.firstShown);
    EXPECT_EQ(g.nTabWidth, c.expected.nTabWidth) << c.name;
    EXPECT_EQ(g.nFirstShown, c.expected.nFirstShown) << c.name;
    EXPECT_EQ(g.nShownCount, c.expected.nShownCount) << c.name;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, TabStripGeometryTest,
    ::testing::Values(
        // The worked example: a 600 wide strip, a 30 wide add button, tabs at most 180 wide.
        GeometryCase{"one tab", 600, 30, 180, 42, 1, 0, 0, {180, 0, 1}},
        GeometryCase{"three tabs", 600, 30, 180, 42, 3, 2, 0, {180, 0, 3}},
        GeometryCase{"four tabs shrink", 600, 30, 180, 42, 4, 3, 0, {142, 0, 4}},
        GeometryCase{"exactly the narrowest", 600, 30, 180, 57, 10, 9, 0, {57, 0, 10}},
        // Past the narrowest width a window of tabs is shown, holding the current one.
        GeometryCase{"too many, current last", 600, 30, 180, 42, 100, 99, 0, {42, 87, 13}},
        GeometryCase{"too many, current first", 600, 30, 180, 42, 100, 0, 50, {42, 0, 13}},
        GeometryCase{"too many, current inside the window", 600, 30, 180, 42, 100, 55, 50, {42, 50, 13}},
        GeometryCase{"window kept in range", 600, 30, 180, 42, 20, 19, 50, {42, 7, 13}},
        GeometryCase{"no current tab", 600, 30, 180, 42, 100, -1, 3, {42, 3, 13}},
        // A strip narrower than the add button still shows the current tab.
        GeometryCase{"no room at all", 20, 30, 180, 42, 5, 4, 0, {42, 4, 1}},
        GeometryCase{"no tabs", 600, 30, 180, 42, 0, -1, 0, {0, 0, 0}},
        // Absurd skin numbers do not overflow.
        GeometryCase{"huge strip", 2147483647, -2147483647 - 1, 180, 42, 2, 0, 0, {180, 0, 2}}));

}  // namespace
