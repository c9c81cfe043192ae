// The main window's commands on the running program: what each button, menu item and command
// code opens or navigates, the search with its engines, the tabs' commands and the keys.

#include <algorithm>
#include <filesystem>

#include "browser/QXExplorerControlDlg.h"
#include "mainframe/QXMainFrame.h"
#include "platform/base/Paths.h"
#include "platform/base/Strings.h"
#include "res/ResourceIds.h"
#include "system/mainframe/MainFrameTest.h"

namespace qx::systest {
namespace {

// Each helper reads through MainFrame(), so it is only usable while the main window exists, that
// is, inside the steps queued with Then or ThenSoon.
CQXTabCtrl& Strip() { return *MainFrame()->m_pTabCtrl; }
int TabCount() { return Strip().m_nTabCount; }
// 0 stands for no current tab. Tab ids compared here start at 1, so a missing tab never matches an
// expected id.
int CurrentTab() { return Strip().m_pCurrentTab ? Strip().m_pCurrentTab->m_nId : 0; }
// Sent synchronously with nID as wParam, so by the time this returns the frame has already handled
// the command.
void Command(UINT nID) { MainFrame()->SendMessage(WM_COMMAND, nID); }
// Settings-menu codes reach the frame as WM_HOTKEY with the code in wParam. An unknown code such
// as 9999 takes this same path.
void Code(UINT nCode) { MainFrame()->SendMessage(WM_HOTKEY, nCode); }

class CommandsTest : public MainFrameTest {
protected:
    // The base set-up must run first, since the web stub and the desktop it builds are used below.
    void SetUp() override {
        MainFrameTest::SetUp();
        // The first tab's home page has loaded before the test's steps.
        m_web.AddPage(CQXMainFrame::kHomeUrl, web::ScriptedPage{u"Home", 10, 10});
        // These three steps are queued ahead of every test's own steps, each moving the desktop
        // clock 10 ms. So 30 ms pass before a test's first step runs.
        for (int i = 0; i < 3; ++i) Then([this] { Desktop().AdvanceClock(10); });
    }
    // The addresses requested after start-up (the first tab's home page is not counted).
    std::vector<std::u16string> Requested() const {
        // Requests are kept in order, so the first entry is the home page of tab 1. The erase is
        // skipped when nothing was requested, leaving an empty list.
        std::vector<std::u16string> requests = m_web.Requests();
        if (!requests.empty()) requests.erase(requests.begin());
        return requests;
    }
    // The relative page, e.g. config\tools\setting.html, is appended straight to the program
    // folder.
    static CString Local(const char16_t* page) { return CString(qx::GetProgramFolder()) + page; }
};

// One row per opening command. tabsAfter also serves as the id expected to be current, because the
// newest tab is numbered after the count and selected.
struct OpeningCase {
    const char* name;
    bool code;  // a command code of the settings menu rather than a command
    UINT nID;
    int tabsAfter;
    std::u16string address;  // empty: the local page below
    const char16_t* local;
};

class OpeningCommandTest : public CommandsTest, public ::testing::WithParamInterface<OpeningCase> {};

TEST_P(OpeningCommandTest, OpensAndNavigates) {
    const OpeningCase& c = GetParam();
    // The flag picks the path: settings-menu codes go as WM_HOTKEY, buttons as WM_COMMAND.
    Then([&] { c.code ? Code(c.nID) : Command(c.nID); });
    ThenSoon([&] {
        EXPECT_EQ(TabCount(), c.tabsAfter) << c.name;
        // Home stays in tab 1 (1 tab, current 1), while new-tab commands give 2 tabs with tab 2
        // current.
        EXPECT_EQ(CurrentTab(), c.tabsAfter) << c.name;
        const std::u16string expected = c.local ? Local(c.local) : c.address;
        ASSERT_EQ(Requested().size(), 1u) << c.name;
        // Local paths reach the engine as file addresses.
        if (c.local) {
            // The backslash path comes back converted to a file address. So only its forward-slash
            // fragment is looked for, not the whole address.
            EXPECT_NE(Requested()[0].find(u"config/tools/"), std::u16string::npos) << c.name;
        } else {
            EXPECT_EQ(Requested()[0], expected) << c.name;
        }
    });
    EXPECT_EQ(Run(), 0);
}

// The notepad rows in the table below expect this same tasks address.
const std::u16string kTasks = u"http://www.qxbrowser.example/tools/memo.shtml";
const std::u16string kContacts = u"http://www.qxbrowser.example/tools/contacts.shtml";
const std::u16string kHome = CQXMainFrame::kHomeUrl;

INSTANTIATE_TEST_SUITE_P(
    Commands, OpeningCommandTest,
    ::testing::Values(OpeningCase{"tasks 1012", false, IDC_BTN_TASK_ICO, 2, kTasks, nullptr},
                      OpeningCase{"tasks 1005", false, IDC_BTN_TASKS, 2, kTasks, nullptr},
                      OpeningCase{"contacts 1011", false, IDC_BTN_CONTACTS_ICO, 2, kContacts, nullptr},
                      OpeningCase{"contacts 1006", false, IDC_BTN_CONTACTS, 2, kContacts, nullptr},
                      OpeningCase{"notepad 1010", false, IDC_BTN_NOTEPAD_ICO, 2, kTasks, nullptr},
                      OpeningCase{"notepad 1007", false, IDC_BTN_NOTEPAD, 2, kTasks, nullptr},
                      OpeningCase{"favorite 1008", false, IDC_BTN_FAVORITE, 2, u"", u"config\\tools\\Custom.html"},
                      OpeningCase{"add 1224", false, IDC_TAB_ADD, 2, kHome, nullptr},
                      OpeningCase{"home 1017", false, IDC_BTN_HOME, 1, kHome, nullptr},
                      OpeningCase{"new tab 2001", true, 2001, 2, kHome, nullptr},
                      OpeningCase{"favorites 2010", true, 2010, 2, u"", u"config\\tools\\favorites.html"},
                      OpeningCase{"settings 2012", true, 2012, 2, u"", u"config\\tools\\setting.html"}));

struct SearchCase {
    const char* name;
    UINT engineChoice;  // 0: the default engine
    std::u16string text;
    std::u16string address;
};

class SearchTest : public CommandsTest, public ::testing::WithParamInterface<SearchCase> {};

TEST_P(SearchTest, TheSearchTextGoesIntoTheEnginesQueryEncoded) {
    const SearchCase& c = GetParam();
    // Whatever menu is shown, the chooser answers with the case's choice, so the engine menu picks
    // it without a click.
    Desktop().SetMenuChooser([&](const backend::ShownMenu&) { return c.engineChoice; });
    Then([&] {
        // With choice 0 the menu is never opened and the engine set at start-up is used. That is
        // why those rows expect Baidu addresses.
        if (c.engineChoice) Command(IDC_BTN_SEARCH_ICO);
        MainFrame()->m_editSearch.SetWindowText(c.text);
        Command(IDC_BTN_SEARCH_GO);
    });
    ThenSoon([&] {
        ASSERT_EQ(Requested().size(), 1u) << c.name;
        EXPECT_EQ(Requested()[0], c.address) << c.name;
    });
    EXPECT_EQ(Run(), 0);
}

// Spaces become %20 rather than +, and '#', '&' and '+' are escaped: "C# & C++" becomes
// C%23%20%26%20C%2B%2B. Each of the two non-ASCII characters becomes three UTF-8 bytes. An empty
// box still sends the address with an empty wd.
INSTANTIATE_TEST_SUITE_P(
    Texts, SearchTest,
    ::testing::Values(SearchCase{"two words", 0, u"hello world", u"https://www.baidu.com/s?wd=hello%20world"},
                      SearchCase{"empty box", 0, u"", u"https://www.baidu.com/s?wd="},
                      SearchCase{"hash and ampersand", 0, u"C# & C++", u"https://www.baidu.com/s?wd=C%23%20%26%20C%2B%2B"},
                      SearchCase{"non-ASCII", 0, u"栎木", u"https://www.baidu.com/s?wd=%E6%A0%8E%E6%9C%A8"},
                      SearchCase{"google", ID_SEARCH_GOOGLE, u"a b", u"https://www.google.com/search?q=a%20b"},
                      SearchCase{"back to baidu", ID_SEARCH_BAIDU, u"x", u"https://www.baidu.com/s?wd=x"}));

// The ICO2 skin record gives the icon a new image, so its width must differ from the one before
// the choice.
TEST_F(CommandsTest, TheEngineMenuChangesTheEngineAndTheIconOnlyWhenSomethingIsChosen) {
    SetSkinValue("SEARCH_PAGE_ICO2", "btn.png,220,44,28,24,R");
    UINT choice = ID_SEARCH_GOOGLE;
    Desktop().SetMenuChooser([&](const backend::ShownMenu&) { return choice; });
    Then([&] {
        const int before = MainFrame()->m_btnSearchIcon.m_nImageWidth;
        Command(IDC_BTN_SEARCH_ICO);
        EXPECT_EQ(MainFrame()->m_nSearchEngine, CQXMainFrame::kEngineGoogle);
        EXPECT_EQ(MainFrame()->m_btnSearchIcon.m_nImageWidth, 4 * chrome::kButtonWidth) << "SEARCH_PAGE_ICO2";
        EXPECT_NE(before, MainFrame()->m_btnSearchIcon.m_nImageWidth);
        // Returning 0 is how the chooser reports a dismissed menu.
        choice = 0;
        Command(IDC_BTN_SEARCH_ICO);
        EXPECT_EQ(MainFrame()->m_nSearchEngine, CQXMainFrame::kEngineGoogle) << "dismissed: nothing changes";
        // Both openings of the menu are recorded; the first one held two engine items.
        ASSERT_EQ(Desktop().Menus().size(), 2u);
        EXPECT_EQ(Desktop().Menus()[0].menu.items.size(), 2u);
    });
    EXPECT_EQ(Run(), 0);
}

struct MenuCase {
    UINT menuId;
    UINT code;
};

class SettingsMenuTest : public CommandsTest, public ::testing::WithParamInterface<MenuCase> {};

// Records the command codes the main window receives.
TEST_P(SettingsMenuTest, EachItemSendsItsCode) {
    // The chooser returns the item id, and the message-box answerer accepts any box an item may
    // raise, so no step waits on a dialog.
    const MenuCase& c = GetParam();
    Desktop().SetMenuChooser([&](const backend::ShownMenu&) { return c.menuId; });
    Desktop().SetMessageBoxAnswerer([](const backend::ShownMessageBox&) { return IDOK; });
    Then([&] { Command(IDC_BTN_SETTING); });
    ThenSoon([&] {
        // Only these five codes leave something to check. 2003 with a single tab navigates home
        // instead of closing; save, find and print must not change the tab count.
        switch (c.code) {
        case 2001: EXPECT_EQ(TabCount(), 2); break;
        case 2003: EXPECT_EQ(Requested(), std::vector<std::u16string>{kHome}) << "one tab: it goes home"; break;
        case 2005:
        case 2006:
        case 2009: EXPECT_EQ(TabCount(), 1); break;
        default: break;
        }
    });
    EXPECT_EQ(Run(), 0);
}

INSTANTIATE_TEST_SUITE_P(Items, SettingsMenuTest,
                         ::testing::Values(MenuCase{ID_SETTING_NEW_TAB, 2001}, MenuCase{ID_SETTING_CLOSE_TAB, 2003},
                                           MenuCase{ID_SETTING_SAVE_AS, 2005}, MenuCase{ID_SETTING_FIND, 2006},
                                           MenuCase{ID_SETTING_PRINT, 2009}));

TEST_F(CommandsTest, TheControlsOwnCommandsRunOnTheCurrentPage) {
    Then([&] {
        // The three codes run in this order, and the engine must record SaveAs, Find and Print in
        // the same order.
        Code(2005);
        Code(2006);
        Code(2009);
        web::ScriptedWebEngine* engine = EngineOfTab(CurrentTab());
        ASSERT_NE(engine, nullptr);
        EXPECT_EQ(engine->ExecutedCommands(),
                  (std::vector<web::WebCommand>{web::WebCommand::SaveAs, web::WebCommand::Find, web::WebCommand::Print}));
    });
    EXPECT_EQ(Run(), 0);
}

TEST_F(CommandsTest, UnfinishedCodesSayNotImplementedAndUnknownCodesDoNothing) {
    Then([&] {
        // These four codes must raise no message box; 0 and 9999 are outside the known range.
        for (UINT code : {2002u, 2014u, 0u, 9999u}) Code(code);
        EXPECT_TRUE(Desktop().MessageBoxes().empty());
        // Each of the three codes raises exactly one box, so three boxes in all, each with the
        // same text.
        for (UINT code : {2007u, 2008u, 2011u}) Code(code);
        ASSERT_EQ(Desktop().MessageBoxes().size(), 3u);
        for (const backend::ShownMessageBox& box : Desktop().MessageBoxes()) EXPECT_EQ(box.text, u"还没有实现");
        EXPECT_EQ(TabCount(), 1);
        EXPECT_TRUE(Requested().empty());
    });
    EXPECT_EQ(Run(), 0);
}

TEST_F(CommandsTest, TheSettingsMenuMapsEveryKnownIdToItsCode) {
    const std::pair<UINT, UINT> map[] = {
        {ID_SETTING_NEW_TAB, 2001},      {ID_SETTING_RESERVED, 2002},     {ID_SETTING_CLOSE_TAB, 2003},
        {ID_SETTING_CLOSE_WINDOW, 2004}, {ID_SETTING_SAVE_AS, 2005},      {ID_SETTING_FIND, 2006},
        {ID_SETTING_UNFINISHED_1, 2007}, {ID_SETTING_UNFINISHED_2, 2008}, {ID_SETTING_PRINT, 2009},
        {ID_SETTING_FAVORITES_PAGE, 2010}, {ID_SETTING_UNFINISHED_3, 2011}, {ID_SETTING_OPTIONS_PAGE, 2012},
        {ID_SETTING_HELP, 2013},         {12345, 0},
    };
    // SettingsCommandCode is called statically, with no running window, and an unknown id such as
    // 12345 must map to 0.
    for (const auto& [menuId, code] : map) EXPECT_EQ(CQXMainFrame::SettingsCommandCode(menuId), code) << menuId;
}

TEST_F(CommandsTest, CloseTabWithTwoTabsClosesTheCurrentOneAndWithOneGoesHome) {
    Then([&] {
        // Tab 2 is added and becomes current, so the first 2003 closes tab 2 and leaves tab 1
        // selected.
        Command(IDC_TAB_ADD);
        ASSERT_EQ(TabCount(), 2);
        Code(2003);
        EXPECT_EQ(Strip().TabNumbers(), std::vector<int>{1});
        EXPECT_EQ(CurrentTab(), 1);
        // With one tab left, 2003 keeps the tab and navigates it home, which the later step checks
        // as the last request.
        Code(2003);
        EXPECT_EQ(TabCount(), 1);
    });
    ThenSoon([&] { EXPECT_EQ(Requested().back(), kHome); });
    // The closed tab's page is released with it.
    Then([&] { EXPECT_EQ(m_pEngines->Count(), 1u); });
    EXPECT_EQ(Run(), 0);
}

TEST_F(CommandsTest, ClosingATabThatIsNotCurrentLeavesTheCurrentOneAlone) {
    Then([&] {
        Command(IDC_TAB_ADD);
        Command(IDC_TAB_ADD);
        const HWND page = Strip().m_pCurrentTab->m_pPage->GetSafeHwnd();
        // The close command acts on the tab named by g_nClickedTabId: tab 1 here, while tab 3
        // stays current with the same page window, still visible.
        g_nClickedTabId = 1;
        Command(IDC_TAB_CLOSE);
        EXPECT_EQ(CurrentTab(), 3);
        EXPECT_EQ(Strip().m_pCurrentTab->m_pPage->GetSafeHwnd(), page);
        EXPECT_TRUE(::IsWindowVisible(page));
    });
    EXPECT_EQ(Run(), 0);
}

TEST_F(CommandsTest, SelectingTheCurrentTabChangesNeitherAddressNorTitle) {
    Then([&] {
        MainFrame()->m_editAddress.SetWindowText(u"typed");
        // Clicking the title of the tab already current must leave the typed address untouched.
        g_nClickedTabId = CurrentTab();
        Command(IDC_TAB_TITLE);
        EXPECT_EQ(MainFrame()->m_editAddress.GetWindowText(), u"typed");
    });
    EXPECT_EQ(Run(), 0);
}

TEST_F(CommandsTest, TheScratchTableCommandListsEveryClickWithoutSeparator) {
    // The scratch table writes ddddddd.db into the current folder. So the folder is switched to
    // the test's folder and restored after Run, before the file is checked.
    const std::string cwd = std::filesystem::current_path();
    std::filesystem::current_path(Folder());
    Then([&] {
        MainFrame()->m_editSearch.SetWindowText(u"a");
        Command(IDC_BTN_FAVORITES_ICO);
        EXPECT_EQ(MainFrame()->m_editAddress.GetWindowText(), u"7a");
        MainFrame()->m_editSearch.SetWindowText(u"b");
        Command(IDC_BTN_FAVORITES_ICO);
        const CString text = MainFrame()->m_editAddress.GetWindowText();
        // Either order is accepted: only that both clicks are listed, with no separator, is fixed.
        EXPECT_TRUE(text == u"7a7b" || text == u"7b7a") << qx::WideToUtf8(text);
    });
    EXPECT_EQ(Run(), 0);
    std::filesystem::current_path(cwd);
    EXPECT_TRUE(std::filesystem::exists(Folder() + "ddddddd.db"));
}

TEST_F(CommandsTest, EnterInTheBoxesRunsTheirCommandsAndEscapeRepeatsTheLast) {
    Then([&] {
        MainFrame()->m_editAddress.SetFocus();
        MainFrame()->m_editAddress.SetWindowText(u"http://typed.example/");
        Desktop().Key(VK_RETURN, u'\r');
    });
    ThenSoon([&] {
        EXPECT_EQ(Requested(), std::vector<std::u16string>{u"http://typed.example/"});
        // The address box still has the focus, so Escape must send its address a second time.
        Desktop().Key(VK_ESCAPE, 0x1B);
    });
    ThenSoon([&] {
        EXPECT_EQ(Requested().size(), 2u) << "Escape repeats the address box's command while it has the focus";
        MainFrame()->m_editSearch.SetFocus();
        MainFrame()->m_editSearch.SetWindowText(u"q");
        // With the focus in the search box, Escape must add no request; the count stays at 2.
        Desktop().Key(VK_ESCAPE, 0x1B);
    });
    ThenSoon([&] {
        EXPECT_EQ(Requested().size(), 2u) << "the address box lost the focus: Escape does nothing";
        // Enter in the search box runs the search with the default engine.
        Desktop().Key(VK_RETURN, u'\r');
    });
    ThenSoon([&] {
        EXPECT_EQ(Requested().back(), u"https://www.baidu.com/s?wd=q");
        EXPECT_TRUE(::IsWindow(MainFrame()->GetSafeHwnd())) << "Enter and Escape close nothing";
    });
    EXPECT_EQ(Run(), 0);
}

struct ShortcutCase {
    const char* name;
    std::vector<UINT> modifiers;
    UINT key;
    int tabsAfter;
};

class ShortcutTest : public CommandsTest, public ::testing::WithParamInterface<ShortcutCase> {};

TEST_P(ShortcutTest, KeysRunTheirCommandsWhereverTheFocusIs) {
    const ShortcutCase& c = GetParam();
    Then([&] {
        // The page has the keyboard.
        Strip().m_pCurrentTab->m_pPage->SetFocus();
        // The page's SetFocus hands the keyboard to its browser control's window, so the keys
        // below are pressed where the page has the focus.
        EXPECT_EQ(::GetFocus(), Strip().m_pCurrentTab->m_pPage->m_wndBrowser.GetSafeHwnd());
        // Modifiers go down before the key and up after it, in the same order.
        for (UINT modifier : c.modifiers) Desktop().KeyDown(modifier);
        Desktop().Key(c.key);
        for (UINT modifier : c.modifiers) Desktop().KeyUp(modifier);
    });
    Then([&] { EXPECT_EQ(TabCount(), c.tabsAfter) << c.name; });
    EXPECT_EQ(Run(), 0);
}

INSTANTIATE_TEST_SUITE_P(Keys, ShortcutTest,
                         ::testing::Values(ShortcutCase{"Ctrl+T", {VK_CONTROL}, 'T', 2},
                                           ShortcutCase{"T alone types", {}, 'T', 1},
                                           ShortcutCase{"Ctrl+Alt+T is no shortcut", {VK_CONTROL, VK_MENU}, 'T', 1}));

TEST_F(CommandsTest, CtrlTabAndCtrlShiftTabGoRoundTheTabs) {
    Then([&] {
        // Three tabs with tab 3 current. Ctrl stays held across the next steps, so each Tab press
        // counts as Ctrl+Tab.
        Command(IDC_TAB_ADD);
        Command(IDC_TAB_ADD);
        Desktop().KeyDown(VK_CONTROL);
        Desktop().Key(VK_TAB);
    });
    Then([&] {
        EXPECT_EQ(CurrentTab(), 1) << "after the last comes the first";
        Desktop().KeyDown(VK_SHIFT);
        // From tab 1, Ctrl+Shift+Tab wraps back to the last tab, 3.
        Desktop().Key(VK_TAB);
        Desktop().KeyUp(VK_SHIFT);
    });
    Then([&] {
        EXPECT_EQ(CurrentTab(), 3);
        // Ctrl is still down, so this is Ctrl+L. It is released only afterwards.
        Desktop().Key('L');
        Desktop().KeyUp(VK_CONTROL);
    });
    Then([&] { EXPECT_EQ(::GetFocus(), MainFrame()->m_editAddress.GetSafeHwnd()) << "Ctrl+L"; });
    EXPECT_EQ(Run(), 0);
}

}  // namespace
}  // namespace qx::systest
