// Mouse input from the backend: where it goes, capture, double clicks, hover and leave, and the
// system move with the mouse.

#include "TestWindows.h"

namespace qx::win::test {
namespace {

class MouseTest : public WindowTest {
protected:
    // Pumping and clearing the log after creation drops the creation messages, so each test's
    // counts start from the input it sends.
    MouseTest() {
        top = CreatePopup({100, 100, 400, 300});
        button = CreateChild(top, {10, 10, 60, 40}, 1002);
        PumpPendingMessages();
        ClearLog();
    }
    HWND top = nullptr;
    HWND button = nullptr;
};

TEST_F(MouseTest, InputGoesToTheTopmostChildUnderThePointInClientCoordinates) {
    // It spans the button's area too, so the hit at (115,120) shows that stacking decides, not
    // size.
    HWND covering = CreateChild(top, {0, 0, 300, 200});  // created last: below the button
    backend.MovePointer({115, 120});
    backend.Click({115, 120});
    PumpPendingMessages();
    ASSERT_EQ(Count(button, WM_LBUTTONDOWN), 1);
    // Screen (115,120) minus top's origin (100,100) and the button's place (10,10) gives the
    // button client point (5,10).
    EXPECT_EQ(PointOf(Received(button, WM_LBUTTONDOWN)[0].lParam), (POINT{5, 10}));
    // wParam carries the buttons held during the event, here only the left one.
    EXPECT_EQ(Received(button, WM_LBUTTONDOWN)[0].wParam, MK_LBUTTON);
    EXPECT_EQ(Count(button, WM_LBUTTONUP), 1);
    // Only one WM_MOUSEMOVE arrives, although both the move and the click name (115,120).
    EXPECT_EQ(Count(button, WM_MOUSEMOVE), 1);

    // Screen (300,250) is top-client (200,150). That is inside the covering child but outside the
    // button.
    backend.Click({300, 250});
    PumpPendingMessages();
    EXPECT_EQ(Count(covering, WM_LBUTTONDOWN), 1);
    EXPECT_EQ(WindowFromPoint({300, 250}), covering);
    // (50,50) lies outside every window created here, so no window is found.
    EXPECT_EQ(WindowFromPoint({50, 50}), nullptr);
}

TEST_F(MouseTest, DisabledAndHiddenChildrenLetTheParentHaveTheMouse) {
    // Hit testing passes over a disabled child, and, once the child is enabled again, over a
    // hidden one too. Both times the parent under the point is returned.
    EnableWindow(button, FALSE);
    EXPECT_EQ(WindowFromPoint({115, 120}), top);
    EnableWindow(button, TRUE);
    ShowWindow(button, SW_HIDE);
    EXPECT_EQ(WindowFromPoint({115, 120}), top);
}

TEST_F(MouseTest, CaptureGetsTheMouseWhereverThePointerIs) {
    HWND other = CreatePopup({500, 500, 600, 600});
    PumpPendingMessages();
    // With capture on the button, the move and release over `other` go to the button instead.
    SetCapture(button);
    backend.MovePointer({550, 550});
    backend.Release({550, 550});
    PumpPendingMessages();
    EXPECT_EQ(Count(other, WM_MOUSEMOVE), 0);
    ASSERT_EQ(Count(button, WM_LBUTTONUP), 1);
    // Captured input keeps the button's client coordinates. 550 minus 110 (100 for top, 10 for the
    // button) gives 440 on each axis, far outside its 50 by 30 client.
    EXPECT_EQ(PointOf(Received(button, WM_LBUTTONUP)[0].lParam), (POINT{440, 440}));

    SetCapture(top);
    // Moving capture tells the old holder, with the new holder's handle in lParam.
    EXPECT_EQ(Received(button, WM_CAPTURECHANGED).back().lParam, reinterpret_cast<LPARAM>(top));
    ReleaseCapture();
    EXPECT_EQ(GetCapture(), nullptr);
    // After ReleaseCapture the notice's lParam is 0, as no window takes over.
    EXPECT_EQ(Received(top, WM_CAPTURECHANGED).back().lParam, 0);
}

// One double-click case holds the target's class choice, the press gap and x offset, and the
// expected counts of WM_LBUTTONDBLCLK and WM_LBUTTONDOWN.
struct ClickCase {
    const char* name;
    // Picks kDoubleClickClass over kClass for the target.
    bool doubleClickClass;
    std::uint64_t gap;  // milliseconds between the presses
    int dx;             // how far the second press is from the first
    int doubleClicks;
    // A double click turns the second press into WM_LBUTTONDBLCLK. So presses plus doubleClicks is
    // 2 in every row of the table.
    int presses;
};

class DoubleClickTest : public MouseTest, public ::testing::WithParamInterface<ClickCase> {};

TEST_P(DoubleClickTest, SecondPressIsADoubleClickOnlyForClassesThatAskAndWithinTimeAndDistance) {
    const ClickCase& c = GetParam();
    // The target covers top-client (100,100)-(200,180), so screen (250,250), which is top-client
    // (150,150), falls inside it.
    HWND target = Create(WS_CHILD | WS_VISIBLE, {100, 100, 200, 180}, top, 0, 0,
                         c.doubleClickClass ? kDoubleClickClass : kClass);
    backend.Click({250, 250});
    backend.AdvanceClock(c.gap);
    backend.Click({250 + c.dx, 250});
    PumpPendingMessages();
    EXPECT_EQ(Count(target, WM_LBUTTONDBLCLK), c.doubleClicks);
    EXPECT_EQ(Count(target, WM_LBUTTONDOWN), c.presses);
    // Releases are never turned into double clicks: both ups arrive in each case.
    EXPECT_EQ(Count(target, WM_LBUTTONUP), 2);
}

// The table brackets each limit. A gap of 500 still counts and 501 does not; an offset of 2 still
// counts and 3 does not; a class without double clicks gets none. Test names come from each case's
// name field.
INSTANTIATE_TEST_SUITE_P(
    Clicks, DoubleClickTest,
    ::testing::Values(ClickCase{"QuickPair", true, 0, 0, 1, 1}, ClickCase{"AtTheTimeLimit", true, 500, 0, 1, 1},
                      ClickCase{"TooSlow", true, 501, 0, 0, 2}, ClickCase{"WithinDistance", true, 100, 2, 1, 1},
                      ClickCase{"TooFar", true, 100, 3, 0, 2}, ClickCase{"ClassWithoutDoubleClicks", false, 0, 0, 0, 2}),
    [](const ::testing::TestParamInfo<ClickCase>& param) { return std::string(param.param.name); });

TEST_F(MouseTest, DoubleClicksAreToldByWhenThePressesHappenedNotWhenTheyArrive) {
    HWND target = Create(WS_CHILD | WS_VISIBLE, {100, 100, 200, 180}, top, 0, 0, kDoubleClickClass);
    // 100 ms apart, the second arriving two seconds late (a busy program): a double click.
    backend.AdvanceClock(1000);
    // PressAt stamps the press with its own time, apart from the backend clock advanced around it.
    backend.PressAt({250, 250}, 1000);
    backend.Release({250, 250});
    backend.AdvanceClock(2000);
    // The stamps are 1000 and 1100, 100 apart, while the clock moved on 2000 between the arrivals.
    backend.PressAt({250, 250}, 1100);
    backend.Release({250, 250});
    PumpPendingMessages();
    EXPECT_EQ(Count(target, WM_LBUTTONDBLCLK), 1);
    // 600 ms apart, both arriving at once: two presses.
    backend.PressAt({250, 250}, 5000);
    backend.Release({250, 250});
    // 5600 minus 5000 is 600, over the 500 limit, so both presses arrive as WM_LBUTTONDOWN. With
    // the first pair's press, that makes three in all.
    backend.PressAt({250, 250}, 5600);
    backend.Release({250, 250});
    PumpPendingMessages();
    EXPECT_EQ(Count(target, WM_LBUTTONDBLCLK), 1);
    EXPECT_EQ(Count(target, WM_LBUTTONDOWN), 3);
}

TEST_F(MouseTest, AThirdQuickPressStartsOver) {
    HWND target = Create(WS_CHILD | WS_VISIBLE, {100, 100, 200, 180}, top, 0, 0, kDoubleClickClass);
    // The pair gives one WM_LBUTTONDOWN and one WM_LBUTTONDBLCLK. The quick click after it arrives
    // as a plain press, giving two presses.
    backend.DoubleClick({250, 250});
    backend.Click({250, 250});
    PumpPendingMessages();
    EXPECT_EQ(Count(target, WM_LBUTTONDBLCLK), 1);
    EXPECT_EQ(Count(target, WM_LBUTTONDOWN), 2);
}

TEST_F(MouseTest, HoverAndLeaveArriveOncePerEntry) {
    // The image button's way: ask for tracking on the first move while not tracking.
    bool tracking = false;
    // Tracking is requested only while the flag is clear, so later moves inside the button do not
    // re-arm it. The flag records whether _TrackMouseEvent succeeded.
    On(button, WM_MOUSEMOVE, [&](HWND self, WPARAM, LPARAM) -> std::optional<LRESULT> {
        if (!tracking) {
            TRACKMOUSEEVENT track;
            track.cbSize = 16;
            track.dwFlags = TME_HOVER | TME_LEAVE;
            track.hwndTrack = self;
            // A hover time of 1 makes the hover due well within the 50 the loop waits.
            track.dwHoverTime = 1;
            tracking = _TrackMouseEvent(&track) != FALSE;
        }
        return std::nullopt;
    });
    On(button, WM_MOUSELEAVE, [&](HWND, WPARAM, LPARAM) -> std::optional<LRESULT> {
        // Clearing the flag on leave lets the next entry request tracking again.
        tracking = false;
        return 0;
    });

    // Two entries show that each entry gets its own hover and leave, and that none repeat while
    // the pointer stays in.
    for (int entry = 1; entry <= 2; ++entry) {
        backend.MovePointer({115, 120});
        PumpPendingMessages();
        backend.AdvanceClock(5);
        PumpPendingMessages();
        backend.MovePointer({116, 121});  // resting within the hover rectangle
        backend.AdvanceClock(50);
        PumpPendingMessages();
        EXPECT_EQ(Count(button, WM_MOUSEHOVER), entry);
        EXPECT_EQ(Count(button, WM_MOUSELEAVE), entry - 1);
        // (300,250) is outside the button, so the leave comes with this move.
        backend.MovePointer({300, 250});
        PumpPendingMessages();
        EXPECT_EQ(Count(button, WM_MOUSELEAVE), entry);
    }
    // The hover's lParam is in button client coordinates, like a click at (115,120).
    EXPECT_EQ(PointOf(Received(button, WM_MOUSEHOVER)[0].lParam), (POINT{5, 10}));
}

TEST_F(MouseTest, HoverTimeCountsFromTheLastMoveOutOfTheHoverRectangle) {
    backend.MovePointer({115, 120});
    TRACKMOUSEEVENT track;
    track.dwFlags = TME_HOVER;
    track.hwndTrack = button;
    track.dwHoverTime = 100;
    // Tracking starts with the pointer at button client (5,10) and a hover time of 100.
    ASSERT_TRUE(TrackMouseEvent(&track));
    backend.AdvanceClock(60);
    // This move of 10 and 5 pixels leaves the hover rectangle, so the 100 restarts here. At 60
    // after the move no hover is due; at 100 it is.
    backend.MovePointer({125, 125});
    backend.AdvanceClock(60);
    PumpPendingMessages();
    EXPECT_EQ(Count(button, WM_MOUSEHOVER), 0);
    backend.AdvanceClock(40);
    PumpPendingMessages();
    EXPECT_EQ(Count(button, WM_MOUSEHOVER), 1);
}

TEST_F(MouseTest, TrackingEndsWithCancelOrAtOnceWhenThePointerIsElsewhere) {
    backend.MovePointer({115, 120});
    TRACKMOUSEEVENT track;
    track.dwFlags = TME_HOVER | TME_LEAVE;
    track.hwndTrack = button;
    track.dwHoverTime = 10;
    TrackMouseEvent(&track);
    track.dwFlags = TME_HOVER | TME_LEAVE | TME_CANCEL;
    // TME_CANCEL with the same flags removes both requests, so neither the hover after 20 nor the
    // leave at (300,250) arrives.
    TrackMouseEvent(&track);
    backend.AdvanceClock(20);
    backend.MovePointer({300, 250});
    PumpPendingMessages();
    EXPECT_EQ(Count(button, WM_MOUSEHOVER), 0);
    EXPECT_EQ(Count(button, WM_MOUSELEAVE), 0);

    track.dwFlags = TME_LEAVE;
    // Asking for a leave while the pointer is already outside the button queues the leave at once.
    TrackMouseEvent(&track);
    PumpPendingMessages();
    EXPECT_EQ(Count(button, WM_MOUSELEAVE), 1) << "the pointer had left already";
}

TEST_F(MouseTest, SystemMoveByMouseFollowsThePointerUntilRelease) {
    // The follower has top's rectangle and top as owner. Pushed to the bottom, it lies behind top,
    // so the press at (250,250) reaches top.
    HWND follower = CreatePopup({100, 100, 400, 300}, top);
    On(top, WM_LBUTTONDOWN, [](HWND self, WPARAM, LPARAM) -> std::optional<LRESULT> {
        // The press handler asks for the system move, after which the backend reports IsMoving.
        SendMessageW(self, WM_SYSCOMMAND, 0xF011, 0);
        return std::nullopt;
    });
    // The window that follows, as the background window carries the main window.
    On(top, WM_MOVE, [follower](HWND self, WPARAM, LPARAM) -> std::optional<LRESULT> {
        RECT rect;
        GetWindowRect(self, &rect);
        // Each WM_MOVE of top puts the follower on top's new rectangle.
        MoveWindow(follower, rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top, TRUE);
        return std::nullopt;
    });
    SetWindowPos(follower, HWND_BOTTOM, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    ASSERT_EQ(WindowFromPoint({250, 250}), top);
    backend.Press({250, 250});
    PumpPendingMessages();
    ASSERT_TRUE(backend.IsMoving());
    backend.MovePointer({260, 270});
    // Two moves from (250,250), by (10,20) and then by (50,70) in all, take top to
    // (150,170)-(450,370) with one WM_MOVE each.
    backend.MovePointer({300, 320});
    backend.Release({300, 320});
    // This move comes after the release, so the window stays at the offset reached at (300,320).
    backend.MovePointer({310, 330});
    PumpPendingMessages();

    RECT rect;
    GetWindowRect(top, &rect);
    EXPECT_EQ(rect, (RECT{150, 170, 450, 370}));
    GetWindowRect(follower, &rect);
    EXPECT_EQ(rect, (RECT{150, 170, 450, 370}));
    EXPECT_EQ(Count(top, WM_MOVE), 2);
    EXPECT_EQ(Count(top, WM_LBUTTONUP), 0) << "the move took the release";
    EXPECT_FALSE(backend.IsMoving());
}

TEST_F(MouseTest, APressActivatesTheClickedTopLevelWindow) {
    HWND other = CreatePopup({500, 500, 600, 600});
    // `other`, created last, is active before the click.
    ASSERT_EQ(GetActiveWindow(), other);
    backend.Click({115, 120});
    // The click activates top with no pump, so activation happens while the press is handled.
    EXPECT_EQ(GetActiveWindow(), top);
    // The low word of WM_ACTIVATE's wParam tells how the window was activated.
    EXPECT_EQ(LOWORD(Received(top, WM_ACTIVATE).back().wParam), WA_CLICKACTIVE);
}

}  // namespace
}  // namespace qx::win::test
