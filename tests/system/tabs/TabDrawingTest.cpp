// How a tab is drawn, in pixels of its title button: the background frame by state stretched
// onto the tab, the icon, the title cut to what fits, and the close glyph by the hot flag.

#include "TabTest.h"

namespace qx::systest {
namespace {

using namespace tabskin;

struct DrawCase {
    const char* name;
    bool selected;
    bool closeHot;
    std::uint32_t background;
    std::uint32_t glyph;
};

class TabDrawingTest : public BrowserTest, public ::testing::WithParamInterface<DrawCase> {};

// Any pixel that is neither the frame, the icon nor the glyph: the title's ink.
bool IsInk(std::uint32_t pixel, std::uint32_t background) {
    return pixel != background && pixel != skin::kTabIcon && pixel != 0;
}

TEST_P(TabDrawingTest, FrameIconGlyphByState) {
    const DrawCase& c = GetParam();
    HWND title = nullptr;
    Then([&] {
        // A second tab, so the first can be drawn as a plain one.
        MainFrame()->OpenNewTab();
        CQXTabTitleButton& button = *Tab(1).m_pTitleButton;
        title = button.GetSafeHwnd();
        button.m_bSelected = c.selected;
        button.m_bCloseHot = c.closeHot;
        button.m_strTitle = u"";
        Tab(1).RepaintTitle();
    });
    Then([&] {
        RECT rc{};
        ::GetWindowRect(title, &rc);
        ASSERT_EQ(rc.right - rc.left, kTabWidth);
        ASSERT_EQ(rc.bottom - rc.top, kTabHeight);
        // The 40 x 26 frame stretched over the whole 160 x 26 tab.
        for (POINT p : {POINT{0, 0}, POINT{100, 2}, POINT{159, 25}, POINT{60, 24}}) {
            EXPECT_EQ(WindowPixel(title, p.x, p.y), c.background) << c.name << " at " << p.x << ", " << p.y;
        }
        EXPECT_EQ(WindowPixel(title, kIconX, kIconY), skin::kTabIcon) << c.name;
        EXPECT_EQ(WindowPixel(title, kIconX + kIconSize - 1, kIconY + kIconSize - 1), skin::kTabIcon) << c.name;
        // The glyph at (W - 20, 7), 12 x 12.
        EXPECT_EQ(WindowPixel(title, kTabWidth - kCloseX, kCloseY), c.glyph) << c.name;
        EXPECT_EQ(WindowPixel(title, kTabWidth - kCloseX + kCloseSize - 1, kCloseY + kCloseSize - 1), c.glyph) << c.name;
        // An empty title draws no text.
        for (int x = kIconX + kIconSize; x < kTabWidth - kCloseX; ++x) {
            for (int y = 0; y < kTabHeight; ++y) ASSERT_FALSE(IsInk(WindowPixel(title, x, y), c.background)) << x << ", " << y;
        }
        KeepWindowImageOnFailure(title, std::string("tab-") + c.name);
    });
    EXPECT_EQ(Run(), 0);
}

INSTANTIATE_TEST_SUITE_P(
    States, TabDrawingTest,
    ::testing::Values(DrawCase{"plain", false, false, skin::kTabFrames[0], skin::kCloseFrames[0]},
                      DrawCase{"close-hot", false, true, skin::kTabFrames[1], skin::kCloseFrames[2]},
                      DrawCase{"selected", true, false, skin::kTabFrames[2], skin::kCloseFrames[0]},
                      // The current tab shows its selected frame even with the glyph hot.
                      DrawCase{"selected-close-hot", true, true, skin::kTabFrames[2], skin::kCloseFrames[2]}));

TEST_F(BrowserTest, ATitleIsCutToWhatFitsWithoutAnEllipsis) {
    HWND title = nullptr;
    const std::uint32_t background = skin::kTabFrames[2];
    Then([&] {
        CQXTabTitleButton& button = *Tab(1).m_pTitleButton;
        title = button.GetSafeHwnd();
        button.m_strTitle = std::u16string(300, u'W');
        Tab(1).RepaintTitle();
    });
    Then([&] {
        // Ink from the text's left edge (the icon's right edge, 22) ...
        bool inked = false;
        for (int x = kIconX + kIconSize; x < kIconX + kIconSize + 20; ++x) {
            for (int y = 0; y < kTabHeight; ++y) inked = inked || IsInk(WindowPixel(title, x, y), background);
        }
        EXPECT_TRUE(inked) << "the title is drawn";
        // ... and none past the room it has: W - 20 - 6 - 16 = 118 from 22, that is up to 140.
        for (int x = kTabWidth - kCloseX + kCloseSize; x < kTabWidth; ++x) {
            for (int y = 0; y < kTabHeight; ++y) {
                EXPECT_FALSE(IsInk(WindowPixel(title, x, y), background)) << "text past the cut at " << x << ", " << y;
            }
        }
        KeepWindowImageOnFailure(title, "tab-cut-title");
    });
    EXPECT_EQ(Run(), 0);
}

TEST_F(BrowserTest, TitlesOfAnyLengthAndScriptAreDrawnSafely) {
    const std::u16string titles[] = {
        u"", std::u16string(249, u'a'), std::u16string(250, u'a'), std::u16string(100000, u'x'),
        u"\U0001F600\U0001F601\U0001F602 emoji", u"\u05E9\u05DC\u05D5\u05DD \u0645\u0631\u062D\u0628\u0627",
        std::u16string(1, u'\xD800') + u"lone surrogate",
    };
    std::size_t next = 0;
    for (std::size_t i = 0; i < std::size(titles); ++i) {
        Then([&] {
            Tab(1).m_pTitleButton->m_strTitle = titles[next++];
            Tab(1).RepaintTitle();
        });
    }
    Then([&] { EXPECT_EQ(next, std::size(titles)); });
    EXPECT_EQ(Run(), 0);
}

}  // namespace
}  // namespace qx::systest
