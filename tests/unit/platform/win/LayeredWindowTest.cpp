// Layered windows: attributes and images kept for composition, and the window taking the
// image's place and size.

#include "TestWindows.h"

#include "platform/gfx/Gdi.h"

namespace qx::win::test {
namespace {

// SourceWith returns a memory DC that the caller deletes. The bitmaps it creates are kept, and the
// destructor deletes them.
class LayeredWindowTest : public WindowTest {
protected:
    // A memory context holding a width x height bitmap whose pixel (x, y) is given.
    HDC SourceWith(int width, int height, int x, int y, COLORREF color) {
        // A null DC gives a memory context compatible with the screen.
        HDC memory = CreateCompatibleDC(nullptr);
        HBITMAP bitmap = CreateCompatibleBitmap(memory, width, height);
        // Selecting the bitmap makes the FillRect below draw into it.
        SelectObject(memory, bitmap);
        HBRUSH brush = CreateSolidBrush(color);
        RECT pixel{x, y, x + 1, y + 1};
        FillRect(memory, &pixel, brush);
        DeleteObject(brush);
        m_bitmaps.push_back(bitmap);
        return memory;
    }
    ~LayeredWindowTest() override {
        for (HBITMAP bitmap : m_bitmaps) DeleteObject(bitmap);
    }

private:
    std::vector<HBITMAP> m_bitmaps;
};

TEST_F(LayeredWindowTest, AttributesNeedTheLayeredStyleAndAreKept) {
    HWND hwnd = CreatePopup({0, 0, 10, 10});
    // The call fails while the window lacks WS_EX_LAYERED.
    EXPECT_FALSE(SetLayeredWindowAttributes(hwnd, RGB(255, 0, 255), 255, LWA_COLORKEY));
    SetWindowLongPtrW(hwnd, GWL_EXSTYLE, GetWindowLongPtrW(hwnd, GWL_EXSTYLE) | WS_EX_COMPOSITED | WS_EX_LAYERED);
    ASSERT_TRUE(SetLayeredWindowAttributes(hwnd, RGB(255, 0, 255), 200, LWA_COLORKEY));
    COLORREF key = 0;
    BYTE alpha = 0;
    DWORD flags = 0;
    ASSERT_TRUE(GetLayeredWindowAttributes(hwnd, &key, &alpha, &flags));
    EXPECT_EQ(key, RGB(255, 0, 255));
    EXPECT_EQ(alpha, 200);
    EXPECT_EQ(flags, LWA_COLORKEY);
    EXPECT_TRUE(backend.FindWindow(hwnd)->style.layered);
}

TEST_F(LayeredWindowTest, UpdateTakesACopyOfTheBitmapAndGivesTheWindowItsPlaceAndSize) {
    // WS_EX_LAYERED is given at creation, so UpdateLayeredWindow is accepted.
    HWND hwnd = CreatePopup({0, 0, 10, 10}, nullptr, WS_EX_LAYERED);
    ClearLog();
    HDC source = SourceWith(40, 30, 3, 4, RGB(0, 255, 0));
    POINT destination{144, 78};
    SIZE size{40, 30};
    POINT from{0, 0};
    // Source-over blend with constant alpha 255 and per-pixel alpha taken from the image.
    BLENDFUNCTION blend{AC_SRC_OVER, 0, 255, AC_SRC_ALPHA};
    // Places the window at 144,78 with the 40 x 30 size, giving the rectangle {144, 78, 184, 108}.
    ASSERT_TRUE(UpdateLayeredWindow(hwnd, GetDC(nullptr), &destination, &size, source, &from, 0, &blend, ULW_ALPHA));

    RECT rect;
    GetWindowRect(hwnd, &rect);
    EXPECT_EQ(rect, (RECT{144, 78, 184, 108}));
    // The window is told of its move and its resize exactly once each.
    EXPECT_EQ(Count(hwnd, WM_MOVE), 1);
    ASSERT_EQ(Count(hwnd, WM_SIZE), 1);
    EXPECT_EQ(PointOf(Received(hwnd, WM_SIZE)[0].lParam), (POINT{40, 30}));

    const Window* record = FindWindowRecord(hwnd);
    ASSERT_NE(record->layered.image, nullptr);
    EXPECT_EQ(record->layered.image->Pixel(3, 4), 0xFF00FF00u);
    EXPECT_EQ(record->layered.blend.AlphaFormat, AC_SRC_ALPHA);
    EXPECT_EQ(record->layered.updateFlags, ULW_ALPHA);

    // A copy: drawing on the source later changes nothing of the window's image.
    HBRUSH red = CreateSolidBrush(RGB(255, 0, 0));
    RECT all{0, 0, 40, 30};
    // Paints the whole source red after the update.
    FillRect(source, &all, red);
    DeleteObject(red);
    EXPECT_EQ(record->layered.image->Pixel(3, 4), 0xFF00FF00u);
    DeleteDC(source);

    PumpPendingMessages();
    // After the pending messages run, the desktop shows the layered image.
    EXPECT_EQ(backend.FindWindow(hwnd)->image->Pixel(3, 4), 0xFF00FF00u) << "the desktop shows the layered image";
}

TEST_F(LayeredWindowTest, UpdateRefusesMissingPixelsAndWindowsThatAreNotLayered) {
    HWND plain = CreatePopup({0, 0, 10, 10});
    HWND layered = CreatePopup({0, 0, 10, 10}, nullptr, WS_EX_LAYERED);
    HDC source = SourceWith(20, 20, 0, 0, RGB(1, 2, 3));
    SIZE size{20, 20};
    SIZE tooLarge{21, 20};
    POINT from{0, 0};
    // A window that is not layered is refused.
    EXPECT_FALSE(UpdateLayeredWindow(plain, nullptr, nullptr, &size, source, &from, 0, nullptr, ULW_ALPHA));
    // A size of 21 x 20 reaches past the 20 x 20 bitmap, so the update is refused.
    EXPECT_FALSE(UpdateLayeredWindow(layered, nullptr, nullptr, &tooLarge, source, &from, 0, nullptr, ULW_ALPHA));
    // A DC handle made from an arbitrary id names no context.
    EXPECT_FALSE(UpdateLayeredWindow(layered, nullptr, nullptr, &size, HandleFromId<HDC>(0x5555), &from, 0, nullptr, ULW_ALPHA));
    // None of the refused updates left an image behind.
    EXPECT_EQ(FindWindowRecord(layered)->layered.image, nullptr);
    DeleteDC(source);
}

TEST_F(LayeredWindowTest, PresentedImageStaysAsItWasThroughTheNextUpdates) {
    HWND hwnd = CreatePopup({0, 0, 10, 10}, nullptr, WS_EX_LAYERED);
    SIZE size{10, 10};
    POINT from{0, 0};
    BLENDFUNCTION blend{AC_SRC_OVER, 0, 255, AC_SRC_ALPHA};
    HDC green = SourceWith(10, 10, 1, 1, RGB(0, 255, 0));
    ASSERT_TRUE(UpdateLayeredWindow(hwnd, nullptr, nullptr, &size, green, &from, 0, &blend, ULW_ALPHA));
    PumpPendingMessages();
    // Keeps a reference to the surface the desktop is showing now.
    const gfx::SurfacePtr shown = backend.FindWindow(hwnd)->image;
    ASSERT_EQ(shown->Pixel(1, 1), 0xFF00FF00u);
    // Two updates before the next present: the second may reuse the first's image, never the
    // one the desktop shows.
    HDC red = SourceWith(10, 10, 1, 1, RGB(255, 0, 0));
    HDC blue = SourceWith(10, 10, 1, 1, RGB(0, 0, 255));
    ASSERT_TRUE(UpdateLayeredWindow(hwnd, nullptr, nullptr, &size, red, &from, 0, &blend, ULW_ALPHA));
    ASSERT_TRUE(UpdateLayeredWindow(hwnd, nullptr, nullptr, &size, blue, &from, 0, &blend, ULW_ALPHA));
    // Neither of the two later updates drew into the shown surface.
    EXPECT_EQ(shown->Pixel(1, 1), 0xFF00FF00u);
    PumpPendingMessages();
    EXPECT_EQ(shown->Pixel(1, 1), 0xFF00FF00u);
    // After the next present, the desktop shows the last update.
    EXPECT_EQ(backend.FindWindow(hwnd)->image->Pixel(1, 1), 0xFF0000FFu);
    for (HDC source : {green, red, blue}) DeleteDC(source);
}

// A window showing its layered image does not show its surface, which keeps its size through
// resizes; once the layered style goes, the surface takes the window's size and is painted.
TEST_F(LayeredWindowTest, SurfaceFollowsTheWindowAgainWhenTheLayeredStyleGoes) {
    HWND hwnd = CreatePopup({0, 0, 10, 10}, nullptr, WS_EX_LAYERED);
    HDC source = SourceWith(30, 20, 0, 0, RGB(0, 255, 0));
    SIZE size{30, 20};
    POINT from{0, 0};
    ASSERT_TRUE(UpdateLayeredWindow(hwnd, nullptr, nullptr, &size, source, &from, 0, nullptr, ULW_ALPHA));
    DeleteDC(source);
    PumpPendingMessages();
    // While the window is layered, its surface keeps the 10 x 10 creation size even though the
    // layered image is 30 x 20.
    EXPECT_EQ(FindWindowRecord(hwnd)->surface->width(), 10);

    ClearLog();
    SetWindowLongPtrW(hwnd, GWL_EXSTYLE, GetWindowLongPtrW(hwnd, GWL_EXSTYLE) & ~WS_EX_LAYERED);
    const Window* record = FindWindowRecord(hwnd);
    // Removing the layered style resizes the surface at once to the window's 30 x 20 size.
    EXPECT_EQ(record->surface->width(), 30);
    EXPECT_EQ(record->surface->height(), 20);
    PumpPendingMessages();
    // The surface is painted once before the desktop shows it.
    EXPECT_EQ(Count(hwnd, WM_PAINT), 1);
    EXPECT_EQ(backend.FindWindow(hwnd)->image->width(), 30);
}

// The skin window redraws its image for every size it is told; the image it hands over is
// larger than the size it was told while maximised.
TEST_F(LayeredWindowTest, AnUpdateFromTheWindowsOwnSizeHandlerIsNotAnnouncedAgain) {
    HWND hwnd = Create(WS_POPUP | WS_VISIBLE | WS_THICKFRAME, {100, 100, 500, 400}, nullptr, 0, WS_EX_LAYERED);
    On(hwnd, WM_SIZE, [this](HWND self, WPARAM type, LPARAM lParam) -> std::optional<LRESULT> {
        if (type != SIZE_MAXIMIZED) return 0;
        const int cx = LOWORD(static_cast<DWORD>(lParam));
        RECT work;
        SystemParametersInfoW(SPI_GETWORKAREA, 0, &work, 0);
        // The image is 6 wider than cx and 4 taller than the work area, and it is placed 2 left of
        // the work area.
        HDC source = SourceWith(cx + 6, work.bottom - work.top + 4, 0, 0, RGB(9, 9, 9));
        POINT destination{work.left - 2, work.top};
        SIZE size{cx + 6, work.bottom - work.top + 4};
        POINT from{0, 0};
        UpdateLayeredWindow(self, nullptr, &destination, &size, source, &from, 0, nullptr, ULW_ALPHA);
        DeleteDC(source);
        return 0;
    });
    ClearLog();
    ShowWindow(hwnd, SW_MAXIMIZE);
    // Only one WM_SIZE is sent: the update made inside the handler does not send another.
    ASSERT_EQ(Count(hwnd, WM_SIZE), 1);
    RECT rect;
    GetWindowRect(hwnd, &rect);
    // Working back through the handler: right 1924 = -2 + cx + 6 gives cx 1920, and bottom 1044 =
    // height + 4 gives a work area 1040 high.
    EXPECT_EQ(rect, (RECT{-2, 0, 1924, 1044}));
    EXPECT_TRUE(IsZoomed(hwnd));
    EXPECT_EQ(backend.FindWindow(hwnd)->bounds, rect);
}

}  // namespace
}  // namespace qx::win::test
