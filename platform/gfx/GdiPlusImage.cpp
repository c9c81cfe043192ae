/*
 * Implements GDI+ bitmap calls over qx::gfx::Surface: a bitmap comes from a PNG file or from
 * caller-supplied 32-bit pixel rows, is wrapped in a GpImageObject and registered as a handle with
 * AddGp, and is later found or removed by FindGp/RemoveGp under GpKind::Image. Copied rows are
 * converted into cairo's premultiplied ARGB32 layout. Size caps are checked before any pixel is
 * allocated or decoded. Out-parameters are reset first, so a failed call leaves null or 0 in them.
 */
#include "platform/gfx/GdiPlus.h"

#include "platform/base/Paths.h"
#include "platform/base/Strings.h"
#include "platform/gfx/GdiPlusObjects.h"

#include <cstring>
#include <filesystem>
#include <fstream>
#include <optional>
#include <utility>

using namespace qx::gfx::detail;

namespace Gdiplus {

namespace {

// Premultiplies one straight-alpha pixel.
std::uint32_t Premultiplied(std::uint32_t argb) {
    // Alpha sits in the top byte of 0xAARRGGBB.
    const std::uint32_t a = argb >> 24;
    // An opaque pixel is unchanged by premultiplying, so the three divisions are skipped.
    if (a == 255) return argb;
    // Adding 127 before dividing by 255 rounds to nearest: channel 200 at alpha 128 gives (25600 +
    // 127) / 255 = 100.
    auto channel = [&](int shift) { return ((((argb >> shift) & 0xFF) * a + 127) / 255) << shift; };
    return (a << 24) | channel(16) | channel(8) | channel(0);
}

// Copies surface.height() rows of width * 4 bytes each. PARGB rows are taken as they are, ARGB
// rows are premultiplied, and RGB rows get an opaque alpha byte.
void CopyPixels(const BYTE* scan0, INT stride, PixelFormat format, qx::gfx::Surface& surface) {
    // Direct writes to cairo's memory must be bracketed by a flush before and mark_dirty after, or
    // cairo may use stale cached content.
    cairo_surface_flush(surface.cairo());
    unsigned char* data = cairo_image_surface_get_data(surface.cairo());
    const int targetStride = cairo_image_surface_get_stride(surface.cairo());
    for (int y = 0; y < surface.height(); ++y) {
        // A negative stride walks the source upwards for bottom-up rows; ptrdiff_t keeps y *
        // stride from overflowing int.
        const BYTE* from = scan0 + static_cast<std::ptrdiff_t>(y) * stride;
        auto* to = reinterpret_cast<std::uint32_t*>(data + static_cast<std::ptrdiff_t>(y) * targetStride);
        std::memcpy(to, from, static_cast<std::size_t>(surface.width()) * 4);
        // In 32bppRGB the top byte carries no alpha, so it is forced to 0xFF rather than trusted.
        if (format == PixelFormat32bppARGB)
            for (int x = 0; x < surface.width(); ++x) to[x] = Premultiplied(to[x]);
        else if (format == PixelFormat32bppRGB)
            for (int x = 0; x < surface.width(); ++x) to[x] |= 0xFF000000u;
    }
    cairo_surface_mark_dirty(surface.cairo());
}

// The size a PNG file gives in its header, before anything is decoded; nullopt for a file that
// does not start like a PNG (the decoder then says what is wrong with it).
std::optional<std::pair<std::uint32_t, std::uint32_t>> PngHeaderSize(const std::string& path) {
    // Signature, then the IHDR chunk: length, type, width and height, big-endian.
    static constexpr unsigned char kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    // 24 bytes hold the 8-byte signature, the chunk length, the "IHDR" type, then width and
    // height.
    unsigned char head[24];
    std::ifstream in(path, std::ios::binary);
    // A file shorter than 24 bytes is not judged here.
    if (!in.read(reinterpret_cast<char*>(head), sizeof head)) return std::nullopt;
    // The first chunk must be IHDR, whose type sits at offset 12.
    if (std::memcmp(head, kSignature, sizeof kSignature) != 0 || std::memcmp(head + 12, "IHDR", 4) != 0)
        return std::nullopt;
    // Reads a big-endian 32-bit value at offset at, e.g. bytes 00 00 01 00 give 256.
    auto number = [&](int at) {
        return std::uint32_t{head[at]} << 24 | std::uint32_t{head[at + 1]} << 16 | std::uint32_t{head[at + 2]} << 8 |
               std::uint32_t{head[at + 3]};
    };
    // Width is at offset 16 and height at offset 20.
    return std::pair{number(16), number(20)};
}

}  // namespace

// Only PNG is decoded; any other content ends as UnknownImageFormat.
Status GdipCreateBitmapFromFile(const WCHAR* filename, GpBitmap** bitmap) {
    if (!bitmap) return InvalidParameter;
    *bitmap = nullptr;
    if (!filename) return InvalidParameter;
    // The wide name is converted for the filesystem and cairo calls below.
    const std::string path = qx::ToFileSystemPath(filename);
    std::error_code error;
    // The error_code overload does not throw, so a missing path, a folder or an unreadable entry
    // all give FileNotFound.
    if (!std::filesystem::is_regular_file(path, error)) return FileNotFound;
    // An image too large to hold is refused before a byte of it is decoded.
    if (auto size = PngHeaderSize(path); size && !qx::gfx::FitsImageCaps(size->first, size->second)) return OutOfMemory;
    // cairo returns an error surface rather than null on failure, so the surface must still be
    // destroyed.
    cairo_surface_t* image = cairo_image_surface_create_from_png(path.c_str());
    if (cairo_surface_status(image) != CAIRO_STATUS_SUCCESS) {
        cairo_surface_destroy(image);
        return UnknownImageFormat;
    }
    *bitmap = AddGp<GpBitmap>(std::make_shared<GpImageObject>(qx::gfx::Surface::Adopt(image)));
    return Ok;
}

// With scan0 null the bitmap starts fully transparent and stride is ignored.
Status GdipCreateBitmapFromScan0(INT width, INT height, INT stride, PixelFormat format, BYTE* scan0, GpBitmap** bitmap) {
    if (!bitmap) return InvalidParameter;
    *bitmap = nullptr;
    if (width <= 0 || height <= 0) return InvalidParameter;
    // Checked before the Surface is made, so huge requests allocate nothing.
    if (!qx::gfx::FitsImageCaps(width, height)) return OutOfMemory;
    if (format != PixelFormat32bppARGB && format != PixelFormat32bppPARGB && format != PixelFormat32bppRGB)
        return InvalidParameter;
    // A non-null scan0 needs a stride of at least one row in magnitude, either sign: for width 10,
    // 40 and -40 pass, 39 fails.
    if (scan0 && (stride > -width * 4 && stride < width * 4)) return InvalidParameter;
    auto surface = std::make_shared<qx::gfx::Surface>(width, height);
    // Surface falls back to 0 x 0 for a size cairo refuses, which shows up here as a mismatch.
    if (surface->width() != width || surface->height() != height) return OutOfMemory;
    // CopyPixels calls cairo(), which gives the surface its pixels before they are overwritten.
    if (scan0) CopyPixels(scan0, stride, format, *surface);
    *bitmap = AddGp<GpBitmap>(std::make_shared<GpImageObject>(std::move(surface)));
    return Ok;
}

// RemoveGp fails for an unknown handle or one of another kind.
Status GdipDisposeImage(GpImage* image) { return RemoveGp(image, GpKind::Image) ? Ok : InvalidParameter; }

// Fails for a null or unknown handle after setting *width to 0.
Status GdipGetImageWidth(GpImage* image, UINT* width) {
    if (!width) return InvalidParameter;
    *width = 0;
    auto* found = FindGp<GpImageObject>(image, GpKind::Image);
    if (!found) return InvalidParameter;
    *width = static_cast<UINT>(found->surface->width());
    return Ok;
}

// Same as GdipGetImageWidth, for the height.
Status GdipGetImageHeight(GpImage* image, UINT* height) {
    if (!height) return InvalidParameter;
    *height = 0;
    auto* found = FindGp<GpImageObject>(image, GpKind::Image);
    if (!found) return InvalidParameter;
    *height = static_cast<UINT>(found->surface->height());
    return Ok;
}

}  // namespace Gdiplus
