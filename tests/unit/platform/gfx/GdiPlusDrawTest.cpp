/*
 * Tests GDI+ flat-API drawing onto the project's surfaces. Images are built from character
 * pictures with SurfaceOfPicture and passed to GdipCreateBitmapFromScan0 with the surface's stride
 * and data; Graphics are opened on those images or on device contexts, and results are read back
 * with SurfaceOfImage and compared with pictures. The fixture records every bitmap and Graphics it
 * makes and frees them in TearDown. Tile reproduces tiling with single-image draws and is the
 * reference GdipDrawImageTiledI must match pixel for pixel; other tests cover cutting, stretching,
 * blending, device-context origin and clip, huge coordinates and freed handles.
 */
#include "platform/gfx/DeviceContext.h"
#include "platform/gfx/GdiPlus.h"

#include "PixelCheck.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace qx::gfx {
namespace {

using namespace Gdiplus;
using test::MatchesPicture;
using test::SurfaceOfPicture;

// Every colour has distinct channel values so a misplaced pixel is identifiable; values are
// premultiplied, as Image creates PixelFormat32bppPARGB bitmaps, so 'h' is blue at half alpha and
// '.' is fully transparent.
const test::Palette kPalette{{'.', 0},          {'a', 0xFF100000}, {'b', 0xFF200000}, {'c', 0xFF300000},
                             {'d', 0xFF000010}, {'e', 0xFF000020}, {'f', 0xFF000030}, {'r', 0xFFFF0000},
                             {'g', 0xFF00FF00}, {'B', 0xFF0000FF}, {'w', 0xFFFFFFFF}, {'h', 0x80000080}};

// An image made of a picture; disposed with the fixture.
class GdiplusDraw : public testing::Test {
protected:
    // The bitmap is recorded for TearDown; a failed creation is reported and a null bitmap is
    // still returned.
    GpBitmap* Image(const test::Picture& picture) {
        const SurfacePtr pixels = SurfaceOfPicture(picture, kPalette);
        GpBitmap* bitmap = nullptr;
        EXPECT_EQ(GdipCreateBitmapFromScan0(pixels->width(), pixels->height(), cairo_image_surface_get_stride(pixels->cairo()),
                                            PixelFormat32bppPARGB, cairo_image_surface_get_data(pixels->cairo()), &bitmap),
                  Ok);
        m_images.push_back(bitmap);
        return bitmap;
    }
    // Graphics made here are deleted in TearDown before any image, as they draw on those images.
    GpGraphics* GraphicsOn(GpBitmap* target) {
        GpGraphics* graphics = nullptr;
        EXPECT_EQ(GdipGetImageGraphicsContext(target, &graphics), Ok);
        m_graphics.push_back(graphics);
        return graphics;
    }
    void TearDown() override {
        for (GpGraphics* g : m_graphics) GdipDeleteGraphics(g);
        for (GpBitmap* b : m_images) GdipDisposeImage(b);
    }

private:
    std::vector<GpBitmap*> m_images;
    std::vector<GpGraphics*> m_graphics;
};

// The skin's tiling: natural-size tiles over a rectangle, the ones at the right and bottom edges
// cut to what is left and drawn from the image's top-left corner.
void Tile(GpGraphics* graphics, GpBitmap* image, RECT rect) {
    UINT iw = 0, ih = 0;
    GdipGetImageWidth(image, &iw);
    GdipGetImageHeight(image, &ih);
    for (int y = rect.top; y < rect.bottom; y += static_cast<int>(ih)) {
        for (int x = rect.left; x < rect.right; x += static_cast<int>(iw)) {
            // Example: a 3 x 2 image over {1, 1, 8, 6} starts tiles at x 1, 4, 7 and y 1, 3, 5;
            // the tile at x 7 is cut to w = min(3, 8 - 7) = 1 and the row at y 5 to h = 1.
            const int w = std::min<int>(iw, rect.right - x);
            const int h = std::min<int>(ih, rect.bottom - y);
            // Cut tiles use an equal source and destination size taken from (0, 0), so they are
            // copied rather than scaled; whole tiles are drawn at natural size.
            if (w < static_cast<int>(iw) || h < static_cast<int>(ih))
                EXPECT_EQ(GdipDrawImageRectRectI(graphics, image, x, y, w, h, 0, 0, w, h, UnitPixel, nullptr, nullptr, nullptr), Ok);
            else
                EXPECT_EQ(GdipDrawImageRectI(graphics, image, x, y, iw, ih), Ok);
        }
    }
}

TEST_F(GdiplusDraw, TilesAtNaturalSizeAreCutAtTheRightAndBottomEdges) {
    GpBitmap* target = Image(std::vector<std::string>(8, std::string(10, '.')));
    Tile(GraphicsOn(target), Image({"abc", "def"}), RECT{1, 1, 8, 6});
    EXPECT_TRUE(MatchesPicture(*SurfaceOfImage(target),
                               {"..........",
                                ".abcabca..",
                                ".defdefd..",
                                ".abcabca..",
                                ".defdefd..",
                                ".abcabca..",
                                "..........",
                                ".........."},
                               kPalette, "tiles"));
}

// One repeating draw gives exactly the pixels of the tile-by-tile drawing above, wherever the
// rectangle lies against the target's edges.
struct TiledCase {
    const char* name;
    RECT rect;
};

// Empty has left equal to right and inverted has right below left; Tile's loops never run for
// either, so the tiled draw must leave the target untouched.
constexpr TiledCase kTiledCases[] = {
    {"inside", {1, 1, 8, 6}},
    {"one tile cut both ways", {3, 2, 5, 3}},
    {"past the right and bottom", {4, 5, 40, 30}},
    {"starting left of and above the target", {-7, -4, 6, 5}},
    {"starting well before the target", {-301, -199, 9, 7}},
    {"empty", {5, 5, 5, 9}},
    {"inverted", {6, 6, 2, 2}},
};

TEST_F(GdiplusDraw, ARepeatingDrawGivesThePixelsOfTheTiles) {
    // An opaque tile and one with a translucent pixel: a large area takes the opaque one's
    // copying path, which must not be taken for the other.
    for (const TiledCase& c : kTiledCases) {
        // The tiles differ only in 'h', and tile[1] in the failure message tells which one failed.
        for (const test::Picture& tile : {test::Picture{"abc", "dhf"}, test::Picture{"abc", "def"}}) {
            // A white background makes any blending of the translucent pixel visible in the
            // comparison.
            const test::Picture blank(8, std::string(10, 'w'));
            GpBitmap* expected = Image(blank);
            Tile(GraphicsOn(expected), Image(tile), c.rect);
            GpBitmap* actual = Image(blank);
            EXPECT_EQ(GdipDrawImageTiledI(GraphicsOn(actual), Image(tile), &c.rect), Ok);
            const Surface& want = *SurfaceOfImage(expected);
            const Surface& got = *SurfaceOfImage(actual);
            for (int y = 0; y < want.height(); ++y)
                for (int x = 0; x < want.width(); ++x)
                    ASSERT_EQ(got.Pixel(x, y), want.Pixel(x, y)) << c.name << ", tile " << tile[1] << " at (" << x << ", " << y << ")";
        }
    }
}

// The tile is changed between two draws, so anything the first draw learned about its opacity must
// not carry into the second.
TEST_F(GdiplusDraw, ATileMadeTranslucentAfterADrawIsBlendedAtTheNext) {
    GpBitmap* tile = Image({"ab"});
    const RECT rect{0, 0, 10, 4};
    EXPECT_EQ(GdipDrawImageTiledI(GraphicsOn(Image(std::vector<std::string>(4, std::string(10, 'w')))), tile, &rect), Ok);
    // Drawn on since: its second pixel is half transparent now.
    const SurfacePtr pixels = SurfaceOfImage(tile);
    cairo_t* cr = cairo_create(pixels->cairo());
    // SOURCE replaces the pixel with the half-alpha blue instead of blending it over 'b'.
    cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
    cairo_set_source_rgba(cr, 0, 0, 1, 0.5);
    cairo_rectangle(cr, 1, 0, 1, 1);
    cairo_fill(cr);
    cairo_destroy(cr);

    GpBitmap* target = Image(std::vector<std::string>(4, std::string(10, 'w')));
    ASSERT_EQ(GdipDrawImageTiledI(GraphicsOn(target), tile, &rect), Ok);
    const std::uint32_t blended = SurfaceOfImage(target)->Pixel(1, 0);
    EXPECT_EQ(SurfaceOfImage(target)->Pixel(0, 0), 0xFF100000u);
    EXPECT_EQ(blended >> 24, 0xFFu);
    // About half of the white's red comes through, so the red channel rises well above the blue
    // tile's zero.
    EXPECT_GT((blended >> 16) & 0xFF, 0x70u) << "white shows through the translucent pixel: " << std::hex << blended;
}

TEST_F(GdiplusDraw, ARepeatingDrawKeepsToTheContextsOriginClipAndLimits) {
    auto surface = std::make_shared<Surface>(6, 3);
    const RECT clip{2, 0, 6, 3};
    // Origin {2, 1} puts logical (0, 0) at surface (2, 1). Tiling {-1, 0, 3, 2} with "ab" gives
    // logical x -1..2 as a, b, a, b, landing at surface x 1..4; the clip from x 2 removes the
    // first, leaving "bab" on row 1.
    HDC dc = CreateSurfaceDC(surface, &clip, POINT{2, 1});
    GpGraphics* graphics = nullptr;
    ASSERT_EQ(GdipCreateFromHDC(dc, &graphics), Ok);
    const RECT rect{-1, 0, 3, 2};
    ASSERT_EQ(GdipDrawImageTiledI(graphics, Image({"ab", "de"}), &rect), Ok);
    EXPECT_TRUE(MatchesPicture(*surface, {"......", "..bab.", "..ede."}, kPalette, "tiled_on_dc"));
    GdipDeleteGraphics(graphics);
    DeleteDC(dc);

    GpBitmap* target = Image({"...", "..."});
    constexpr LONG kBig = 2147483000;
    // The span from left to right exceeds INT_MAX, yet the phase must hold: target x 0 lies kBig +
    // 601 = 2147483601 pixels from the left, odd, so it takes 'g', giving "grg".
    const RECT huge{-kBig - 601, -kBig, kBig, kBig};
    ASSERT_EQ(GdipDrawImageTiledI(GraphicsOn(target), Image({"rg"}), &huge), Ok);
    EXPECT_TRUE(MatchesPicture(*SurfaceOfImage(target), {"grg", "grg"}, kPalette, "tiled_huge"));

    GpBitmap* self = Image({"abc", "def"});
    const RECT right{1, 0, 3, 2};
    // Tiling from x 1 places a and b from the original pixels, not ones this draw has already
    // overwritten, giving "aab".
    ASSERT_EQ(GdipDrawImageTiledI(GraphicsOn(self), self, &right), Ok);
    EXPECT_TRUE(MatchesPicture(*SurfaceOfImage(self), {"aab", "dde"}, kPalette, "tiled_onto_itself"));
    EXPECT_EQ(GdipDrawImageTiledI(GraphicsOn(self), self, nullptr), InvalidParameter);
    EXPECT_EQ(GdipDrawImageTiledI(GraphicsOn(self), nullptr, &right), InvalidParameter);
}

TEST_F(GdiplusDraw, ImageLargerThanItsRectangleIsCutNotScaled) {
    GpBitmap* target = Image({".....", ".....", "....."});
    // The 6 x 4 image is cut to the 3 x 2 rectangle from its top-left corner, not scaled down.
    Tile(GraphicsOn(target), Image({"abcabc", "defdef", "abcabc", "defdef"}), RECT{1, 0, 4, 2});
    EXPECT_TRUE(MatchesPicture(*SurfaceOfImage(target), {".abc.", ".def.", "....."}, kPalette, "cut_not_scaled"));
}

TEST_F(GdiplusDraw, SourceRectangleAtTheSameSizeIsCopiedExactly) {
    GpBitmap* target = Image({"....", "....", "...."});
    GpBitmap* strip = Image({"aabbccdd", "ef..ffee"});  // four frames of 2 x 2
    // Source columns 2..3 are "bb" over "..", copied to (1, 1); the transparent lower row leaves
    // the target's pixels.
    ASSERT_EQ(GdipDrawImageRectRectI(GraphicsOn(target), strip, 1, 1, 2, 2, 2, 0, 2, 2, UnitPixel, nullptr, nullptr, nullptr), Ok);
    // The frame's transparent pixels leave what is below them.
    EXPECT_TRUE(MatchesPicture(*SurfaceOfImage(target), {"....", ".bb.", "...."}, kPalette, "frame_same_size"));
}

TEST_F(GdiplusDraw, SourceRectangleIsStretchedWithoutBleedingFromItsNeighbours) {
    GpBitmap* target = Image({"......", "......", "......", "......"});
    GpBitmap* strip = Image({"rrggBBww", "rrggBBww"});
    // Source columns 2..3, all 'g', stretch from 2 x 2 to 4 x 3; no red or blue from the adjacent
    // columns may appear at the edges.
    ASSERT_EQ(GdipDrawImageRectRectI(GraphicsOn(target), strip, 1, 0, 4, 3, 2, 0, 2, 2, UnitPixel, nullptr, nullptr, nullptr), Ok);
    EXPECT_TRUE(MatchesPicture(*SurfaceOfImage(target), {".gggg.", ".gggg.", ".gggg.", "......"}, kPalette, "frame_stretched"));
}

TEST_F(GdiplusDraw, WholeImageIsScaledToTheRectangle) {
    GpBitmap* target = Image({".....", ".....", "....."});
    GpGraphics* graphics = GraphicsOn(target);
    ASSERT_EQ(GdipDrawImageRectI(graphics, Image({"rr", "rr"}), 0, 0, 5, 2), Ok);
    EXPECT_TRUE(MatchesPicture(*SurfaceOfImage(target), {"rrrrr", "rrrrr", "....."}, kPalette, "scaled"));
    // Nothing for empty rectangles, and only pixel units.
    EXPECT_EQ(GdipDrawImageRectI(graphics, Image({"g"}), 0, 2, 0, 1), Ok);
    EXPECT_EQ(GdipDrawImageRectRectI(graphics, Image({"g"}), 0, 2, 1, 1, 0, 0, 0, 1, UnitPixel, nullptr, nullptr, nullptr), Ok);
    EXPECT_EQ(GdipDrawImageRectRectI(graphics, Image({"g"}), 0, 2, 1, 1, 0, 0, 1, 1, UnitPoint, nullptr, nullptr, nullptr),
              NotImplemented);
    EXPECT_TRUE(MatchesPicture(*SurfaceOfImage(target), {"rrrrr", "rrrrr", "....."}, kPalette, "scaled_nothing_more"));
}

TEST_F(GdiplusDraw, TranslucentPixelsBlendOverWhatIsThere) {
    GpBitmap* target = Image({"rr"});
    // Premultiplied over: red becomes 0xFF * (255 - 0x80) / 255 = 0x7F, blue stays 0x80 and alpha
    // reaches 0x80 + 0x7F = 0xFF.
    ASSERT_EQ(GdipDrawImageRectI(GraphicsOn(target), Image({"h."}), 0, 0, 2, 1), Ok);
    // Half-opaque blue over red: still opaque, half of each.
    EXPECT_EQ(SurfaceOfImage(target)->Pixel(0, 0), 0xFF7F0080u);
    EXPECT_EQ(SurfaceOfImage(target)->Pixel(1, 0), 0xFFFF0000u);
}

TEST_F(GdiplusDraw, GraphicsOnADeviceContextDrawsAtItsOriginWithinItsClip) {
    auto surface = std::make_shared<Surface>(6, 3);
    const RECT clip{2, 0, 6, 3};
    HDC dc = CreateSurfaceDC(surface, &clip, POINT{2, 1});
    GpGraphics* graphics = nullptr;
    ASSERT_EQ(GdipCreateFromHDC(dc, &graphics), Ok);
    // The 3 x 2 image at logical x -1 lands at surface x 1..3 and y 1..2; the clip from x 2 keeps
    // only "bc" and "ef".
    ASSERT_EQ(GdipDrawImageRectI(graphics, Image({"abc", "def"}), -1, 0, 3, 2), Ok);
    EXPECT_TRUE(MatchesPicture(*surface, {"......", "..bc..", "..ef.."}, kPalette, "graphics_on_dc"));
    GdipDeleteGraphics(graphics);
    DeleteDC(dc);
    // A deleted device context is refused and graphics is set to null.
    EXPECT_EQ(GdipCreateFromHDC(dc, &graphics), InvalidParameter);
    EXPECT_EQ(graphics, nullptr);
}

TEST_F(GdiplusDraw, LayeredRedrawComposesIntoAMemoryBitmap) {
    // The background window's sequence: screen and window contexts, a memory context with a
    // compatible bitmap, a Graphics on it, tiles, then the bitmap's size and pixels.
    HDC screen = CreateSurfaceDC(std::make_shared<Surface>(20, 20));
    HDC window = CreateSurfaceDC(std::make_shared<Surface>(4, 3));
    HDC memory = CreateCompatibleDC(screen);
    HBITMAP bitmap = CreateCompatibleBitmap(window, 4, 3);
    HGDIOBJ original = SelectObject(memory, bitmap);
    GpGraphics* graphics = nullptr;
    ASSERT_EQ(GdipCreateFromHDC(memory, &graphics), Ok);
    // The 1 x 2 image is cut to one row, giving four 'a'; the second call fills a 2 x 2 square
    // with 'e', and the rest of the new bitmap is expected to stay transparent.
    Tile(graphics, Image({"a", "d"}), RECT{0, 0, 4, 1});
    Tile(graphics, Image({"e"}), RECT{1, 1, 3, 3});
    BITMAP bm;
    ASSERT_NE(GetObjectW(bitmap, sizeof bm, &bm), 0);
    EXPECT_EQ(bm.bmWidth, 4);
    EXPECT_EQ(bm.bmHeight, 3);
    EXPECT_TRUE(MatchesPicture(*SurfaceOfDC(memory), {"aaaa", ".ee.", ".ee."}, kPalette, "layered_redraw"));
    GdipDeleteGraphics(graphics);
    // The original object is selected back before the bitmap is deleted, as GDI requires for a
    // selected bitmap.
    SelectObject(memory, original);
    DeleteObject(bitmap);
    DeleteDC(memory);
    DeleteDC(window);
    DeleteDC(screen);
}

TEST_F(GdiplusDraw, ClearSetsEveryPixelAndAnImageCanBeDrawnOntoItself) {
    GpBitmap* target = Image({"abc", "def"});
    GpGraphics* graphics = GraphicsOn(target);
    // Copying the left 2 x 2 one column right reads the source before it is overwritten, giving
    // "aab" and "dde".
    ASSERT_EQ(GdipDrawImageRectRectI(graphics, target, 1, 0, 2, 2, 0, 0, 2, 2, UnitPixel, nullptr, nullptr, nullptr), Ok);
    EXPECT_TRUE(MatchesPicture(*SurfaceOfImage(target), {"aab", "dde"}, kPalette, "onto_itself"));
    // Clearing replaces every pixel with transparent instead of blending over it.
    ASSERT_EQ(GdipGraphicsClear(graphics, 0x00000000), Ok);
    EXPECT_TRUE(MatchesPicture(*SurfaceOfImage(target), {"...", "..."}, kPalette, "cleared"));
}

TEST_F(GdiplusDraw, HugeRectanglesAreCutToTheTarget) {
    GpBitmap* target = Image({"...", "..."});
    GpGraphics* graphics = GraphicsOn(target);
    GpBitmap* red = Image({"r"});
    constexpr INT kBig = 2147483000;
    // The first draw lies wholly off the target and the second draws from a source range outside
    // the image; the third ends at x 0 exclusive, and only the fourth, from (1, 1), reaches the
    // target.
    EXPECT_EQ(GdipDrawImageRectRectI(graphics, red, kBig, kBig, kBig, kBig, 0, 0, kBig, kBig, UnitPixel, nullptr, nullptr, nullptr), Ok);
    EXPECT_EQ(GdipDrawImageRectRectI(graphics, red, -kBig, 0, kBig, 1, -kBig, 0, kBig, 1, UnitPixel, nullptr, nullptr, nullptr), Ok);
    EXPECT_EQ(GdipDrawImageRectI(graphics, red, -kBig, -kBig, kBig, kBig), Ok);
    EXPECT_EQ(GdipDrawImageRectI(graphics, red, 1, 1, kBig, kBig), Ok);
    const Surface& pixels = *SurfaceOfImage(target);
    EXPECT_EQ(pixels.Pixel(0, 0), 0u);
    EXPECT_EQ(pixels.Pixel(2, 1), 0xFFFF0000u);
}

TEST_F(GdiplusDraw, StalePointersFailCleanly) {
    GpBitmap* target = Image({".."});
    GpGraphics* graphics = nullptr;
    ASSERT_EQ(GdipGetImageGraphicsContext(target, &graphics), Ok);
    GpBitmap* gone = nullptr;
    // Stride 0 and null data let GDI+ allocate the pixels; disposing the bitmap at once leaves a
    // stale pointer to pass below.
    GdipCreateBitmapFromScan0(1, 1, 0, PixelFormat32bppARGB, nullptr, &gone);
    GdipDisposeImage(gone);
    EXPECT_EQ(GdipDrawImageRectI(graphics, gone, 0, 0, 1, 1), InvalidParameter);
    EXPECT_EQ(GdipDrawImageRectI(graphics, nullptr, 0, 0, 1, 1), InvalidParameter);
    // Once deleted, the Graphics is refused by every call, including a second delete; a bitmap
    // passed as a Graphics is refused too.
    EXPECT_EQ(GdipDeleteGraphics(graphics), Ok);
    EXPECT_EQ(GdipDrawImageRectI(graphics, target, 0, 0, 1, 1), InvalidParameter);
    EXPECT_EQ(GdipDrawImageRectRectI(graphics, target, 0, 0, 1, 1, 0, 0, 1, 1, UnitPixel, nullptr, nullptr, nullptr),
              InvalidParameter);
    EXPECT_EQ(GdipGraphicsClear(graphics, 0), InvalidParameter);
    EXPECT_EQ(GdipDeleteGraphics(graphics), InvalidParameter);
    EXPECT_EQ(GdipDeleteGraphics(reinterpret_cast<GpGraphics*>(target)), InvalidParameter);
}

TEST_F(GdiplusDraw, DisposingTheImageOrTheContextUnderAGraphicsIsSafe) {
    GpBitmap* target = nullptr;
    GdipCreateBitmapFromScan0(2, 1, 0, PixelFormat32bppARGB, nullptr, &target);
    GpGraphics* graphics = nullptr;
    ASSERT_EQ(GdipGetImageGraphicsContext(target, &graphics), Ok);
    // The image is disposed while its Graphics is open; drawing through it must still succeed.
    GdipDisposeImage(target);
    EXPECT_EQ(GdipDrawImageRectI(graphics, Image({"r"}), 0, 0, 1, 1), Ok);  // the pixels live as long as the Graphics
    EXPECT_EQ(GdipDeleteGraphics(graphics), Ok);

    HDC memory = CreateCompatibleDC(nullptr);
    HBITMAP bitmap = CreateCompatibleBitmap(memory, 2, 2);
    SelectObject(memory, bitmap);
    ASSERT_EQ(GdipCreateFromHDC(memory, &graphics), Ok);
    // The context and its bitmap are deleted under the Graphics, which must still draw and delete
    // without error.
    DeleteDC(memory);
    DeleteObject(bitmap);
    EXPECT_EQ(GdipDrawImageRectI(graphics, Image({"r"}), 0, 0, 1, 1), Ok);
    EXPECT_EQ(GdipDeleteGraphics(graphics), Ok);
}

}  // namespace
}  // namespace qx::gfx
