/*
 * Reads premultiplied ARGB cairo image surfaces row by row through their stride, flushing each
 * surface before reading it. VisibleRegion joins equal consecutive rows of nonzero-alpha runs into
 * bands of rectangles. HasTranslucency checks four pixels at a time. WithoutTranslucency writes a
 * copy with the alpha divided out and marks it dirty.
 */
#include "platform/backend/gtk/AlphaShape.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <utility>

namespace qx::backend::gtk {

namespace {

// A span of columns: left inclusive, right exclusive.
struct Run {
    LONG left;
    LONG right;
    bool operator==(const Run&) const = default;
};

const std::uint32_t* Row(cairo_surface_t* surface, int y) {
    const unsigned char* data = cairo_image_surface_get_data(surface);
    return reinterpret_cast<const std::uint32_t*>(data + static_cast<std::ptrdiff_t>(y) * cairo_image_surface_get_stride(surface));
}

void RunsOf(const std::uint32_t* row, int width, std::vector<Run>& runs) {
    runs.clear();
    int x = 0;
    while (x < width) {
        while (x < width && (row[x] >> 24) == 0) ++x;
        if (x == width) break;
        const int start = x;
        while (x < width && (row[x] >> 24) != 0) ++x;
        runs.push_back({start, x});
    }
}

// Four pixels at a time: a window-sized image is checked at every present.
using FourPixels = std::uint32_t __attribute__((vector_size(16)));

bool RowHasTranslucency(const std::uint32_t* row, int width) {
    // A pixel WithoutTranslucency keeps as it is: fully opaque, or all 0.
    auto changes = [](std::uint32_t pixel) { return (pixel >> 24) != 0xFF && pixel != 0; };
    const FourPixels opaque{0xFF, 0xFF, 0xFF, 0xFF};
    const FourPixels empty{0, 0, 0, 0};
    int x = 0;
    for (; x + 4 <= width; x += 4) {
        FourPixels four;
        std::memcpy(&four, row + x, sizeof four);
        // Each lane is all ones where alpha is not 255 and the pixel is not 0, so any set bit in
        // either 64-bit half means some pixel would change.
        const FourPixels changed = reinterpret_cast<FourPixels>(((four >> 24) != opaque) & (four != empty));
        std::uint64_t halves[2];
        std::memcpy(halves, &changed, sizeof halves);
        if (halves[0] | halves[1]) return true;
    }
    // The last width mod 4 pixels are checked one at a time.
    for (; x < width; ++x) {
        if (changes(row[x])) return true;
    }
    return false;
}

}  // namespace

bool HasTranslucency(const gfx::Surface& image) {
    cairo_surface_flush(image.cairo());
    // A surface with no pixel data reports no translucency.
    if (!cairo_image_surface_get_data(image.cairo())) return false;
    for (int y = 0; y < image.height(); ++y) {
        if (RowHasTranslucency(Row(image.cairo(), y), image.width())) return true;
    }
    return false;
}

std::vector<RECT> VisibleRegion(const gfx::Surface& image) {
    std::vector<RECT> rects;
    if (image.width() <= 0 || image.height() <= 0) return rects;
    cairo_surface_flush(image.cairo());
    std::vector<Run> band;  // the runs of the band being built
    std::vector<Run> runs;
    int bandTop = 0;
    auto closeBand = [&](int bottom) {
        for (const Run& run : band) rects.push_back({run.left, bandTop, run.right, bottom});
    };
    for (int y = 0; y < image.height(); ++y) {
        RunsOf(Row(image.cairo(), y), image.width(), runs);
        // A row whose runs equal the current band's extends that band; otherwise the band closes
        // at y and this row starts a new one.
        if (y > 0 && runs == band) continue;
        closeBand(y);
        band.swap(runs);
        bandTop = y;
    }
    // The last band ends at the image's bottom edge.
    closeBand(image.height());
    return rects;
}

gfx::SurfacePtr WithoutTranslucency(const gfx::Surface& image, gfx::SurfacePtr reuse) {
    // Every pixel is written below: the pixels need no clearing first.
    gfx::SurfacePtr copy = gfx::Surface::ForOverwrite(std::move(reuse), image.width(), image.height(), &image);
    if (copy->width() == 0 || copy->height() == 0) return copy;
    cairo_surface_flush(image.cairo());
    cairo_surface_flush(copy->cairo());
    for (int y = 0; y < image.height(); ++y) {
        const std::uint32_t* from = Row(image.cairo(), y);
        auto* to = const_cast<std::uint32_t*>(Row(copy->cairo(), y));
        for (int x = 0; x < image.width(); ++x) {
            const std::uint32_t pixel = from[x];
            const std::uint32_t alpha = pixel >> 24;
            // Alpha 0 becomes all zero bits whatever its colour bits; alpha 255 is copied
            // unchanged.
            if (alpha == 0 || alpha == 255) {
                to[x] = alpha == 0 ? 0 : pixel;
                continue;
            }
            // Divides out the premultiplication with rounding, capped at 255: for alpha 128 and
            // channel 64, (64*255+64)/128 = 128.
            auto undo = [alpha](std::uint32_t channel) { return std::min<std::uint32_t>(255, (channel * 255 + alpha / 2) / alpha); };
            to[x] = 0xFF000000u | undo((pixel >> 16) & 0xFF) << 16 | undo((pixel >> 8) & 0xFF) << 8 | undo(pixel & 0xFF);
        }
    }
    cairo_surface_mark_dirty(copy->cairo());
    return copy;
}

}  // namespace qx::backend::gtk
