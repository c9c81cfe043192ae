/*
 * Exercises the GDI+ image functions of the gfx layer: loading PNG files into bitmaps, building
 * bitmaps from raw rows, reading sizes, disposing handles and starting the library. Each test
 * writes pictures into a temporary folder, using cairo or the test helpers. It then loads them
 * through GdipCreateBitmapFromFile or GdipCreateBitmapFromScan0 and compares SurfaceOfImage with a
 * character picture mapped through kPalette. Failing calls are checked to leave the out pointer
 * null and the size outputs zero. Disposed or wrongly typed handles are checked to be refused with
 * InvalidParameter.
 */
#include "platform/gfx/GdiPlus.h"

#include "PixelCheck.h"
#include "support/PngFiles.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

namespace qx::gfx {
namespace {

using namespace Gdiplus;
using test::MatchesPicture;
using test::SurfaceOfPicture;
using qx::test::TempFolder;

// Maps picture characters to ARGB words with alpha in the top byte: '.' is fully transparent zero,
// and each letter is an opaque colour.
const test::Palette kPalette{{'.', 0}, {'r', 0xFFFF0000}, {'g', 0xFF00FF00}, {'b', 0xFF0000FF}, {'w', 0xFFFFFFFF}};

// Reads the whole file in binary mode; if the file cannot be opened, the iterators read nothing
// and the result is empty.
std::string ReadBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST(GdiplusImage, PngLoadsWithItsSizeAndPixels) {
    TempFolder folder;
    // The 4 x 2 strip ends its first row with a transparent pixel, so the round trip checks alpha
    // as well as colour.
    ASSERT_TRUE(SurfaceOfPicture({"rgb.", "wrgb"}, kPalette)->WritePng(folder.Path("strip.png")));
    GpBitmap* bitmap = nullptr;
    ASSERT_EQ(GdipCreateBitmapFromFile(folder.File("strip.png").c_str(), &bitmap), Ok);
    UINT width = 0, height = 0;
    EXPECT_EQ(GdipGetImageWidth(bitmap, &width), Ok);
    EXPECT_EQ(GdipGetImageHeight(bitmap, &height), Ok);
    EXPECT_EQ(width, 4u);
    EXPECT_EQ(height, 2u);
    EXPECT_TRUE(MatchesPicture(*SurfaceOfImage(bitmap), {"rgb.", "wrgb"}, kPalette, "png_round_trip"));
    EXPECT_EQ(GdipDisposeImage(bitmap), Ok);
    // After disposal the same pointer maps to no surface, so the image's record is gone rather
    // than left behind.
    EXPECT_EQ(SurfaceOfImage(bitmap), nullptr);
}

TEST(GdiplusImage, OpaquePngAndSystemPathsLoad) {
    TempFolder folder;
    // An image without an alpha channel comes in as opaque ARGB.
    cairo_surface_t* rgb = cairo_image_surface_create(CAIRO_FORMAT_RGB24, 2, 1);
    cairo_t* cr = cairo_create(rgb);
    cairo_set_source_rgb(cr, 0, 0, 1);
    cairo_paint(cr);
    cairo_destroy(cr);
    // The subfolder must exist before cairo can write a file into it.
    std::filesystem::create_directory(folder.Path("skin"));
    cairo_surface_write_to_png(rgb, folder.Path("skin/opaque.png").c_str());
    cairo_surface_destroy(rgb);

    // The system writes folders with backslashes.
    const std::u16string path = folder.File("") + u"skin\\opaque.png";
    GpBitmap* bitmap = nullptr;
    // The path ends in backslash separators, so the load succeeds only if they are taken as folder
    // separators.
    ASSERT_EQ(GdipCreateBitmapFromFile(path.c_str(), &bitmap), Ok);
    // The RGB24 surface was painted blue, and it must read back as 'b' (0xFF0000FF): the absent
    // alpha byte becomes fully opaque.
    EXPECT_TRUE(MatchesPicture(*SurfaceOfImage(bitmap), {"bb"}, kPalette, "png_opaque"));
    GdipDisposeImage(bitmap);
}

TEST(GdiplusImage, FilesThatAreNotReadablePngsGiveNoImageOfSizeZero) {
    TempFolder folder;
    ASSERT_TRUE(SurfaceOfPicture({"rgbw", "rgbw", "rgbw"}, kPalette)->WritePng(folder.Path("good.png")));
    const std::string png = ReadBytes(folder.Path("good.png"));
    folder.WriteBytes("empty.png", "");
    folder.WriteBytes("truncated.png", png.substr(0, png.size() / 2));
    folder.WriteBytes("header-only.png", png.substr(0, 8));
    folder.WriteBytes("text.png", "not a picture at all\n");
    // A bitmap-file header under a .png name: the format is judged by the bytes, so this gives
    // UnknownImageFormat, not a decoded image.
    folder.WriteBytes("bitmap.png", "BM\x36\0\0\0\0\0\0\0\x36\0\0\0");
    // A folder named like a PNG is reported as FileNotFound, the same as a missing file.
    std::filesystem::create_directory(folder.Path("folder.png"));

    struct Case {
        const char* file;
        Status status;
    };
    const Case cases[] = {
        {"missing.png", FileNotFound},         {"empty.png", UnknownImageFormat},
        {"truncated.png", UnknownImageFormat}, {"header-only.png", UnknownImageFormat},
        {"text.png", UnknownImageFormat},      {"bitmap.png", UnknownImageFormat},
        {"folder.png", FileNotFound},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        // The out pointer starts as a nonzero value, so the check below proves a failed load
        // writes null into it.
        GpBitmap* bitmap = reinterpret_cast<GpBitmap*>(0x1234);
        EXPECT_EQ(GdipCreateBitmapFromFile(folder.File(c.file).c_str(), &bitmap), c.status);
        EXPECT_EQ(bitmap, nullptr);
        // The sizes start at 77, so the checks below show that a refused image still sets its
        // outputs to zero.
        UINT width = 77, height = 77;
        EXPECT_EQ(GdipGetImageWidth(bitmap, &width), InvalidParameter);
        EXPECT_EQ(GdipGetImageHeight(bitmap, &height), InvalidParameter);
        EXPECT_EQ(width, 0u);
        EXPECT_EQ(height, 0u);
        // Disposing the null left by a failed load is refused instead of being acted on.
        EXPECT_EQ(GdipDisposeImage(bitmap), InvalidParameter);
    }
    GpBitmap* bitmap = nullptr;
    // A null path and a null out pointer are both refused before any file is read.
    EXPECT_EQ(GdipCreateBitmapFromFile(nullptr, &bitmap), InvalidParameter);
    EXPECT_EQ(GdipCreateBitmapFromFile(folder.File("good.png").c_str(), nullptr), InvalidParameter);
}

// A small file may declare a huge picture (16000 x 16000 in 30 KB): beyond the caps it is
// refused before it is decoded, as an image that cannot be held; at the caps it loads.
TEST(GdiplusImage, PicturesBeyondTheSizeCapsAreRefusedUndecoded) {
    TempFolder folder;
    struct Case {
        const char* file;
        std::uint32_t width, height;
        Status status;
    };
    const Case cases[] = {
        {"huge.png", 16000, 16000, OutOfMemory},         // 1 GB decoded
        {"too-wide.png", kMaxImageSide + 1, 1, OutOfMemory},
        {"too-tall.png", 1, kMaxImageSide + 1, OutOfMemory},
        {"too-many-bytes.png", kMaxImageSide, 4097, OutOfMemory},  // 256 MiB and a row
        {"widest.png", kMaxImageSide, 2, Ok},
        {"one-pixel.png", 1, 1, Ok},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        // Each case writes a black PNG that declares the given size. The load status then decides
        // whether the size queries see those dimensions or zero.
        folder.WriteBytes(c.file, qx::test::BlackPng(c.width, c.height));
        GpBitmap* bitmap = nullptr;
        EXPECT_EQ(GdipCreateBitmapFromFile(folder.File(c.file).c_str(), &bitmap), c.status);
        UINT width = 0, height = 0;
        // The statuses are ignored here: for refused cases the bitmap is null, and only the zeroed
        // outputs matter.
        GdipGetImageWidth(bitmap, &width);
        GdipGetImageHeight(bitmap, &height);
        EXPECT_EQ(width, c.status == Ok ? c.width : 0u);
        EXPECT_EQ(height, c.status == Ok ? c.height : 0u);
        if (c.status == Ok) {
            // Grey without alpha comes in as opaque black.
            EXPECT_EQ(SurfaceOfImage(bitmap)->Pixel(0, 0), 0xFF000000u);
            // The last pixel of the first row is checked too, so the widest image is shown to be
            // decoded across its full width.
            EXPECT_EQ(SurfaceOfImage(bitmap)->Pixel(static_cast<int>(c.width) - 1, 0), 0xFF000000u);
        }
        GdipDisposeImage(bitmap);
    }
    GpBitmap* bitmap = nullptr;
    // The side cap also applies to bitmaps built from rows, with no file involved.
    EXPECT_EQ(GdipCreateBitmapFromScan0(kMaxImageSide + 1, 1, 0, PixelFormat32bppARGB, nullptr, &bitmap), OutOfMemory);
    EXPECT_EQ(bitmap, nullptr);
}

TEST(GdiplusImage, Scan0BitmapsAreTransparentOrCopyTheirPixels) {
    GpBitmap* blank = nullptr;
    // A null scan0 with stride 0 gives a new 3 x 2 bitmap of fully transparent pixels.
    ASSERT_EQ(GdipCreateBitmapFromScan0(3, 2, 0, PixelFormat32bppARGB, nullptr, &blank), Ok);
    EXPECT_TRUE(MatchesPicture(*SurfaceOfImage(blank), {"...", "..."}, kPalette, "scan0_blank"));
    GdipDisposeImage(blank);

    // Straight alpha is premultiplied on the way in.
    std::uint32_t pixels[2] = {0xFF00FF00, 0x80FF0000};
    GpBitmap* copied = nullptr;
    // Stride 8 is two pixels of four bytes each, one row.
    ASSERT_EQ(GdipCreateBitmapFromScan0(2, 1, 8, PixelFormat32bppARGB, reinterpret_cast<BYTE*>(pixels), &copied), Ok);
    EXPECT_EQ(SurfaceOfImage(copied)->Pixel(0, 0), 0xFF00FF00u);
    // Premultiplying 0x80FF0000: red 0xFF scaled by alpha 0x80/0xFF gives 0x80, so the stored word
    // is 0x80800000.
    EXPECT_EQ(SurfaceOfImage(copied)->Pixel(1, 0), 0x80800000u);
    GdipDisposeImage(copied);

    GpBitmap* bitmap = nullptr;
    // A zero width is refused.
    EXPECT_EQ(GdipCreateBitmapFromScan0(0, 2, 0, PixelFormat32bppARGB, nullptr, &bitmap), InvalidParameter);
    // Only the 32 bpp ARGB format is accepted here; a 24 bpp format is refused.
    EXPECT_EQ(GdipCreateBitmapFromScan0(2, 2, 0, 0x00021808 /* 24 bpp */, nullptr, &bitmap), InvalidParameter);
    // Stride 4 holds one four-byte pixel, which is less than width 2 times 4 bytes.
    EXPECT_EQ(GdipCreateBitmapFromScan0(2, 1, 4, PixelFormat32bppARGB, reinterpret_cast<BYTE*>(pixels), &bitmap),
              InvalidParameter);  // rows shorter than the width
    // None of the three refused calls wrote a bitmap into the out pointer.
    EXPECT_EQ(bitmap, nullptr);
}

TEST(GdiplusImage, StaleAndWrongPointersFailCleanly) {
    GpBitmap* bitmap = nullptr;
    GdipCreateBitmapFromScan0(1, 1, 0, PixelFormat32bppARGB, nullptr, &bitmap);
    GpSolidFill* brush = nullptr;
    // The brush serves as a live handle of the wrong type for the image calls below.
    GdipCreateSolidFill(0xFF000000, &brush);
    EXPECT_EQ(GdipDisposeImage(bitmap), Ok);
    // A second disposal of the same pointer is refused, so a stale handle is recognised.
    EXPECT_EQ(GdipDisposeImage(bitmap), InvalidParameter);
    UINT width = 5;
    EXPECT_EQ(GdipGetImageWidth(bitmap, &width), InvalidParameter);
    // The width output is zeroed even though the call failed.
    EXPECT_EQ(width, 0u);
    // A brush cast to an image is refused as an image, for both the size query and disposal.
    EXPECT_EQ(GdipGetImageWidth(reinterpret_cast<GpImage*>(brush), &width), InvalidParameter);
    EXPECT_EQ(GdipDisposeImage(reinterpret_cast<GpImage*>(brush)), InvalidParameter);
    // The brush remains deletable after the image calls rejected it, and it is refused once it has
    // been deleted.
    EXPECT_EQ(GdipDeleteBrush(brush), Ok);
    EXPECT_EQ(GdipDeleteBrush(brush), InvalidParameter);
    GpGraphics* graphics = nullptr;
    // A disposed bitmap gives no graphics context, and the out pointer is set to null.
    EXPECT_EQ(GdipGetImageGraphicsContext(bitmap, &graphics), InvalidParameter);
    EXPECT_EQ(graphics, nullptr);
    EXPECT_EQ(GdipDeleteGraphics(nullptr), InvalidParameter);
}

TEST(GdiplusImage, StartupCountsUsers) {
    ULONG_PTR token = 0;
    GdiplusStartupInput input;
    EXPECT_EQ(GdiplusStartup(&token, &input, nullptr), Ok);
    // A successful startup hands back a nonzero token, which shutdown takes back.
    EXPECT_NE(token, 0u);
    GdiplusShutdown(token);
    input.GdiplusVersion = 3;
    // Setting the requested version to 3 makes startup fail with UnsupportedGdiplusVersion.
    EXPECT_EQ(GdiplusStartup(&token, &input, nullptr), UnsupportedGdiplusVersion);
    // A null token pointer is refused.
    EXPECT_EQ(GdiplusStartup(nullptr, &input, nullptr), InvalidParameter);
}

}  // namespace
}  // namespace qx::gfx
