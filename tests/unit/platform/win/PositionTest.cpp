// Moving, sizing, stacking, deferred batches and coordinate mapping.

#include "TestWindows.h"

#include <cstdint>
#include <string>

namespace qx::win::test {
namespace {

class PositionTest : public WindowTest {};

TEST_F(PositionTest, SetWindowPosAnnouncesTheChangeAndMovesTheSurface) {
    HWND top = CreatePopup({100, 100, 300, 300});
    HWND child = CreateChild(top, {10, 10, 60, 40});
    ClearLog();
    // Moves the child to (20,30) in parent client coordinates and sizes it 80 by 50.
    SetWindowPos(child, nullptr, 20, 30, 80, 50, SWP_NOZORDER);

    EXPECT_EQ(Sequence({WM_WINDOWPOSCHANGING, WM_WINDOWPOSCHANGED, WM_MOVE, WM_SIZE}),
              (std::vector<std::pair<HWND, UINT>>{
                  {child, WM_WINDOWPOSCHANGING}, {child, WM_WINDOWPOSCHANGED}, {child, WM_MOVE}, {child, WM_SIZE}}));
    // WM_MOVE's lParam gives the client origin relative to the parent.
    EXPECT_EQ(PointOf(Received(child, WM_MOVE)[0].lParam), (POINT{20, 30}));
    EXPECT_EQ(PointOf(Received(child, WM_SIZE)[0].lParam), (POINT{80, 50}));
    EXPECT_EQ(Received(child, WM_SIZE)[0].wParam, SIZE_RESTORED);
    RECT rect;
    GetWindowRect(child, &rect);
    // Parent origin (100,100) plus (20,30) gives (120,130). Adding 80 by 50 gives (200,180).
    EXPECT_EQ(rect, (RECT{120, 130, 200, 180}));
    GetClientRect(child, &rect);
    EXPECT_EQ(rect, (RECT{0, 0, 80, 50}));
    const Window* record = FindWindowRecord(child);
    // The surface follows the new client size.
    EXPECT_EQ(record->surface->width(), 80);
    EXPECT_EQ(record->surface->height(), 50);

    // Nothing changes: nothing is said.
    ClearLog();
    // Same place and size as before.
    SetWindowPos(child, nullptr, 20, 30, 80, 50, SWP_NOZORDER);
    EXPECT_EQ(Count(child, WM_WINDOWPOSCHANGED), 0);
    EXPECT_EQ(Count(child, WM_SIZE), 0);
}

TEST_F(PositionTest, OnlyWhatChangedIsReported) {
    HWND hwnd = CreatePopup({0, 0, 100, 100});
    ClearLog();
    // Only x changes, from 0 to 50.
    MoveWindow(hwnd, 50, 0, 100, 100, TRUE);
    EXPECT_EQ(Count(hwnd, WM_MOVE), 1);
    EXPECT_EQ(Count(hwnd, WM_SIZE), 0);
    ClearLog();
    // SWP_NOMOVE keeps the place; only the width changes, to 120.
    SetWindowPos(hwnd, nullptr, 0, 0, 120, 100, SWP_NOMOVE | SWP_NOZORDER);
    EXPECT_EQ(Count(hwnd, WM_MOVE), 0);
    EXPECT_EQ(Count(hwnd, WM_SIZE), 1);
}

TEST_F(PositionTest, AHandlerOfWindowPosChangingMayAlterTheChange) {
    HWND hwnd = CreatePopup({0, 0, 100, 100});
    On(hwnd, WM_WINDOWPOSCHANGING, [](HWND, WPARAM, LPARAM lParam) -> std::optional<LRESULT> {
        auto* pos = reinterpret_cast<WINDOWPOS*>(lParam);
        // The handler edits the WINDOWPOS in place. The requested width 10 becomes 60, while the
        // height 10 goes through.
        pos->cx = std::max(pos->cx, 60);
        return 0;
    });
    SetWindowPos(hwnd, nullptr, 0, 0, 10, 10, SWP_NOMOVE | SWP_NOZORDER);
    RECT rect;
    GetWindowRect(hwnd, &rect);
    EXPECT_EQ(rect, (RECT{0, 0, 60, 10}));
}

// A skin may give any number: places beyond every screen are held in range instead of
// overflowing the rectangle's arithmetic.
TEST_F(PositionTest, AbsurdPlacesAndSizesAreHeldInRange) {
    HWND top = CreatePopup({0, 0, 100, 100});
    HWND child = CreateChild(top, {0, 0, 10, 10});
    // kFar is 2 to the 28th, 268435456.
    constexpr LONG kFar = 1 << 28;
    struct Case {
        int x, y, cx, cy;
        RECT held;
    };
    // Places are held within kFar of zero and sizes between 0 and kFar. The first case clamps x
    // and width to kFar, so right is 2*kFar. The second gets zero size from its negative width and
    // height. The third puts x at -kFar with width kFar, so right is 0, and keeps y 5 with height
    // 3.
    const Case cases[] = {
        {INT32_MAX, INT32_MAX, INT32_MAX, INT32_MAX, {kFar, kFar, 2 * kFar, 2 * kFar}},
        {INT32_MIN, INT32_MIN, -1, INT32_MIN, {-kFar, -kFar, -kFar, -kFar}},
        {INT32_MIN, 5, INT32_MAX, 3, {-kFar, 5, 0, 8}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.x) + "," + std::to_string(c.y));
        // Both a top-level window and a child must take the clamp. For both only sizes are
        // compared, since the child's screen rectangle also carries its parent's place.
        for (HWND hwnd : {top, child}) {
            ASSERT_TRUE(SetWindowPos(hwnd, nullptr, c.x, c.y, c.cx, c.cy, SWP_NOZORDER));
            RECT rect;
            GetWindowRect(hwnd, &rect);
            EXPECT_EQ(rect.right - rect.left, c.held.right - c.held.left);
            EXPECT_EQ(rect.bottom - rect.top, c.held.bottom - c.held.top);
        }
        RECT rect;
        GetWindowRect(top, &rect);
        EXPECT_EQ(rect, c.held);
    }
}

TEST_F(PositionTest, DeferredBatchRaisesEachWindowInOrderLaterOnesOnTop) {
    HWND parent = CreatePopup({0, 0, 300, 300});
    HWND a = CreateChild(parent, {0, 0, 10, 10});
    HWND b = CreateChild(parent, {0, 0, 10, 10});
    HWND c = CreateChild(parent, {0, 0, 10, 10});
    // Creation order puts a on top; the batch queues c, a, b with HWND_TOP.
    HDWP batch = BeginDeferWindowPos(100);
    batch = DeferWindowPos(batch, c, HWND_TOP, 0, 0, 30, 30, SWP_FRAMECHANGED);
    batch = DeferWindowPos(batch, a, HWND_TOP, 40, 0, 30, 30, SWP_FRAMECHANGED);
    batch = DeferWindowPos(batch, b, HWND_TOP, 80, 0, 30, 30, SWP_FRAMECHANGED);
    ClearLog();
    // Clearing just before the commit leaves only the applied batch in the log.
    ASSERT_TRUE(EndDeferWindowPos(batch));

    // Each HWND_TOP raises its window over those raised before it. So b, queued last, comes first,
    // then a, then c.
    EXPECT_EQ(GetWindow(parent, GW_CHILD), b);
    EXPECT_EQ(GetWindow(b, GW_HWNDNEXT), a);
    EXPECT_EQ(GetWindow(a, GW_HWNDNEXT), c);
    // Applied in the order queued.
    auto sizes = Sequence({WM_SIZE});
    ASSERT_EQ(sizes.size(), 3u);
    EXPECT_EQ(sizes[0].first, c);
    // All three grow from 10 to 30, so each gets a WM_SIZE, c first and b last.
    EXPECT_EQ(sizes[2].first, b);
    EXPECT_EQ(Count(a, WM_NCCALCSIZE), 1) << "SWP_FRAMECHANGED recalculates the frame";

    // The committed handle no longer names a batch.
    EXPECT_FALSE(EndDeferWindowPos(batch)) << "a committed batch is gone";
}

TEST_F(PositionTest, DeferringADeadWindowEndsTheBatch) {
    HWND parent = CreatePopup({0, 0, 300, 300});
    HWND a = CreateChild(parent, {0, 0, 10, 10});
    HWND dead = CreateChild(parent, {0, 0, 10, 10});
    DestroyWindow(dead);
    HDWP batch = BeginDeferWindowPos(2);
    batch = DeferWindowPos(batch, a, HWND_TOP, 5, 5, 10, 10, 0);
    // Deferring a destroyed window returns null and ends the batch, so the handle kept in batch
    // fails to commit too.
    EXPECT_EQ(DeferWindowPos(batch, dead, HWND_TOP, 0, 0, 1, 1, 0), nullptr);
    EXPECT_FALSE(EndDeferWindowPos(batch));
}

TEST_F(PositionTest, HidingOrShowingAChildRepaintsTheParentUnderIt) {
    HWND parent = CreatePopup({0, 0, 100, 100});
    HWND child = CreateChild(parent, {10, 10, 30, 40});
    // The pump clears the invalid areas left by creation, so only the hide and the show add update
    // areas.
    PumpPendingMessages();
    ShowWindow(child, SW_HIDE);
    RECT update;
    ASSERT_TRUE(GetUpdateRect(parent, &update, FALSE));
    // Hiding uncovers the child's rectangle in parent coordinates.
    EXPECT_EQ(update, (RECT{10, 10, 30, 40}));
    PumpPendingMessages();
    ShowWindow(child, SW_SHOW);
    ASSERT_TRUE(GetUpdateRect(parent, &update, FALSE));
    EXPECT_EQ(update, (RECT{10, 10, 30, 40}));
    ASSERT_TRUE(GetUpdateRect(child, &update, FALSE));
    // Showing also invalidates the child's whole client, 20 by 30.
    EXPECT_EQ(update, (RECT{0, 0, 20, 30}));
}

TEST_F(PositionTest, CoordinatesMapBetweenWindowsAndTheScreen) {
    HWND top = CreatePopup({100, 50, 400, 350});
    HWND child = CreateChild(top, {10, 20, 110, 120});
    HWND grandchild = CreateChild(child, {5, 5, 25, 25});
    POINT p{1, 2};
    ClientToScreen(grandchild, &p);
    // The grandchild's origin on the screen is (100+10+5, 50+20+5) = (115,75). Adding (1,2) gives
    // (116,77).
    EXPECT_EQ(p, (POINT{116, 77}));
    ScreenToClient(child, &p);
    // The child is at (110,70) on the screen, so (116,77) becomes (6,7).
    EXPECT_EQ(p, (POINT{6, 7}));

    POINT points[2] = {{0, 0}, {3, 4}};
    int offsets = MapWindowPoints(grandchild, top, points, 2);
    EXPECT_EQ(points[0], (POINT{15, 25}));
    EXPECT_EQ(points[1], (POINT{18, 29}));
    // The low word of the return is the x offset added, 10+5 = 15; the high word carries the y
    // offset.
    EXPECT_EQ(static_cast<SHORT>(LOWORD(static_cast<DWORD>(offsets))), 15);
    POINT onScreen{0, 0};
    MapWindowPoints(top, nullptr, &onScreen, 1);
    // With a null target the points map to the screen.
    EXPECT_EQ(onScreen, (POINT{100, 50}));
}

TEST_F(PositionTest, ActivationRaisesATopLevelWindowWithTheWindowsItOwns) {
    HWND owner = CreatePopup({0, 0, 100, 100});
    HWND owned = CreatePopup({0, 0, 50, 50}, owner);
    HWND other = CreatePopup({0, 0, 100, 100});
    // The window created last starts on top.
    ASSERT_EQ(TopLevelWindowsInZOrder().front(), other);
    SetActiveWindow(owner);
    std::vector<HWND> order = TopLevelWindowsInZOrder();
    // Activating the owner raises it, with its owned window placed just above it.
    EXPECT_EQ(order, (std::vector<HWND>{owned, owner, other}));
}

}  // namespace
}  // namespace qx::win::test
