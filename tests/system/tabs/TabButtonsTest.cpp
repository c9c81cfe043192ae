// What the tab buttons tell the main window: a pressed title or close button announces its tab
// before the command arrives; resting on a close button and leaving it write the mailbox.

#include "TabTest.h"

namespace qx::systest {
namespace {

// The main window's mailbox.
CString Mailbox() { return MainFrame()->GetWindowText(); }

POINT Nudged(HWND hwnd) {
    const POINT centre = CentreOf(hwnd);
    return {centre.x + 1, centre.y};
}

TEST_F(BrowserTest, PressingATitleAnnouncesItsTabBeforeTheSelectCommand) {
    POINT first{};
    Then([&] {
        MainFrame()->OpenNewTab();
        MainFrame()->OpenNewTab();
        ASSERT_EQ(CurrentTab(), 3);
        first = CentreOf(Tab(1).m_pTitleButton->GetSafeHwnd());
        Desktop().Press(first);
    });
    Then([&] {
        EXPECT_EQ(g_nClickedTabId, 1);
        EXPECT_EQ(Mailbox(), u"1");
        EXPECT_EQ(CurrentTab(), 3) << "the command comes with the release";
        Desktop().Release(first);
    });
    Then([&] {
        EXPECT_EQ(CurrentTab(), 1);
        EXPECT_TRUE(Tab(1).m_pTitleButton->m_bSelected);
        EXPECT_FALSE(Tab(3).m_pTitleButton->m_bSelected);
        EXPECT_TRUE(::IsWindowVisible(Tab(1).m_pPage->GetSafeHwnd()));
        EXPECT_FALSE(::IsWindowVisible(Tab(3).m_pPage->GetSafeHwnd()));
    });
    EXPECT_EQ(Run(), 0);
}

class CloseHoverTest : public BrowserTest {
protected:
    void RestOn(HWND hwnd) { Desktop().MovePointer(CentreOf(hwnd)); }
};

TEST_F(CloseHoverTest, RestingOnACloseButtonWritesShowCloseBtnAndLeavingEmptiesTheMailbox) {
    Then([&] {
        for (int i = 0; i < 6; ++i) MainFrame()->OpenNewTab();
        RestOn(Tab(7).m_pCloseButton->GetSafeHwnd());
    });
    Then([&] { Desktop().MovePointer(Nudged(Tab(7).m_pCloseButton->GetSafeHwnd())); });
    // The hover report comes once the pointer has rested.
    Then([&] { Desktop().AdvanceClock(10); });
    Then([&] {
        EXPECT_EQ(Mailbox(), u"ShowCloseBtn7");
        Desktop().AdvanceClock(20);
    });
    // The timer reads the mailbox: tab 7's glyph is hot.
    Then([&] {
        EXPECT_TRUE(Tab(7).m_pTitleButton->m_bCloseHot);
        EXPECT_EQ(MainFrame()->m_nCloseBtnTab, 7);
        Desktop().MovePointer(CentreOf(MainFrame()->m_editStatus.GetSafeHwnd()));
    });
    Then([&] {
        EXPECT_EQ(Mailbox(), u"");
        // Leaving alone does not clear the flag; another tab's number does.
        EXPECT_TRUE(Tab(7).m_pTitleButton->m_bCloseHot);
        RestOn(Tab(3).m_pCloseButton->GetSafeHwnd());
    });
    Then([&] { Desktop().MovePointer(Nudged(Tab(3).m_pCloseButton->GetSafeHwnd())); });
    Then([&] { Desktop().AdvanceClock(10); });
    Then([&] { Desktop().AdvanceClock(20); });
    Then([&] {
        EXPECT_FALSE(Tab(7).m_pTitleButton->m_bCloseHot);
        EXPECT_TRUE(Tab(3).m_pTitleButton->m_bCloseHot);
    });
    EXPECT_EQ(Run(), 0);
}

TEST_F(BrowserTest, ADoubleClickOnATitleActsAsTwoClicksOnTheFirstPressesNumber) {
    Then([&] {
        MainFrame()->OpenNewTab();
        Desktop().DoubleClick(CentreOf(Tab(1).m_pTitleButton->GetSafeHwnd()));
    });
    Then([&] {
        EXPECT_EQ(CurrentTab(), 1);
        EXPECT_EQ(g_nClickedTabId, 1);
    });
    EXPECT_EQ(Run(), 0);
}

TEST_F(BrowserTest, ClickingACloseButtonClosesItsTabAndTheLastOneGoesHome) {
    Then([&] {
        MainFrame()->OpenNewTab();
        Desktop().Click(CentreOf(Tab(1).m_pCloseButton->GetSafeHwnd()));
    });
    Then([&] {
        EXPECT_EQ(Strip().TabNumbers(), std::vector<int>{2});
        EXPECT_EQ(CurrentTab(), 2);
        Desktop().Click(CentreOf(Tab(2).m_pCloseButton->GetSafeHwnd()));
    });
    ThenSoon([&] {
        // The last tab stays open and goes to the home page.
        EXPECT_EQ(Strip().TabNumbers(), std::vector<int>{2});
        ASSERT_FALSE(Web().Requests().empty());
        EXPECT_EQ(Web().Requests().back(), CQXMainFrame::kHomeUrl);
    });
    EXPECT_EQ(Run(), 0);
}

}  // namespace
}  // namespace qx::systest
