#include "platform/win/LayeredEffects.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

namespace qx::win {

namespace {

// Four pixels at a time: a window-sized image is keyed at every size change.
using FourPixels = std::uint32_t __attribute__((vector_size(16)));

// Writes the width pixels of from to to, those equal to keyed made transparent; from and to may
// be the same row.
void CopyKeyed(const std::uint32_t* from, std::uint32_t* to, int width, std::uint32_t keyed) {
    const FourPixels keys{keyed, keyed, keyed, keyed};
    int x = 0;
    for (; x + 4 <= width; x += 4) {
        FourPixels four;
        std::memcpy(&four, from + x, sizeof four);
        four &= reinterpret_cast<FourPixels>(four != keys);
        std::memcpy(to + x, &four, sizeof four);
    }
    for (; x < width; ++x) to[x] = from[x] == keyed ? 0u : from[x];
}

// Only an opaque pixel can carry the key: premultiplied and straight colours agree there, so one
// compare of the whole word decides.
std::uint32_t KeyedPixel(COLORREF key) {
    return 0xFF000000u | (std::uint32_t{GetRValue(key)} << 16) | (std::uint32_t{GetGValue(key)} << 8) | GetBValue(key);
}

std::uint32_t* Row(unsigned char* data, int stride, int y) {
    return reinterpret_cast<std::uint32_t*>(data + static_cast<std::ptrdiff_t>(y) * stride);
}

}  // namespace

void ApplyColorKey(gfx::Surface& image, COLORREF key) {
    ApplyColorKey(image, key, RECT{0, 0, image.width(), image.height()});
}

void ApplyColorKey(gfx::Surface& image, COLORREF key, const RECT& area) {
    const int left = std::max<int>(area.left, 0), right = std::min<int>(area.right, image.width());
    const int top = std::max<int>(area.top, 0), bottom = std::min<int>(area.bottom, image.height());
    if (left >= right || top >= bottom) return;
    cairo_surface_t* surface = image.cairo();
    cairo_surface_flush(surface);
    unsigned char* data = cairo_image_surface_get_data(surface);
    if (!data) return;
    const int stride = cairo_image_surface_get_stride(surface);
    const std::uint32_t keyed = KeyedPixel(key);
    for (int y = top; y < bottom; ++y) {
        std::uint32_t* row = Row(data, stride, y) + left;
        CopyKeyed(row, row, right - left, keyed);
    }
    cairo_surface_mark_dirty(surface);
}

void CopyWithColorKey(const gfx::Surface& from, gfx::Surface& to, COLORREF key) {
    if (from.width() != to.width() || from.height() != to.height()) return;
    cairo_surface_t* source = from.cairo();
    cairo_surface_t* target = to.cairo();
    cairo_surface_flush(source);
    cairo_surface_flush(target);
    unsigned char* in = cairo_image_surface_get_data(source);
    unsigned char* out = cairo_image_surface_get_data(target);
    if (!in || !out) return;
    const int inStride = cairo_image_surface_get_stride(source), outStride = cairo_image_surface_get_stride(target);
    const std::uint32_t keyed = KeyedPixel(key);
    for (int y = 0; y < from.height(); ++y) CopyKeyed(Row(in, inStride, y), Row(out, outStride, y), from.width(), keyed);
    cairo_surface_mark_dirty(target);
}

void ApplyConstantAlpha(gfx::Surface& image, BYTE alpha) {
    if (alpha == 255) return;
    cairo_t* cr = cairo_create(image.cairo());
    cairo_set_operator(cr, CAIRO_OPERATOR_DEST_IN);
    cairo_set_source_rgba(cr, 0, 0, 0, alpha / 255.0);
    cairo_paint(cr);
    cairo_destroy(cr);
}

void PaintOpaque(cairo_t* cr, const gfx::Surface& source, double x, double y) {
    cairo_surface_t* pixels = source.cairo();
    cairo_surface_flush(pixels);
    unsigned char* data = cairo_image_surface_get_data(pixels);
    if (!data || source.width() == 0 || source.height() == 0) return;
    // The same memory seen as RGB24: cairo then reads every alpha byte as 255, with no copy.
    cairo_surface_t* opaque = cairo_image_surface_create_for_data(
        data, CAIRO_FORMAT_RGB24, source.width(), source.height(), cairo_image_surface_get_stride(pixels));
    cairo_set_source_surface(cr, opaque, x, y);
    cairo_paint(cr);
    cairo_surface_destroy(opaque);
}

}  // namespace qx::win
