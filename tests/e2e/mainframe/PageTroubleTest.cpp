// Pages that go wrong in the real window: a web process that dies, script that never ends, a
// page that opens windows on its own. Each costs the user that page at most, never the window.

#include "tests/e2e/mainframe/BrowserWindowTest.h"
#include "tests/e2e/support/HostilePages.h"
#include "tests/e2e/support/ProcessTable.h"

#include <algorithm>
#include <csignal>

namespace qx::e2e {
namespace {

const std::string kCrashPageTitle = "网页已停止运行";

const Page kStuck{"/stuck", "Stuck page", 0x4E342E, StuckScript()};
// Fifty windows from timers, then a link covering the page that opens one on a click.
const Page kStorm{"/storm", "Storm page", 0x00838F,
                  PopupStormScript(50, "/popup") +
                      "<a href='/popup' target='_blank' style='display:block;height:100vh'></a>"};

class PageTroubleTest : public BrowserWindowTest {
protected:
    void SetUp() override {
        BrowserWindowTest::SetUp();
        if (!Ready()) return;
        m_server.AddPage(kStuck.path, Html(kStuck));
        m_server.AddPage("/looping", "", "text/plain");
        m_server.AddPage(kStorm.path, Html(kStorm));
        m_server.AddPage("/stormed", "", "text/plain");
    }
    ::testing::AssertionResult WaitForCrashPage() {
        if (WaitUntil([&] { return Caption() == kTitledCaption + kCrashPageTitle; }, 30s)) {
            return ::testing::AssertionSuccess();
        }
        return ::testing::AssertionFailure() << "waiting for the crash page: the caption is \"" << Caption() << "\"";
    }
};

TEST_F(PageTroubleTest, AKilledWebProcessCostsItsTabThePageUntilRefreshAndNothingElse) {
    ASSERT_TRUE(Launch({&kGreen}));
    const std::vector<pid_t> before = WebProcessesUnder(m_program.Pid());
    ASSERT_TRUE(OpenTabOn(kBlue, 1));
    // Each tab has a process of its own: the one that came with the second tab is its.
    std::vector<pid_t> added;
    for (const pid_t pid : WebProcessesUnder(m_program.Pid())) {
        if (std::find(before.begin(), before.end(), pid) == before.end()) added.push_back(pid);
    }
    ASSERT_EQ(added.size(), 1u);
    ASSERT_EQ(kill(added.front(), SIGKILL), 0);

    EXPECT_TRUE(WaitForCrashPage());
    EXPECT_TRUE(m_program.IsRunning());
    // The other tab shows its page and still loads.
    ASSERT_TRUE(ClickAt(TabTitle(0)));
    EXPECT_TRUE(WaitForPage(kGreen));
    ASSERT_TRUE(ClickAt(LeftButton("BTN_REFRESH")));
    EXPECT_TRUE(WaitUntil([&] { return m_server.Hits(kGreen.path) == 2; }));
    // Refresh brings the lost page back.
    ASSERT_TRUE(ClickAt(TabTitle(1)));
    EXPECT_TRUE(WaitForCrashPage());
    ASSERT_TRUE(ClickAt(LeftButton("BTN_REFRESH")));
    EXPECT_TRUE(WaitForPage(kBlue));
    EXPECT_EQ(m_server.Hits(kBlue.path), 2);
    EXPECT_TRUE(m_program.IsRunning());
}

TEST_F(PageTroubleTest, APageInAnEndlessLoopLeavesTheWindowWorkingAndStopEndsIt) {
    ASSERT_TRUE(Launch({&kGreen}));
    ASSERT_TRUE(ClickAt(AddButton(1)));
    ASSERT_TRUE(WaitForErrorPage());
    ASSERT_TRUE(TypeIntoAddressBox(m_server.Url(kStuck.path)));
    ASSERT_TRUE(Xdotool("key Return"));
    ASSERT_TRUE(WaitUntil([&] { return m_server.Hits("/looping") == 1; }, 30s));

    // Tabs still switch, open and close while the page runs.
    ASSERT_TRUE(ClickAt(TabTitle(0)));
    EXPECT_TRUE(WaitForPage(kGreen));
    ASSERT_TRUE(Xdotool("key ctrl+t"));
    EXPECT_TRUE(WaitForErrorPage());
    ASSERT_TRUE(ClickAt(TabClose(2)));
    EXPECT_TRUE(WaitUntil([&] { return Caption() == kTitledCaption + kStuck.title; })) << Caption();

    // Stop ends the page that does not answer; refresh loads it again.
    ASSERT_TRUE(ClickAt(LeftButton("BTN_STOP")));
    EXPECT_TRUE(WaitForCrashPage());
    ASSERT_TRUE(ClickAt(LeftButton("BTN_REFRESH")));
    EXPECT_TRUE(WaitUntil([&] { return m_server.Hits("/looping") == 2; }, 30s));
    // Its tab closes like any other, stuck again or not.
    ASSERT_TRUE(ClickAt(TabClose(1)));
    EXPECT_TRUE(WaitForPage(kGreen));
    EXPECT_TRUE(m_program.IsRunning());
}

TEST_F(PageTroubleTest, WindowsAPageOpensFromTimersOpenNoTabWhileAClickedLinkOpensOne) {
    ASSERT_TRUE(Launch({&kStorm}));
    ASSERT_TRUE(WaitUntil([&] { return m_server.Hits("/stormed") == 1; }, 30s));
    EXPECT_EQ(m_server.Hits(kPopup.path), 0);

    ASSERT_TRUE(ClickAt(kInPage));
    EXPECT_TRUE(WaitForPage(kPopup));
    EXPECT_EQ(m_server.Hits(kPopup.path), 1);
    // Two tabs in all: the add button stands right of the second.
    ASSERT_TRUE(ClickAt(TabTitle(0)));
    EXPECT_TRUE(WaitForPage(kStorm));
    ASSERT_TRUE(ClickAt(AddButton(2)));
    EXPECT_TRUE(WaitForErrorPage());
    ASSERT_TRUE(ClickAt(TabTitle(1)));
    EXPECT_TRUE(WaitForPage(kPopup));
}

}  // namespace
}  // namespace qx::e2e
