// The part of a page title a tab measures and draws.

#include <gtest/gtest.h>

#include "tabs/QXTabTitleButton.h"

namespace {

// Each case gives a title and the number of UTF-16 units ClampTitle should keep.
struct ClampCase {
    const char* name;
    std::u16string title;
    std::size_t expectedLength;
};

class ClampTitleTest : public ::testing::TestWithParam<ClampCase> {};

TEST_P(ClampTitleTest, KeepsAtMost249UnitsWithoutSplittingAPair) {
    const ClampCase& c = GetParam();
    const CString clamped = CQXTabTitleButton::ClampTitle(c.title);
    // Checking the content as well as the size fails a clamp that keeps the right count but alters
    // the text.
    EXPECT_EQ(clamped.size(), c.expectedLength) << c.name;
    EXPECT_EQ(clamped, c.title.substr(0, c.expectedLength)) << c.name;
}

// With a surrogate pair as unit, each repetition adds two code units.
std::u16string Repeat(std::u16string_view unit, std::size_t times) {
    std::u16string text;
    for (std::size_t i = 0; i < times; ++i) text += unit;
    return text;
}

INSTANTIATE_TEST_SUITE_P(
    Titles, ClampTitleTest,
    ::testing::Values(ClampCase{"empty", u"", 0}, ClampCase{"short", u"Hello", 5},
                      ClampCase{"249", Repeat(u"a", 249), 249}, ClampCase{"250", Repeat(u"a", 250), 249},
                      ClampCase{"100000", Repeat(u"b", 100000), 249},
                      // 124 pairs are 248 units; the 125th pair would end at 250.
                      ClampCase{"pairs", Repeat(u"\U0001F600", 200), 248},
                      ClampCase{"pair at the cut", u"a" + Repeat(u"\U0001F600", 200), 249},
                      ClampCase{"right to left", Repeat(u"\u05E9\u05DC\u05D5\u05DD ", 100), 249}));

}  // namespace
