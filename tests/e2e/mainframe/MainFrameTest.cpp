// The main window as a person uses it: typing addresses, the tab strip, keys while a page has
// the keyboard, new windows, the search box and closing.

#include "tests/e2e/mainframe/BrowserWindowTest.h"

namespace qx::e2e {
namespace {

class MainFrameTest : public BrowserWindowTest {};

TEST_F(MainFrameTest, AnAddressTypedWithEnterLoadsAndItsTitleShowsInTheCaption) {
    ASSERT_TRUE(Launch({&kGreen}));
    ASSERT_TRUE(TypeIntoAddressBox(m_server.Url(kBlue.path)));
    ASSERT_TRUE(Xdotool("key Return"));
    EXPECT_TRUE(WaitForPage(kBlue));
    EXPECT_EQ(m_server.Hits(kBlue.path), 1);
    EXPECT_TRUE(WaitUntil([&] { return AddressBoxText() == m_server.Url(kBlue.path); })) << AddressBoxText();
}

TEST_F(MainFrameTest, ThePageFillsTheContentAreaAndNoMore) {
    ASSERT_TRUE(Launch({&kGreen}));
    // The skin's content area: 40 from the left, 108 from the top, 1 from the right and 24 from
    // the bottom edge of the window.
    const RECT main = m_probe->WindowRect(m_main);
    const RECT content{40, 108, main.right - main.left - 1, main.bottom - main.top - 24};
    const std::vector<POINT> inside{{content.left, 400}, {500, content.top}, {content.right - 1, 400}, {500, content.bottom - 1}};
    const std::vector<POINT> outside{{content.left - 1, 400}, {500, content.top - 1}, {content.right, 400}, {500, content.bottom}};
    for (const POINT at : inside) EXPECT_EQ(m_probe->ScreenPixel(OnScreen(at)), kGreen.colour) << at.x << "," << at.y;
    for (const POINT at : outside) EXPECT_NE(m_probe->ScreenPixel(OnScreen(at)), kGreen.colour) << at.x << "," << at.y;
}

TEST_F(MainFrameTest, TheAddButtonOpensATabRightOfTheLastOne) {
    ASSERT_TRUE(Launch({&kGreen}));
    ASSERT_TRUE(OpenTabOn(kBlue, 1));
    // Two tabs side by side, each bringing its own page back and drawn as the current one.
    ASSERT_TRUE(ClickAt(TabTitle(0)));
    EXPECT_TRUE(WaitForPage(kGreen));
    EXPECT_TRUE(WaitUntil([&] { return IsDrawnSelected(0) && !IsDrawnSelected(1); }));
    ASSERT_TRUE(ClickAt(TabTitle(1)));
    EXPECT_TRUE(WaitForPage(kBlue));
    EXPECT_TRUE(WaitUntil([&] { return !IsDrawnSelected(0) && IsDrawnSelected(1); }));
    // The add button moved right of the second tab.
    ASSERT_TRUE(ClickAt(AddButton(2)));
    EXPECT_TRUE(WaitForErrorPage());
    ASSERT_TRUE(ClickAt(TabTitle(1)));
    EXPECT_TRUE(WaitForPage(kBlue));
}

TEST_F(MainFrameTest, ATabsCloseButtonClosesItAndItsNeighbourShows) {
    ASSERT_TRUE(Launch({&kGreen}));
    ASSERT_TRUE(OpenTabOn(kBlue, 1));
    ASSERT_TRUE(ClickAt(TabClose(1)));
    // The caption follows the page now shown.
    EXPECT_TRUE(WaitForPage(kGreen));
    // One tab left: the add button stands right of it again.
    ASSERT_TRUE(ClickAt(AddButton(1)));
    EXPECT_TRUE(WaitForErrorPage());
    ASSERT_TRUE(ClickAt(TabTitle(0)));
    EXPECT_TRUE(WaitForPage(kGreen));
}

TEST_F(MainFrameTest, TypingIntoAPageReachesItsTextInput) {
    ASSERT_TRUE(Launch({&kForm}));
    ASSERT_TRUE(ClickAt(kInPage));
    ASSERT_TRUE(Xdotool("type --delay 20 'Hello, C# & C++'"));
    EXPECT_TRUE(WaitUntil([&] { return Caption() == kTitledCaption + "typed:Hello, C# & C++"; })) << Caption();
}

TEST_F(MainFrameTest, CtrlTOpensATabWhileThePageHasTheKeyboard) {
    ASSERT_TRUE(Launch({&kForm}));
    ASSERT_TRUE(ClickAt(kInPage));
    ASSERT_TRUE(Xdotool("type --delay 20 'ab'"));
    ASSERT_TRUE(WaitUntil([&] { return Caption() == kTitledCaption + "typed:ab"; })) << Caption();
    ASSERT_TRUE(Xdotool("key ctrl+t"));
    EXPECT_TRUE(WaitForErrorPage());
    // The key went to the window, not into the text: the first tab still holds "ab".
    ASSERT_TRUE(ClickAt(TabTitle(0)));
    EXPECT_TRUE(WaitUntil([&] { return Caption() == kTitledCaption + "typed:ab"; })) << Caption();
}

TEST_F(MainFrameTest, TheUsualKeysWorkWhileAPageHasTheKeyboard) {
    ASSERT_TRUE(Launch({&kGreen}));
    ASSERT_TRUE(ClickAt(kInPage));
    // Ctrl+L: the address box with its text selected, so the address typed replaces it.
    ASSERT_TRUE(Xdotool("key ctrl+l"));
    ASSERT_TRUE(Xdotool("type --delay 20 '" + m_server.Url(kBlue.path) + "'"));
    ASSERT_TRUE(Xdotool("key Return"));
    ASSERT_TRUE(WaitForPage(kBlue));
    struct Step {
        const char* keys;
        const Page* shows;  // none: a new tab on the home page
        bool reloads;
    };
    const Step steps[] = {
        {"alt+Left", &kGreen, false},  {"alt+Right", &kBlue, false}, {"F5", &kBlue, true},
        {"ctrl+r", &kBlue, true},      {"ctrl+t", nullptr, false},   {"ctrl+Tab", &kBlue, false},
        {"ctrl+shift+Tab", nullptr, false},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.keys);
        const int hits = m_server.Hits(kBlue.path);
        ASSERT_TRUE(ClickAt(kInPage));
        ASSERT_TRUE(Xdotool(std::string("key ") + step.keys));
        if (step.shows) {
            EXPECT_TRUE(WaitForPage(*step.shows));
        } else {
            EXPECT_TRUE(WaitForErrorPage());
        }
        if (step.reloads) {
            EXPECT_TRUE(WaitUntil([&] { return m_server.Hits(kBlue.path) == hits + 1; }));
        }
    }
    // Ctrl+W closes the window, and with it the program.
    ASSERT_TRUE(ClickAt(kInPage));
    ASSERT_TRUE(Xdotool("key ctrl+w"));
    EXPECT_TRUE(WaitUntil([&] { return !m_program.IsRunning(); }, 30s));
    EXPECT_EQ(m_program.ExitStatus(), 0);
}

TEST_F(MainFrameTest, ATargetBlankLinkOpensOneTabOnItsTarget) {
    ASSERT_TRUE(Launch({&kOpener}));
    ASSERT_TRUE(ClickAt(kInPage));
    EXPECT_TRUE(WaitForPage(kPopup));
    EXPECT_EQ(m_server.Hits(kPopup.path), 1);
    // The opener stays in the first tab, the target in the second, and no third came.
    ASSERT_TRUE(ClickAt(TabTitle(0)));
    EXPECT_TRUE(WaitForPage(kOpener));
    ASSERT_TRUE(ClickAt(AddButton(2)));
    EXPECT_TRUE(WaitForErrorPage());
}

TEST_F(MainFrameTest, EnterInTheSearchBoxSearchesForThePercentEncodedText) {
    ASSERT_TRUE(Launch({&kGreen}));
    ASSERT_TRUE(ClickAt(SearchBox(MainWidth())));
    ASSERT_TRUE(Xdotool("type --delay 20 'C# & C++'"));
    ASSERT_TRUE(Xdotool("key Return"));
    ASSERT_TRUE(WaitForErrorPage());
    EXPECT_TRUE(WaitUntil([&] { return AddressBoxText() == "https://www.baidu.com/s?wd=C%23%20%26%20C%2B%2B"; }))
        << AddressBoxText();
}

TEST_F(MainFrameTest, TheCloseButtonEndsTheProgramWithStatusZero) {
    ASSERT_TRUE(Launch({&kGreen}));
    ASSERT_TRUE(ClickAt(RightButton("BTN_TITLE_CLOSE", MainWidth())));
    EXPECT_TRUE(WaitUntil([&] { return !m_program.IsRunning(); }, 30s));
    EXPECT_EQ(m_program.ExitStatus(), 0);
    EXPECT_TRUE(m_probe->ViewableTopLevels().empty());
}

}  // namespace
}  // namespace qx::e2e
