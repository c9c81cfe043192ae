// The tab strip's model and placement: numbers, the current tab, the neighbour rule, widths and
// places, and the states no caller reaches.

#include "TabStripFixture.h"

#include <vector>

namespace qx::tabs::test {
namespace {

// A number of tabs and the width each tab is expected to get.
struct WidthCase {
    int tabs;
    int width;
};

class TabWidthTest : public TabStripFixture, public ::testing::WithParamInterface<WidthCase> {};

// The tabs sit side by side from x = 3, each title spanning 78 to 108 in height, and the 30-wide
// add button spans 80 to 106. Width is capped at 180: with 3 tabs, 570 / 3 = 190 becomes 180 and
// the add button stands at 3 + 540 = 543. With 7 tabs, 570 / 7 = 81.4 is truncated to 81.
TEST_P(TabWidthTest, TabsShareTheStripAndTheAddButtonFollowsTheLast) {
    const WidthCase& c = GetParam();
    std::vector<int> ids;
    for (int i = 0; i < c.tabs; ++i) ids.push_back(Open());
    int x = 3;
    for (int id : ids) {
        EXPECT_EQ(TitleRect(id), (RECT{x, 78, x + c.width, 108})) << "tab " << id;
        // The close button sits m_nX left of the tab's right edge, m_nY below its top.
        EXPECT_EQ(CloseRect(id), (RECT{x + c.width - 20, 85, x + c.width - 8, 97})) << "tab " << id;
        x += c.width;
    }
    EXPECT_EQ(AddRect(), (RECT{x, 80, x + 30, 106}));
}

// (600 - 30) / 4 = 142.5, truncated: the add button stands at 3 + 4 x 142 = 571.
INSTANTIATE_TEST_SUITE_P(WorkedExample, TabWidthTest,
                         ::testing::Values(WidthCase{1, 180}, WidthCase{3, 180}, WidthCase{4, 142}, WidthCase{7, 81}));

// Numbers start at 1 and only grow: after 2 is closed, the next tab gets 4, not 2.
TEST_F(TabStripFixture, NumbersAreNeverReusedAndTabsStandInNumberOrder) {
    EXPECT_EQ(Open(), 1);
    EXPECT_EQ(Open(), 2);
    EXPECT_EQ(Open(), 3);
    strip.CloseTab(2);
    EXPECT_EQ(Open(), 4);
    EXPECT_EQ(strip.TabNumbers(), (std::vector<int>{1, 3, 4}));
    // Placement exists only after LayoutTabs, so the positions are compared after it.
    strip.LayoutTabs();
    EXPECT_LT(TitleRect(3).left, TitleRect(4).left) << "4 stands right of 3";
    EXPECT_EQ(strip.m_nTabCount, 3);
    // Each of a tab's three buttons carries the tab's number, which the strip uses to find the tab
    // again.
    for (int id : strip.TabNumbers()) {
        const CQXTabPage& tab = *strip.FindTab(id);
        EXPECT_EQ(tab.m_nId, id);
        EXPECT_EQ(tab.m_pTitleButton->m_nTabId, id);
        EXPECT_EQ(tab.m_pCloseButton->m_nTabId, id);
        EXPECT_EQ(tab.m_pIconButton->m_nTabId, id);
    }
}

// Which tab is current, which one is closed, and which one should be current afterwards.
struct NeighbourCase {
    const char* name;
    int current;  // made current before closing
    int closed;
    int expected;
};

class NeighbourTest : public TabStripFixture, public ::testing::WithParamInterface<NeighbourCase> {};

// The first layout shows the chosen current page; the second, after the close, must show and mark
// the new current tab, and the closed number can no longer be found.
TEST_P(NeighbourTest, ClosingTheCurrentTabMakesItsRightNeighbourCurrentElseItsLeft) {
    const NeighbourCase& c = GetParam();
    Open();
    Open();
    Open();
    strip.SelectTab(c.current);
    strip.LayoutTabs();
    strip.CloseTab(c.closed);
    strip.LayoutTabs();
    EXPECT_EQ(Current(), c.expected) << c.name;
    EXPECT_TRUE(strip.FindTab(c.expected)->m_pTitleButton->m_bSelected) << c.name;
    EXPECT_TRUE(Visible(strip.FindTab(c.expected)->m_pPage.get())) << c.name;
    EXPECT_EQ(strip.FindTab(c.closed), nullptr) << c.name;
}

INSTANTIATE_TEST_SUITE_P(Cases, NeighbourTest,
                         ::testing::Values(NeighbourCase{"middle: right neighbour", 2, 2, 3},
                                           NeighbourCase{"last: left neighbour", 3, 3, 2},
                                           NeighbourCase{"first: right neighbour", 1, 1, 2},
                                           NeighbourCase{"another tab: current stays", 3, 1, 3}));

// CloseTab only hides the four windows; ReleaseClosedTabs destroys them and the page's engine,
// leaving the first tab's engine as the only one.
TEST_F(TabStripFixture, AClosedTabsWindowsAreHiddenAndGoneOnceReleased) {
    Open();
    const int second = Open();
    CQXTabPage* tab = strip.FindTab(second);
    const HWND windows[] = {tab->m_pTitleButton->m_hWnd, tab->m_pCloseButton->m_hWnd, tab->m_pIconButton->m_hWnd,
                            tab->m_pPage->m_hWnd};
    strip.CloseTab(second);
    for (HWND hwnd : windows) EXPECT_FALSE(::IsWindowVisible(hwnd));
    strip.ReleaseClosedTabs();
    for (HWND hwnd : windows) EXPECT_FALSE(::IsWindow(hwnd));
    EXPECT_EQ(engines.Count(), 1u) << "the closed page's engine is gone";
}

// Unknown numbers, a closed number and the current number all leave the current tab, its page
// rectangle and its selected mark unchanged.
TEST_F(TabStripFixture, SelectingAnUnknownClosedOrCurrentNumberChangesNothing) {
    Open();
    const int second = Open();
    const int third = Open();
    strip.CloseTab(second);
    strip.LayoutTabs();
    const RECT page = PageRect(third);
    for (int number : {0, -1, 99, second, third}) {
        strip.SelectTab(number);
        EXPECT_EQ(Current(), third) << number;
        EXPECT_EQ(PageRect(third), page) << number;
        EXPECT_TRUE(strip.FindTab(third)->m_pTitleButton->m_bSelected) << number;
    }
}

// Selecting switches the current tab and clears the old tab's mark at once, but the new page
// becomes visible only at the next layout.
TEST_F(TabStripFixture, SelectingATabShowsItsPageAtTheNextLayoutAndHidesTheOld) {
    const int first = Open();
    const int second = Open();
    EXPECT_FALSE(Visible(strip.FindTab(first)->m_pPage.get()));
    strip.SelectTab(first);
    EXPECT_EQ(Current(), first);
    EXPECT_FALSE(Visible(strip.FindTab(second)->m_pPage.get()));
    EXPECT_FALSE(strip.FindTab(second)->m_pTitleButton->m_bSelected);
    strip.LayoutTabs();
    EXPECT_TRUE(Visible(strip.FindTab(first)->m_pPage.get()));
    // The page fills the content area: (40, 108) to (W - 1, H - 24) of the 800 x 600 container.
    EXPECT_EQ(PageRect(first), (RECT{40, 108, 799, 576}));
}

// An unknown number still clears the current tab's selected mark while the tab count stays at 1;
// the next layout marks it again.
TEST_F(TabStripFixture, ClosingAnUnknownNumberOnlyClearsTheSelectedMarkUntilTheNextLayout) {
    const int id = Open();
    strip.CloseTab(42);
    EXPECT_EQ(strip.m_nTabCount, 1);
    EXPECT_FALSE(strip.FindTab(id)->m_pTitleButton->m_bSelected);
    strip.LayoutTabs();
    EXPECT_TRUE(strip.FindTab(id)->m_pTitleButton->m_bSelected);
}

TEST_F(TabStripFixture, AnEmptyContentAreaLeavesThePageWhereItIsUnseen) {
    const int first = Open();
    const int second = Open();
    strip.SelectTab(first);
    const RECT before = PageRect(first);
    // Width rule 40-760 leaves nothing of an 800 wide container.
    strip.m_pContentArea = Area(u"content.png,40,108,40-760,108-24,L");
    strip.LayoutTabs();
    // The page keeps its old rectangle and is hidden instead of being shrunk to nothing, while the
    // buttons are still placed at 180 wide.
    EXPECT_EQ(PageRect(first), before);
    EXPECT_FALSE(Visible(strip.FindTab(first)->m_pPage.get()));
    EXPECT_EQ(TitleRect(second).left, 3 + 180) << "the buttons are placed all the same";
}

TEST_F(TabStripFixture, WithoutAContainerLayoutDoesNothing) {
    // The tab goes straight to the strip instead of through Open; with no container, layout places
    // nothing, so the title and add buttons stay at empty rectangles.
    auto tab = std::make_unique<CQXTabPage>();
    ASSERT_TRUE(tab->CreateButtons(&frame, strip));
    CQXTabPage* added = tab.get();
    strip.AddTab(std::move(tab));
    EXPECT_EQ(RectIn(frame.m_hWnd, added->m_pTitleButton->m_hWnd), (RECT{0, 0, 0, 0}));
    EXPECT_EQ(AddRect(), (RECT{0, 0, 0, 0}));
}

// After the last tab closes there is no current tab; layout, selecting and closing the closed
// number must all be harmless.
TEST_F(TabStripFixture, WithTheLastTabClosedLayoutAndSelectionDoNoHarm) {
    const int id = Open();
    strip.CloseTab(id);
    EXPECT_EQ(strip.m_pCurrentTab, nullptr);
    EXPECT_EQ(strip.m_nTabCount, 0);
    strip.LayoutTabs();
    strip.SelectTab(id);
    strip.CloseTab(id);
    strip.ReleaseClosedTabs();
    EXPECT_EQ(Open(), id + 1) << "a new tab after the last closed one is current";
    EXPECT_EQ(Current(), id + 1);
}

TEST_F(TabStripFixture, TabsThatNoLongerFitStayReachableAndNeverNarrowerThanIconAndGlyph) {
    std::vector<int> ids;
    for (int i = 0; i < 40; ++i) ids.push_back(Open());
    // The narrowest tab holds its icon (6 + 16) and its close glyph (20 from the right edge).
    const int narrowest = 42;
    // With 40 tabs, 570 / 40 = 14 is below the minimum, so each tab is 42 wide and 570 / 42 =
    // 13.57 gives 13 shown tabs.
    const int shown = (600 - 30) / narrowest;
    int visible = 0;
    for (int id : ids) {
        if (!Visible(strip.FindTab(id)->m_pTitleButton.get())) continue;
        ++visible;
        const RECT rc = TitleRect(id);
        EXPECT_EQ(rc.right - rc.left, narrowest);
    }
    EXPECT_EQ(visible, shown);
    // The newest tab is current, so the shown run has to include it.
    EXPECT_TRUE(Visible(strip.FindTab(ids.back())->m_pTitleButton.get())) << "the current tab is shown";
    // Going to the first tab brings it back into view.
    strip.SelectTab(ids.front());
    strip.LayoutTabs();
    EXPECT_TRUE(Visible(strip.FindTab(ids.front())->m_pTitleButton.get()));
    EXPECT_TRUE(Visible(strip.FindTab(ids.front())->m_pCloseButton.get()));
    // After selecting the first tab, the shown run starts with it at x = 3, and the last tab's
    // buttons are hidden.
    EXPECT_EQ(TitleRect(ids.front()).left, 3);
    EXPECT_FALSE(Visible(strip.FindTab(ids.back())->m_pTitleButton.get()));
    EXPECT_FALSE(Visible(strip.FindTab(ids.back())->m_pCloseButton.get()));
}

}  // namespace
}  // namespace qx::tabs::test
