// Ending the program: every way of closing the window pair ends the one modal run, leaves no
// window behind and exits once; Enter and Escape close nothing.

#include "system/BrowserTest.h"

namespace qx::systest {
namespace {

// Each row pairs the name that gtest prints for the case with one way of closing, given the
// headless desktop in case the close goes through it.
struct CloseCase {
    const char* name;
    std::function<void(backend::HeadlessBackend&)> close;
};

class CloseChainTest : public BrowserTest, public ::testing::WithParamInterface<CloseCase> {};

// The handles are taken in the step before the close so that after Run the test can still ask
// whether those handles name windows.
TEST_P(CloseChainTest, ClosingEndsTheModalRunWithNoWindowLeftAndOneExit) {
    HWND owner = nullptr, background = nullptr, main = nullptr;
    Then([&] {
        owner = Owner()->GetSafeHwnd();
        background = Background()->GetSafeHwnd();
        main = MainFrame()->GetSafeHwnd();
        // The close happens inside a step, while the modal run is going, so what ends the run is
        // the close and not the steps running out.
        GetParam().close(Desktop());
    });
    // A step that runs only if the run goes on after the close.
    bool bRanOn = false;
    // This step runs only if the run is still going after the close step, so bRanOn stays false
    // when the close ends the run.
    Then([&] { bRanOn = true; });

    EXPECT_EQ(Run(), 0);
    EXPECT_FALSE(bRanOn) << "the close ended the run";
    // Zero means the run did not end by using up its steps; EnterAndEscapeCloseNothing expects 1
    // for a run that did.
    EXPECT_EQ(Desktop().ScriptEnds(), 0);
    EXPECT_EQ(m_app.m_nExitInstanceCalls, 1);
    EXPECT_FALSE(::IsWindow(owner));
    EXPECT_FALSE(::IsWindow(background));
    EXPECT_FALSE(::IsWindow(main));
    EXPECT_EQ(AfxGetMainWnd(), nullptr);
}

INSTANTIATE_TEST_SUITE_P(
    Ways, CloseChainTest,
    ::testing::Values(
        CloseCase{"MainWindowsCloseButton",
                  [](backend::HeadlessBackend&) {
                      // This acts as a click on the close button: command ID 1002 with BN_CLICKED,
                      // and the button's own handle as lParam. It is posted, so it is handled by
                      // the run's loop after this step returns.
                      MainFrame()->PostMessage(WM_COMMAND, MAKEWPARAM(1002, BN_CLICKED),
                                               reinterpret_cast<LPARAM>(MainFrame()->m_btnClose.GetSafeHwnd()));
                  }},
        CloseCase{"PostedCloseRequest", [](backend::HeadlessBackend&) { Background()->PostMessage(WM_CLOSE); }},
        CloseCase{"DesktopsCloseRequest",
                  [](backend::HeadlessBackend& desktop) { desktop.RequestClose(Background()->GetSafeHwnd()); }},
        CloseCase{"CloseRequestToTheMainWindow",
                  [](backend::HeadlessBackend& desktop) { desktop.RequestClose(MainFrame()->GetSafeHwnd()); }}),
    [](const auto& param) { return std::string(param.param.name); });

TEST_F(BrowserTest, TheCloseButtonMinimisesTheMainWindowFirst) {
    bool bMinimised = false;
    Then([&] {
        // Unlike the posted click, this one is sent, so it is handled before the IsIconic check on
        // the next line. Its lParam is 0.
        MainFrame()->SendMessage(WM_COMMAND, MAKEWPARAM(1002, BN_CLICKED), 0);
        bMinimised = ::IsIconic(MainFrame()->GetSafeHwnd());
    });
    EXPECT_EQ(Run(), 0);
    EXPECT_TRUE(bMinimised);
    // Even though the click only minimises, the program still goes through ExitInstance exactly
    // once when the run ends.
    EXPECT_EQ(m_app.m_nExitInstanceCalls, 1);
}

TEST_F(BrowserTest, EnterAndEscapeCloseNothing) {
    // Each call queues two separate steps, so Enter and Escape are handled one after the other
    // with the focus wherever the earlier steps left it.
    auto pressEnterAndEscape = [this] {
        Then([this] { Desktop().Key(VK_RETURN, u'\r'); });
        Then([this] { Desktop().Key(VK_ESCAPE, 0x1B); });
    };
    // Wherever the focus is: the main window (as after start-up), the background, the owner.
    pressEnterAndEscape();
    Then([&] { Background()->SetFocus(); });
    pressEnterAndEscape();
    Then([&] { ::SetFocus(Owner()->GetSafeHwnd()); });
    pressEnterAndEscape();
    bool bAllThere = false;
    Then([&] {
        // Owner() is checked first because the other calls dereference its result.
        bAllThere = Owner() && ::IsWindow(Owner()->GetSafeHwnd()) && ::IsWindow(Background()->GetSafeHwnd()) &&
                    ::IsWindow(MainFrame()->GetSafeHwnd()) && ::IsWindowVisible(MainFrame()->GetSafeHwnd());
    });
    EXPECT_EQ(Run(), 0);
    EXPECT_TRUE(bAllThere);
    EXPECT_EQ(Desktop().ScriptEnds(), 1) << "the run ended only when the steps were used up";
}

// The quit code posted inside a step, 7 here, becomes Run's return value.
TEST_F(BrowserTest, AnEndedRunLeavesTheExitCodeOfItsQuitMessage) {
    Then([] { ::PostQuitMessage(7); });
    EXPECT_EQ(Run(), 7);
    EXPECT_EQ(m_app.m_nExitInstanceCalls, 1);
}

}  // namespace
}  // namespace qx::systest
