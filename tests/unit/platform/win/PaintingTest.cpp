// Painting into window surfaces: the update rectangle, erasing, and device contexts.

#include "TestWindows.h"

#include "platform/gfx/DeviceContext.h"
#include "platform/gfx/Gdi.h"

namespace qx::win::test {
namespace {

class PaintingTest : public WindowTest {};

TEST_F(PaintingTest, BeginPaintClipsToTheUpdateRectangleAndErasesFirstWhenAsked) {
    HWND hwnd = CreatePopup({0, 0, 10, 10});
    PumpPendingMessages();
    // Clearing after the pump drops creation's paint messages, so the one WM_ERASEBKGND counted
    // comes from this InvalidateRect.
    ClearLog();
    RECT area{2, 2, 5, 5};
    // TRUE asks for the background to be erased before painting.
    InvalidateRect(hwnd, &area, TRUE);
    bool filled = false;
    // Returning 0 reports the background as not erased, which is why BeginPaint still sets fErase.
    On(hwnd, WM_ERASEBKGND, [](HWND, WPARAM, LPARAM) -> std::optional<LRESULT> { return 0; });
    On(hwnd, WM_PAINT, [&](HWND self, WPARAM, LPARAM) -> std::optional<LRESULT> {
        PAINTSTRUCT ps;
        HDC dc = BeginPaint(self, &ps);
        EXPECT_EQ(ps.rcPaint, (RECT{2, 2, 5, 5}));
        EXPECT_TRUE(ps.fErase) << "the erase handler left the background as it was";
        RECT everything{0, 0, 10, 10};
        HBRUSH red = CreateSolidBrush(RGB(255, 0, 0));
        // The fill names the whole client, but BeginPaint's clipping lets only (2,2)-(5,5) change.
        filled = FillRect(dc, &everything, red) != 0;
        DeleteObject(red);
        EndPaint(self, &ps);
        return 0;
    });
    PumpPendingMessages();
    ASSERT_TRUE(filled);
    ASSERT_EQ(Count(hwnd, WM_ERASEBKGND), 1);
    const Window* record = FindWindowRecord(hwnd);
    EXPECT_EQ(record->surface->Pixel(3, 3), 0xFFFF0000u);
    // Right and bottom edges are exclusive, so (5,5) lies outside too.
    EXPECT_EQ(record->surface->Pixel(1, 1), 0u) << "outside the update rectangle nothing is drawn";
    EXPECT_EQ(record->surface->Pixel(5, 5), 0u);
    RECT update;
    // EndPaint validated the area, so no update rectangle is left.
    EXPECT_FALSE(GetUpdateRect(hwnd, &update, FALSE));
}

TEST_F(PaintingTest, InvalidationsGrowOneRectangleAndValidationTakesWholeBands) {
    // The window has no WS_VISIBLE, and ValidateRect with nullptr clears the whole client. Only
    // the two rectangles below are then invalid.
    HWND hwnd = Create(WS_POPUP, {0, 0, 100, 100});
    ValidateRect(hwnd, nullptr);
    RECT a{10, 10, 20, 20};
    RECT b{50, 60, 70, 80};
    InvalidateRect(hwnd, &a, FALSE);
    InvalidateRect(hwnd, &b, FALSE);
    RECT update;
    GetUpdateRect(hwnd, &update, FALSE);
    // The update is one bounding rectangle: left and top come from a, right and bottom from b.
    EXPECT_EQ(update, (RECT{10, 10, 70, 80}));
    RECT top{0, 0, 100, 40};
    // Validation removes only what covers the update's full width. The band (0,0)-(100,40) spans
    // it, so the top moves from 10 to 40.
    ValidateRect(hwnd, &top);
    GetUpdateRect(hwnd, &update, FALSE);
    EXPECT_EQ(update, (RECT{10, 40, 70, 80}));
    RECT outside{200, 200, 300, 300};
    InvalidateRect(hwnd, &outside, FALSE);
    GetUpdateRect(hwnd, &update, FALSE);
    EXPECT_EQ(update, (RECT{10, 40, 70, 80})) << "only the client area can need painting";
}

TEST_F(PaintingTest, UpdateWindowPaintsAtOnce) {
    HWND hwnd = CreatePopup({0, 0, 10, 10});
    // UpdateWindow sends WM_PAINT directly, with no pump, while the new window is still invalid.
    UpdateWindow(hwnd);
    EXPECT_EQ(Count(hwnd, WM_PAINT), 1);
    UpdateWindow(hwnd);
    EXPECT_EQ(Count(hwnd, WM_PAINT), 1) << "nothing left to paint";
}

TEST_F(PaintingTest, ASizeChangeGivesANewSurfaceThatNeedsPainting) {
    HWND hwnd = CreatePopup({0, 0, 10, 10});
    PumpPendingMessages();
    // FALSE asks for no repaint, yet the new size still invalidates the whole (0,0)-(30,20)
    // client.
    MoveWindow(hwnd, 0, 0, 30, 20, FALSE);
    RECT update;
    ASSERT_TRUE(GetUpdateRect(hwnd, &update, FALSE));
    EXPECT_EQ(update, (RECT{0, 0, 30, 20}));
    // The window record now holds a surface sized to the new client.
    qx::gfx::SurfacePtr surface = FindWindowRecord(hwnd)->surface;
    EXPECT_EQ(surface->width(), 30);
    EXPECT_EQ(surface->height(), 20);
}

TEST_F(PaintingTest, GetDcDrawsOnTheWholeClientAndOnTheScreen) {
    HWND hwnd = CreatePopup({0, 0, 10, 10});
    HDC dc = GetDC(hwnd);
    ASSERT_NE(dc, nullptr);
    // The window DC draws on the window's own surface.
    EXPECT_EQ(qx::gfx::SurfaceOfDC(dc), FindWindowRecord(hwnd)->surface);
    EXPECT_EQ(ReleaseDC(hwnd, dc), 1);

    HDC screen = GetDC(nullptr);
    ASSERT_NE(screen, nullptr);
    // The screen DC's surface is 1920 by 1080.
    EXPECT_EQ(qx::gfx::SurfaceOfDC(screen)->width(), 1920);
    EXPECT_EQ(qx::gfx::SurfaceOfDC(screen)->height(), 1080);
    ReleaseDC(nullptr, screen);
    // A handle that names no window gives no DC.
    EXPECT_EQ(GetDC(HandleFromId<HWND>(0x4444)), nullptr);
}

TEST_F(PaintingTest, DefaultEraseFillsWithTheClassBrush) {
    static const char16_t* kBrushed = u"QxTestBrushed";
    WNDCLASSW wc;
    wc.lpfnWndProc = &DefWindowProcW;
    wc.lpszClassName = kBrushed;
    // The COLOR_WINDOW + 1 form names a system colour as the class brush. The default
    // WM_ERASEBKGND fills with it, and the test expects 0xFFFFFFFF.
    wc.hbrBackground = reinterpret_cast<HBRUSH>(static_cast<std::uintptr_t>(COLOR_WINDOW + 1));
    RegisterClassW(&wc);
    HWND hwnd = Create(WS_POPUP | WS_VISIBLE, {0, 0, 4, 4}, nullptr, 0, 0, kBrushed);
    PumpPendingMessages();
    EXPECT_EQ(FindWindowRecord(hwnd)->surface->Pixel(1, 1), 0xFFFFFFFFu);
}

TEST_F(PaintingTest, PaintedTopLevelWindowsArePresented) {
    HWND hwnd = CreatePopup({0, 0, 6, 6});
    On(hwnd, WM_PAINT, [](HWND self, WPARAM, LPARAM) -> std::optional<LRESULT> {
        PAINTSTRUCT ps;
        HDC dc = BeginPaint(self, &ps);
        HBRUSH blue = CreateSolidBrush(RGB(0, 0, 255));
        FillRect(dc, &ps.rcPaint, blue);
        DeleteObject(blue);
        EndPaint(self, &ps);
        return 0;
    });
    PumpPendingMessages();
    // The backend's record of the window holds the image last presented and a present count.
    const auto* native = backend.FindWindow(hwnd);
    ASSERT_NE(native->image, nullptr);
    EXPECT_EQ(native->image->Pixel(2, 2), 0xFF0000FFu);
    const int presents = native->presentCount;
    // A pump with nothing invalid presents nothing.
    PumpPendingMessages();
    EXPECT_EQ(native->presentCount, presents) << "nothing new, nothing presented";
}

// The backend keeps presented images as they are: the window system must never draw on one
// again, whether it showed the window's own surface or a composition of it with a child.
TEST_F(PaintingTest, PresentedImagesStayAsTheyWereWhenTheWindowIsPaintedAgain) {
    for (const bool withChild : {false, true}) {
        SCOPED_TRACE(withChild ? "with a child" : "alone");
        // Each round makes its own popup and destroys it at the end of the round.
        HWND hwnd = CreatePopup({0, 0, 6, 6});
        COLORREF colour = RGB(0, 0, 255);
        // The handler reads colour by reference, so changing it before each invalidation picks the
        // next fill.
        On(hwnd, WM_PAINT, [&colour](HWND self, WPARAM, LPARAM) -> std::optional<LRESULT> {
            PAINTSTRUCT ps;
            HDC dc = BeginPaint(self, &ps);
            HBRUSH brush = CreateSolidBrush(colour);
            FillRect(dc, &ps.rcPaint, brush);
            DeleteObject(brush);
            EndPaint(self, &ps);
            return 0;
        });
        // The child at (4,4)-(6,6) leaves pixel (1,1) to the parent, so the checks at (1,1) see
        // the parent's fill in both rounds.
        if (withChild) CreateChild(hwnd, {4, 4, 6, 6});
        PumpPendingMessages();
        // Held as a pointer, so the later checks look at this exact image.
        const gfx::SurfacePtr first = backend.FindWindow(hwnd)->image;
        ASSERT_NE(first, nullptr);
        ASSERT_EQ(first->Pixel(1, 1), 0xFF0000FFu);
        // Twice: a composition that reuses its buffers must not reach the first image either.
        for (COLORREF next : {RGB(255, 0, 0), RGB(0, 255, 0)}) {
            colour = next;
            InvalidateRect(hwnd, nullptr, FALSE);
            PumpPendingMessages();
            EXPECT_EQ(first->Pixel(1, 1), 0xFF0000FFu) << "a presented image was drawn on";
        }
        // The newest image holds the last colour.
        EXPECT_EQ(backend.FindWindow(hwnd)->image->Pixel(1, 1), 0xFF00FF00u);
        DestroyWindow(hwnd);
    }
}

}  // namespace
}  // namespace qx::win::test
