// Destruction: its order, and handlers that destroy windows while messages are being sent.

#include "TestWindows.h"

#include <functional>
#include <map>
#include <string>

namespace qx::win::test {
namespace {

class DestroyTest : public WindowTest {};

TEST_F(DestroyTest, OwnedPopupsFirstThenDestroyDownwardsAndNcDestroyUpwards) {
    HWND top = CreatePopup({0, 0, 100, 100});
    HWND child = CreateChild(top, {0, 0, 50, 50});
    HWND grandchild = CreateChild(child, {0, 0, 10, 10});
    HWND owned = CreatePopup({0, 0, 10, 10}, top);
    HWND unrelated = CreatePopup({0, 0, 10, 10});
    // Clears the log so that the sequence below holds only messages sent by the destruction.
    ClearLog();

    // During WM_DESTROY the children still exist.
    bool childAliveAtDestroy = false;
    // Records whether the grandchild still exists while its top ancestor handles WM_DESTROY.
    On(top, WM_DESTROY, [&](HWND, WPARAM, LPARAM) -> std::optional<LRESULT> {
        childAliveAtDestroy = IsWindow(grandchild);
        return 0;
    });
    ASSERT_TRUE(DestroyWindow(top));

    // The owned popup is destroyed completely first. WM_DESTROY then runs from parent to child,
    // and WM_NCDESTROY returns from child to parent.
    std::vector<std::pair<HWND, UINT>> expected = {
        {owned, WM_DESTROY}, {owned, WM_NCDESTROY},     {top, WM_DESTROY},         {child, WM_DESTROY},
        {grandchild, WM_DESTROY}, {grandchild, WM_NCDESTROY}, {child, WM_NCDESTROY}, {top, WM_NCDESTROY}};
    // The logged messages are filtered down to these two kinds before they are compared.
    EXPECT_EQ(Sequence({WM_DESTROY, WM_NCDESTROY}), expected);
    EXPECT_TRUE(childAliveAtDestroy);
    for (HWND gone : {top, child, grandchild, owned}) EXPECT_FALSE(IsWindow(gone));
    // A popup with no owner or parent link to top survives.
    EXPECT_TRUE(IsWindow(unrelated));
}

TEST_F(DestroyTest, AHandlerThatDestroysItsOwnWindowDuringASendLeavesNothingDangling) {
    HWND top = CreatePopup({0, 0, 100, 100});
    HWND child = CreateChild(top, {0, 0, 50, 50});
    On(child, WM_USER, [](HWND self, WPARAM, LPARAM) -> std::optional<LRESULT> {
        DestroyWindow(self);
        return 5;
    });
    // The handler's result of 5 still reaches the sender, even though the window is gone by then.
    EXPECT_EQ(SendMessageW(child, WM_USER, 0, 0), 5);
    EXPECT_FALSE(IsWindow(child));
    EXPECT_TRUE(IsWindow(top));
    // The parent's child list no longer holds the destroyed child.
    EXPECT_EQ(GetWindow(top, GW_CHILD), nullptr);
}

TEST_F(DestroyTest, AHandlerThatDestroysItsParentDuringASendLeavesNothingDangling) {
    HWND top = CreatePopup({0, 0, 100, 100});
    HWND child = CreateChild(top, {0, 0, 50, 50});
    // Focus, capture, a timer and a posted message are all set on the child, so destroying it must
    // clear every one of them.
    SetFocus(child);
    SetCapture(child);
    SetTimer(child, 3, 10, nullptr);
    PostMessageW(child, WM_USER + 1, 0, 0);
    On(child, WM_USER, [top](HWND self, WPARAM, LPARAM) -> std::optional<LRESULT> {
        DestroyWindow(top);
        // Everything about the window is still asked for after it went.
        EXPECT_FALSE(IsWindow(self));
        // A message sent to the dead window returns 0 and reaches no handler.
        EXPECT_EQ(SendMessageW(self, WM_USER + 2, 0, 0), 0);
        EXPECT_FALSE(SetWindowPos(self, nullptr, 1, 1, 1, 1, 0));
        EXPECT_EQ(GetParent(self), nullptr);
        return 1;
    });
    EXPECT_EQ(SendMessageW(child, WM_USER, 0, 0), 1);
    EXPECT_FALSE(IsWindow(top));
    EXPECT_EQ(GetFocus(), nullptr);
    EXPECT_EQ(GetCapture(), nullptr);
    // Advancing the clock past the 10 ms timer interval would let a surviving timer fire.
    backend.AdvanceClock(100);
    EXPECT_EQ(PumpPendingMessages(), 0) << "no timer and no posted message of the dead windows";
}

TEST_F(DestroyTest, DestroyingFromInsideWmDestroyAndWmNcDestroyIsHarmless) {
    HWND top = CreatePopup({0, 0, 100, 100});
    HWND child = CreateChild(top, {0, 0, 50, 50});
    HWND sibling = CreatePopup({0, 0, 10, 10});
    On(top, WM_DESTROY, [&](HWND self, WPARAM, LPARAM) -> std::optional<LRESULT> {
        // A window already being destroyed refuses a second DestroyWindow call.
        EXPECT_FALSE(DestroyWindow(self)) << "already on its way";
        DestroyWindow(child);
        return 0;
    });
    On(top, WM_NCDESTROY, [&](HWND, WPARAM, LPARAM) -> std::optional<LRESULT> {
        // Destroys an unrelated window from WM_NCDESTROY, after top has nearly gone.
        DestroyWindow(sibling);
        return 0;
    });
    EXPECT_TRUE(DestroyWindow(top));
    EXPECT_FALSE(IsWindow(top));
    EXPECT_FALSE(IsWindow(child));
    EXPECT_FALSE(IsWindow(sibling));
    EXPECT_EQ(Count(child, WM_NCDESTROY), 1);
}

TEST_F(DestroyTest, ACloseRequestDestroysByDefault) {
    HWND hwnd = CreatePopup({0, 0, 10, 10});
    // SC_CLOSE leads to WM_CLOSE, and the default handling of WM_CLOSE destroys the window.
    SendMessageW(hwnd, WM_SYSCOMMAND, SC_CLOSE, 0);
    EXPECT_EQ(Count(hwnd, WM_CLOSE), 1);
    EXPECT_FALSE(IsWindow(hwnd));
}

TEST_F(DestroyTest, DestroyingTheActiveWindowActivatesItsOwner) {
    HWND owner = CreatePopup({0, 0, 100, 100});
    HWND dialog = CreatePopup({0, 0, 50, 50}, owner);
    // The newly created owned popup is the active window.
    ASSERT_EQ(GetActiveWindow(), dialog);
    DestroyWindow(dialog);
    EXPECT_EQ(GetActiveWindow(), owner);
    EXPECT_EQ(GetFocus(), owner);
}

// A handler that destroys its window from inside any message a show, a resize or a state
// change sends: the call that sent it must not touch the window again, and the desktop must
// forget it. Run under AddressSanitizer, a kept record is a use after free.
TEST_F(DestroyTest, AWindowDestroyedFromInsideItsPositionAndStateMessagesLeavesNothingDangling) {
    // Each operation is run on a window that starts with the given style. The style makes the
    // operation change something, such as showing a hidden window or restoring a maximised one.
    struct Operation {
        const char* name;
        DWORD style;  // the window's style before
        std::function<void(qx::backend::HeadlessBackend&, HWND)> run;
    };
    const Operation operations[] = {
        {"show", WS_POPUP, [](qx::backend::HeadlessBackend&, HWND h) { ShowWindow(h, SW_SHOW); }},
        {"show normal", WS_POPUP, [](qx::backend::HeadlessBackend&, HWND h) { ShowWindow(h, SW_SHOWNORMAL); }},
        {"maximise", WS_POPUP, [](qx::backend::HeadlessBackend&, HWND h) { ShowWindow(h, SW_MAXIMIZE); }},
        {"minimise", WS_POPUP | WS_VISIBLE, [](qx::backend::HeadlessBackend&, HWND h) { ShowWindow(h, SW_MINIMIZE); }},
        {"restore from maximised", WS_POPUP | WS_VISIBLE | WS_MAXIMIZE,
         [](qx::backend::HeadlessBackend&, HWND h) { ShowWindow(h, SW_RESTORE); }},
        {"hide", WS_POPUP | WS_VISIBLE, [](qx::backend::HeadlessBackend&, HWND h) { ShowWindow(h, SW_HIDE); }},
        {"size", WS_POPUP | WS_VISIBLE,
         [](qx::backend::HeadlessBackend&, HWND h) { SetWindowPos(h, nullptr, 5, 5, 300, 200, SWP_NOZORDER); }},
        {"show by position", WS_POPUP,
         [](qx::backend::HeadlessBackend&, HWND h) { SetWindowPos(h, HWND_TOP, 5, 5, 300, 200, SWP_SHOWWINDOW); }},
        {"show by style", WS_POPUP,
         [](qx::backend::HeadlessBackend&, HWND h) { SetWindowLongPtrW(h, GWL_STYLE, WS_POPUP | WS_VISIBLE); }},
        {"user resize", WS_POPUP | WS_VISIBLE | WS_THICKFRAME,
         [](qx::backend::HeadlessBackend& desktop, HWND h) { desktop.Configure(h, {0, 0, 500, 400}); }},
    };
    const UINT messages[] = {WM_GETMINMAXINFO, WM_SHOWWINDOW, WM_WINDOWPOSCHANGING, WM_WINDOWPOSCHANGED,
                             WM_SIZE, WM_MOVE, WM_NCCALCSIZE, WM_ACTIVATE};
    // Counts, for each message, how many operations actually destroyed the window from inside it.
    std::map<UINT, int> destroyedFrom;
    for (const Operation& operation : operations) {
        for (UINT message : messages) {
            SCOPED_TRACE(std::string(operation.name) + ", message " + std::to_string(message));
            HWND hwnd = Create(operation.style, {10, 10, 110, 110});
            // An owned popup is created alongside, so the test can check that owned windows go
            // too.
            HWND owned = CreatePopup({0, 0, 10, 10}, hwnd);
            bool destroyed = false;
            On(hwnd, message, [&](HWND self, WPARAM, LPARAM) -> std::optional<LRESULT> {
                // Destroys the window only once. Returning nullopt lets default handling continue
                // after the window is gone.
                if (!destroyed) destroyed = DestroyWindow(self) != FALSE;
                return std::nullopt;
            });
            operation.run(backend, hwnd);
            if (destroyed) {
                ++destroyedFrom[message];
                EXPECT_FALSE(IsWindow(hwnd));
                EXPECT_FALSE(IsWindow(owned));
                EXPECT_EQ(backend.FindWindow(hwnd), nullptr) << "the desktop still shows it";
                EXPECT_NE(GetActiveWindow(), hwnd);
            } else {
                // The message was never sent by this operation, so the window is cleaned up here
                // instead.
                DestroyWindow(hwnd);
            }
            // Drains messages posted for the dead windows before the next pair is tried.
            PumpPendingMessages();
        }
    }
    // Only these four messages are required to have been reached. The others may not be sent by
    // any of these operations.
    for (UINT message : {WM_GETMINMAXINFO, WM_SHOWWINDOW, WM_WINDOWPOSCHANGED, WM_SIZE}) {
        EXPECT_GT(destroyedFrom[message], 0) << "no operation sent message " << message;
    }
}

TEST_F(DestroyTest, TheDesktopHearsTheMinimumSizeBeforeAShowAndTheIconWhenSet) {
    HWND hwnd = Create(WS_POPUP, {10, 10, 110, 110});
    On(hwnd, WM_GETMINMAXINFO, [](HWND, WPARAM, LPARAM lParam) -> std::optional<LRESULT> {
        // A handler sets a minimum track size, which the desktop must receive when the window is
        // shown.
        reinterpret_cast<MINMAXINFO*>(lParam)->ptMinTrackSize = {320, 240};
        return std::nullopt;
    });
    ShowWindow(hwnd, SW_SHOW);
    ASSERT_NE(backend.FindWindow(hwnd), nullptr);
    EXPECT_TRUE(backend.FindWindow(hwnd)->visible);
    EXPECT_EQ(backend.FindWindow(hwnd)->minimumSize, (SIZE{320, 240}));

    EXPECT_EQ(backend.FindWindow(hwnd)->icon, nullptr);
    HICON icon = LoadIconW(nullptr, MAKEINTRESOURCEW(128));
    SendMessageW(hwnd, WM_SETICON, ICON_SMALL, reinterpret_cast<LPARAM>(icon));
    ASSERT_NE(backend.FindWindow(hwnd)->icon, nullptr);
    // The desktop's copy of the icon has the same width as the icon's own surface.
    EXPECT_EQ(backend.FindWindow(hwnd)->icon->width(), SurfaceOfIcon(icon)->width());
    // Setting the icon to zero clears the desktop's copy.
    SendMessageW(hwnd, WM_SETICON, ICON_SMALL, 0);
    EXPECT_EQ(backend.FindWindow(hwnd)->icon, nullptr);
}

}  // namespace
}  // namespace qx::win::test
