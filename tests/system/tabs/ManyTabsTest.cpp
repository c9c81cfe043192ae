// Tabs opened and closed by the thousand leave nothing behind: no window, no page engine, no
// drawing object (and, under AddressSanitizer, no memory).

#include "TabTest.h"

#include "platform/gfx/GdiPlus.h"

namespace qx::systest {
namespace {

std::size_t WindowCount() {
    std::size_t count = 0;
    // Every window of the program is a descendant of the main window, or one of the two top-level
    // windows and their owner.
    std::function<void(HWND)> walk = [&](HWND parent) {
        for (HWND child = ::GetWindow(parent, GW_CHILD); child; child = ::GetWindow(child, GW_HWNDNEXT)) {
            ++count;
            walk(child);
        }
    };
    walk(MainFrame()->GetSafeHwnd());
    return count;
}

TEST_F(BrowserTest, AThousandTabsOpenedAndClosedLeaveNoWindowBehind) {
    std::size_t windowsBefore = 0;
    std::size_t enginesBefore = 0;
    std::size_t objectsBefore = 0;
    Then([&] {
        windowsBefore = WindowCount();
        enginesBefore = m_pEngines->Count();
        objectsBefore = gfx::LiveGdiplusObjectCount();
    });
    for (int round = 0; round < 10; ++round) {
        Then([&] {
            for (int i = 0; i < 100; ++i) MainFrame()->SendMessage(WM_COMMAND, IDC_TAB_ADD);
        });
        Then([&] {
            // Closed the way the close buttons close them, each in turn.
            while (Strip().m_nTabCount > 1) {
                g_nClickedTabId = CurrentTab();
                MainFrame()->SendMessage(WM_COMMAND, IDC_TAB_CLOSE);
            }
        });
    }
    Then([&] {
        EXPECT_EQ(Strip().m_nTabCount, 1);
        EXPECT_EQ(WindowCount(), windowsBefore);
        EXPECT_EQ(m_pEngines->Count(), enginesBefore);
        EXPECT_EQ(gfx::LiveGdiplusObjectCount(), objectsBefore);
        EXPECT_EQ(g_nNextTabId, 1002) << "numbers are never given twice";
    });
    EXPECT_EQ(Run(), 0);
}

}  // namespace
}  // namespace qx::systest
