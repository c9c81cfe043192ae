// The main window following its pages: each notification a page dialog sends, as the record the
// page dialog fills, and the same from a scripted page load.

#include <algorithm>

#include "browser/QXExplorerControlDlg.h"
#include "mainframe/QXMainFrame.h"
#include "res/ResourceIds.h"
#include "system/mainframe/MainFrameTest.h"

namespace qx::systest {
namespace {

// These helpers read the frame and its tab strip without checking for null, so the tests call them
// only inside Then blocks, once the main window exists.
CQXTabCtrl& Strip() { return *MainFrame()->m_pTabCtrl; }
// Gives 0 when no tab is current, so a comparison with a real tab number fails instead of
// dereferencing a null pointer.
int CurrentTab() { return Strip().m_pCurrentTab ? Strip().m_pCurrentTab->m_nId : 0; }
CString Status() { return MainFrame()->m_editStatus.GetWindowText(); }
CString TitleBox() { return MainFrame()->m_editTitle.GetWindowText(); }
CString Caption() { return Background()->GetWindowText(); }

// Sends a notification as the page dialog of tab nTabId does.
LRESULT Notify(UINT code, int nTabId, const std::function<void(NMPAGEEVENT&)>& fill = {}) {
    NMPAGEEVENT record;
    // The header names the page area as sender and id, so the frame's WM_NOTIFY handling receives
    // the record as it would from a page dialog.
    record.hdr.hwndFrom = MainFrame()->m_staticPageArea.GetSafeHwnd();
    record.hdr.idFrom = IDC_PAGE_AREA;
    record.hdr.code = code;
    record.nTabId = nTabId;
    // fill runs after the header and tab number are set, so a case can override any of them. An
    // empty std::function is skipped and leaves the record as constructed.
    if (fill) fill(record);
    // SendMessage returns only after the handler has finished, so the record on this stack frame
    // stays valid for the whole call, and the handler's own result comes back.
    return MainFrame()->SendMessage(WM_NOTIFY, IDC_PAGE_AREA, reinterpret_cast<LPARAM>(&record));
}

// One row of the table: name labels failures, fill sets the event fields that code reads, and
// expected is the whole status line afterwards.
struct StatusCase {
    const char* name;
    UINT code;
    std::function<void(NMPAGEEVENT&)> fill;
    std::u16string expected;
};

class StatusLineTest : public MainFrameTest, public ::testing::WithParamInterface<StatusCase> {};

TEST_P(StatusLineTest, EveryTabsNotificationWritesTheStatusLine) {
    const StatusCase& c = GetParam();
    Then([&] {
        // From a tab that is not the current one, and from none at all: the status line alike.
        for (int tab : {CurrentTab(), 99}) {
            // Reseeded on every pass, so a notification that writes nothing leaves "before", which
            // the navigate-complete case expects.
            MainFrame()->m_editStatus.SetWindowText(u"before");
            EXPECT_EQ(Notify(c.code, tab, c.fill), 0) << c.name;
            EXPECT_EQ(Status(), c.expected) << c.name << " from tab " << tab;
        }
    });
    EXPECT_EQ(Run(), 0);
}

// Only the address and size of these three bytes reach the status text, never their values. The
// array is at namespace scope, so the pointer outlives every test.
BYTE kBody[] = {1, 2, 3};

INSTANTIATE_TEST_SUITE_P(
    Codes, StatusLineTest,
    ::testing::Values(
        StatusCase{"download begin", PN_DOWNLOADBEGIN, {}, u"开始加载"},
        StatusCase{"load complete", PN_LOADCOMPLETE, [](NMPAGEEVENT& e) { e.strUrl = u"http://a/"; }, u"加载完成"},
        StatusCase{"document complete with address", PN_DOCUMENTCOMPLETE,
                   [](NMPAGEEVENT& e) { e.strUrl = u"http://a/"; }, u"加载完成：http://a/"},
        StatusCase{"progress", PN_PROGRESSCHANGE,
                   [](NMPAGEEVENT& e) {
                       // The expected text prints both numbers raw with a trailing space, not as a
                       // fraction or percentage.
                       e.nProgress = 5000;
                       e.nProgressMax = 10000;
                   },
                   u"OnProgressChange: 5000/10000 "},
        StatusCase{"progress -1 of 0", PN_PROGRESSCHANGE,
                   [](NMPAGEEVENT& e) {
                       // A maximum of 0 still gives "-1/0", so the handler must print the numbers
                       // without dividing one by the other.
                       e.nProgress = -1;
                       e.nProgressMax = 0;
                   },
                   u"OnProgressChange: -1/0 "},
        StatusCase{"status text", PN_STATUSTEXTCHANGE, [](NMPAGEEVENT& e) { e.strText = u"http://link/"; },
                   u"状态: \"http://link/"},
        StatusCase{"empty status text", PN_STATUSTEXTCHANGE, {}, u""},
        StatusCase{"before navigate without a body", PN_BEFORENAVIGATE,
                   [](NMPAGEEVENT& e) {
                       // No pPostData is set, so the expected text shows a zero address and 0
                       // bytes.
                       e.strUrl = u"http://next/";
                       e.strFrame = u"main";
                       e.strHeaders = u"X: 1";
                   },
                   u" URL=\"http://next/\", frame=\"main\", post_data=[0x00000000,0 bytes], headers=\"X: 1\""},
        StatusCase{"navigate complete says nothing", PN_NAVIGATECOMPLETE, {}, u"before"}));

TEST_F(MainFrameTest, ABeforeNavigateWithABodyShowsItsAddressAndSize) {
    Then([&] {
        Notify(PN_BEFORENAVIGATE, CurrentTab(), [](NMPAGEEVENT& e) {
            e.pPostData = kBody;
            e.nPostDataSize = 3;
        });
        const std::u16string status = Status();
        EXPECT_NE(status.find(u"post_data=[0x"), std::u16string::npos);
        EXPECT_NE(status.find(u",3 bytes]"), std::u16string::npos);
        EXPECT_EQ(status.find(u"0x00000000"), std::u16string::npos);
    });
    EXPECT_EQ(Run(), 0);
}

TEST_F(MainFrameTest, TitleChangesOfTheCurrentTabShowEverywhereAndOfOthersOnlyInTheStatusLine) {
    Then([&] {
        MainFrame()->OpenNewTab();
        // After OpenNewTab, tab 2 is current. Its title therefore reaches the title box, the
        // caption, its own button and the status line, with the base title joined by " - ".
        Notify(PN_TITLECHANGE, 2, [](NMPAGEEVENT& e) { e.strText = u"Current page"; });
        EXPECT_EQ(TitleBox(), u"栎木网络互联测试版 - Current page");
        EXPECT_EQ(Caption(), u"栎木网络互联测试版 - Current page");
        EXPECT_EQ(Strip().FindTab(2)->m_pTitleButton->m_strTitle, u"Current page");
        EXPECT_EQ(Status(), u"标题：Current page");

        // Tab 1 is in the background: only the status line changes, and its button keeps an empty
        // title.
        Notify(PN_TITLECHANGE, 1, [](NMPAGEEVENT& e) { e.strText = u"Background page"; });
        EXPECT_EQ(TitleBox(), u"栎木网络互联测试版 - Current page");
        EXPECT_EQ(Strip().FindTab(1)->m_pTitleButton->m_strTitle, u"");
        EXPECT_EQ(Status(), u"标题：Background page");

        // The fill sets nothing, so strText stays empty and the base title must stand alone, with
        // no " - ".
        Notify(PN_TITLECHANGE, 2, [](NMPAGEEVENT&) {});
        EXPECT_EQ(TitleBox(), u"栎木网络互联测试版") << "an empty title shows the base title alone";
        EXPECT_EQ(Caption(), u"栎木网络互联测试版");
    });
    EXPECT_EQ(Run(), 0);
}

TEST_F(MainFrameTest, NewWindowRequestsOpenExactlyOneTab) {
    Then([&] {
        // The handler writes through ppDisp and pbCancel. A non-null host is a reference that the
        // test must Release.
        IDispatch* host = nullptr;
        BOOL cancel = 0;
        Notify(PN_NEWWINDOW3, CurrentTab(), [&](NMPAGEEVENT& e) {
            e.strUrl = u"http://popup.example/";
            e.ppDisp = &host;
            e.pbCancel = &cancel;
        });
        // One request adds exactly one tab, making two in all, and the new tab becomes current.
        EXPECT_EQ(Strip().m_nTabCount, 2);
        EXPECT_EQ(CurrentTab(), 2);
        EXPECT_EQ(cancel, 1) << "the browser opens no window of its own";
        ASSERT_NE(host, nullptr);
        host->Release();

        IDispatch* blankHost = nullptr;
        BOOL blankCancel = 0;
        // Without an address, a tab is still opened but cancel is left at 0.
        Notify(PN_NEWWINDOW2, CurrentTab(), [&](NMPAGEEVENT& e) {
            e.ppDisp = &blankHost;
            e.pbCancel = &blankCancel;
        });
        EXPECT_EQ(Strip().m_nTabCount, 3);
        EXPECT_EQ(blankCancel, 0);
        ASSERT_NE(blankHost, nullptr);
        blankHost->Release();
    });
    ThenSoon([&] {
        const std::vector<std::u16string>& requests = m_web.Requests();
        // A count of exactly one shows the pop-up address was requested once, not a second time.
        EXPECT_EQ(std::count(requests.begin(), requests.end(), u"http://popup.example/"), 1);
    });
    EXPECT_EQ(Run(), 0);
}

TEST_F(MainFrameTest, APageLoadUpdatesTitleAddressAndTabAndAPopupAfterItOpensOneTab) {
    web::ScriptedPage page;
    page.title = u"Loaded";
    // Timings are on the desktop clock, which the test moves by hand below.
    page.commitMs = 10;
    page.loadMs = 20;
    page.popups.push_back({30, u"http://popup.example/", true});
    m_web.AddPage(u"http://site.example/", page);
    m_web.AddPage(u"http://popup.example/", web::ScriptedPage{u"Popup", 10, 20});
    Then([&] {
        MainFrame()->m_editAddress.SetWindowText(u"http://site.example/");
        MainFrame()->SendMessage(WM_COMMAND, IDC_BTN_ADDRESS_GO);
    });
    // Six 10 ms steps, 60 ms in all, run past the site's commit at 10 ms and load at 20 ms and
    // past the pop-up's 30.
    for (int i = 0; i < 6; ++i) Then([&] { Desktop().AdvanceClock(10); });
    Then([&] {
        // Tab 1 keeps the loaded title even though the pop-up's tab becomes the current one.
        EXPECT_EQ(Strip().m_nTabCount, 2) << "the page's pop-up opened one tab";
        EXPECT_EQ(Strip().FindTab(1)->m_pTitleButton->m_strTitle, u"Loaded");
    });
    // Four more steps, 40 ms, give the pop-up page time to load in its tab.
    for (int i = 0; i < 4; ++i) Then([&] { Desktop().AdvanceClock(10); });
    Then([&] {
        EXPECT_EQ(CurrentTab(), 2);
        EXPECT_EQ(MainFrame()->m_editAddress.GetWindowText(), u"http://popup.example/");
        EXPECT_EQ(TitleBox(), u"栎木网络互联测试版 - Popup");
    });
    EXPECT_EQ(Run(), 0);
}

TEST_F(MainFrameTest, ABeforeNavigateWhileTheCurrentPageLoadsLeavesTheAddressBoxAlone) {
    web::ScriptedPage slow;
    // A commit at 1000 ms means that, 10 ms after Go, the current tab is still loading.
    slow.commitMs = 1000;
    slow.loadMs = 2000;
    m_web.AddPage(u"http://slow.example/", slow);
    Then([&] {
        MainFrame()->m_editAddress.SetWindowText(u"http://slow.example/");
        MainFrame()->SendMessage(WM_COMMAND, IDC_BTN_ADDRESS_GO);
        Desktop().AdvanceClock(10);
    });
    Then([&] {
        // Text being typed must survive a before-navigate notification that arrives while the page
        // is still loading.
        MainFrame()->m_editAddress.SetWindowText(u"being typed");
        Notify(PN_BEFORENAVIGATE, CurrentTab(), [](NMPAGEEVENT& e) { e.strUrl = u"http://x/"; });
        EXPECT_EQ(MainFrame()->m_editAddress.GetWindowText(), u"being typed");
    });
    EXPECT_EQ(Run(), 0);
}

TEST_F(MainFrameTest, TheMailboxTimerSetsOneTabsCloseGlyphHotAndClearsThePrevious) {
    Then([&] {
        MainFrame()->OpenNewTab();
        MainFrame()->OpenNewTab();
        // The main window's own text is the mailbox. Moving the clock lets the timer read it.
        MainFrame()->SetWindowText(u"ShowCloseBtn3");
        Desktop().AdvanceClock(10);
    });
    Then([&] {
        EXPECT_TRUE(Strip().FindTab(3)->m_pTitleButton->m_bCloseHot);
        // m_nCloseBtnTab holds the number last read, here 3.
        EXPECT_EQ(MainFrame()->m_nCloseBtnTab, 3);
        MainFrame()->SetWindowText(u"ShowCloseBtn2");
        Desktop().AdvanceClock(10);
    });
    Then([&] {
        EXPECT_FALSE(Strip().FindTab(3)->m_pTitleButton->m_bCloseHot);
        EXPECT_TRUE(Strip().FindTab(2)->m_pTitleButton->m_bCloseHot);
        // An edit's Enter id is a number too: no tab has it, so only the flag before goes.
        MainFrame()->SetWindowText(u"1021");
        Desktop().AdvanceClock(10);
    });
    Then([&] {
        EXPECT_FALSE(Strip().FindTab(2)->m_pTitleButton->m_bCloseHot);
        // The number is kept even though no tab has it.
        EXPECT_EQ(MainFrame()->m_nCloseBtnTab, 1021);
        // Empty text is ignored, so 1021 stays.
        MainFrame()->SetWindowText(u"");
        Desktop().AdvanceClock(10);
    });
    Then([&] { EXPECT_EQ(MainFrame()->m_nCloseBtnTab, 1021) << "the empty text changes nothing"; });
    EXPECT_EQ(Run(), 0);
}

}  // namespace
}  // namespace qx::systest
