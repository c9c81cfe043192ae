#include "platform/gfx/GdiPlus.h"

#include "platform/gfx/GdiObjects.h"
#include "platform/gfx/GdiPlusObjects.h"

#include <algorithm>
#include <cstdint>
#include <memory>
#include <optional>

using namespace qx::gfx::detail;

namespace Gdiplus {

namespace {

struct Rect {
    double x, y, width, height;
};

void SetColor(cairo_t* cr, ARGB color) {
    cairo_set_source_rgba(cr, ((color >> 16) & 0xFF) / 255.0, ((color >> 8) & 0xFF) / 255.0, (color & 0xFF) / 255.0,
                          (color >> 24) / 255.0);
}

// A destination rectangle in device pixels, cut to the Graphics' clip.
struct DeviceBox {
    int x, y, width, height;
    long long dx, dy;  // the uncut rectangle's top-left corner in device pixels
};

// Cut in wide integers: pixman's coordinates are 32-bit and must not overflow.
std::optional<DeviceBox> CutToClip(const GpGraphicsObject& g, long long left, long long top, long long right,
                                   long long bottom) {
    const long long dx = left + g.origin.x, dy = top + g.origin.y;
    const long long cutLeft = std::max<long long>(dx, g.clip.left), cutTop = std::max<long long>(dy, g.clip.top);
    const long long cutRight = std::min<long long>(right + g.origin.x, g.clip.right);
    const long long cutBottom = std::min<long long>(bottom + g.origin.y, g.clip.bottom);
    if (cutRight <= cutLeft || cutBottom <= cutTop) return std::nullopt;
    return DeviceBox{static_cast<int>(cutLeft), static_cast<int>(cutTop), static_cast<int>(cutRight - cutLeft),
                     static_cast<int>(cutBottom - cutTop), dx, dy};
}

// Blends from over the box of g's target, reading from at (sx, sy) for the box's corner.
void Composite(GpGraphicsObject& g, pixman_image_t* from, cairo_surface_t* source, const DeviceBox& box, int sx,
               int sy) {
    pixman_image_t* to = g.Pixels();
    if (!to) return;
    cairo_surface_t* target = cairo_get_target(g.cr);
    cairo_surface_flush(source);
    cairo_surface_flush(target);
    pixman_image_composite32(PIXMAN_OP_OVER, from, nullptr, to, sx, sy, 0, 0, box.x, box.y, box.width, box.height);
    cairo_surface_mark_dirty_rectangle(target, box.x, box.y, box.width, box.height);
}

// An image drawn at its own size: one pixman composite of the source rectangle onto the
// destination, within the Graphics' clip. Source pixels outside the image are transparent.
void DrawNatural(GpGraphicsObject& g, GpImageObject& img, const Rect& dst, const Rect& src) {
    pixman_image_t* from = img.pixels.Of(img.surface->cairo());
    const long long left = static_cast<long long>(dst.x), top = static_cast<long long>(dst.y);
    const auto box = CutToClip(g, left, top, left + static_cast<long long>(dst.width),
                               top + static_cast<long long>(dst.height));
    if (!from || !box) return;
    const long long sx = static_cast<long long>(src.x) + (box->x - box->dx);
    const long long sy = static_cast<long long>(src.y) + (box->y - box->dy);
    if (sx >= pixman_image_get_width(from) || sy >= pixman_image_get_height(from) || sx + box->width <= 0 ||
        sy + box->height <= 0)
        return;
    Composite(g, from, img.surface->cairo(), *box, static_cast<int>(sx), static_cast<int>(sy));
}

// Whether every pixel of the image is fully opaque.
bool IsOpaque(pixman_image_t* image) {
    const int width = pixman_image_get_width(image), height = pixman_image_get_height(image);
    const auto* row = reinterpret_cast<const unsigned char*>(pixman_image_get_data(image));
    const int stride = pixman_image_get_stride(image);
    for (int y = 0; y < height; ++y, row += stride) {
        const auto* pixel = reinterpret_cast<const std::uint32_t*>(row);
        for (int x = 0; x < width; ++x) {
            if ((pixel[x] >> 24) != 0xFF) return false;
        }
    }
    return true;
}

// An image repeated at its own size from the rectangle's top-left corner: one composite with a
// repeating source, whatever the number of tiles.
void DrawTiled(GpGraphicsObject& g, GpImageObject& img, const RECT& rect) {
    pixman_image_t* from = img.pixels.Of(img.surface->cairo());
    const auto box = CutToClip(g, rect.left, rect.top, rect.right, rect.bottom);
    const int width = img.surface->width(), height = img.surface->height();
    if (!from || !box || width <= 0 || height <= 0) return;
    // The tile phase of the cut corner; the rectangle's own corner is tile (0, 0).
    const auto sx = static_cast<int>((box->x - box->dx) % width);
    const auto sy = static_cast<int>((box->y - box->dy) % height);
    // An opaque tile that covers much more than itself (a skin's background) is copied, not
    // blended: seen through an opaque format, pixman takes its copying path. The image may have
    // been drawn on since the last time, so it is looked at again, which costs a fraction of
    // the area it fills.
    const long long area = static_cast<long long>(box->width) * box->height;
    pixman_image_t* opaque = nullptr;
    if (area >= 8LL * width * height) {
        cairo_surface_flush(img.surface->cairo());
        if (IsOpaque(from)) {
            opaque = pixman_image_create_bits(PIXMAN_x8r8g8b8, width, height, pixman_image_get_data(from),
                                              pixman_image_get_stride(from));
        }
    }
    pixman_image_t* source = opaque ? opaque : from;
    pixman_image_set_repeat(source, PIXMAN_REPEAT_NORMAL);
    Composite(g, source, img.surface->cairo(), *box, sx, sy);
    pixman_image_set_repeat(source, PIXMAN_REPEAT_NONE);
    if (opaque) pixman_image_unref(opaque);
}

// An image drawn onto its own target reads from a copy.
std::unique_ptr<GpImageObject> SnapshotIfSelf(const GpGraphicsObject& g, const GpImageObject& img) {
    if (img.surface != g.target) return nullptr;
    const qx::gfx::Surface& pixels = *img.surface;
    auto copy = std::make_shared<qx::gfx::Surface>(pixels.width(), pixels.height());
    cairo_t* copier = cairo_create(copy->cairo());
    cairo_set_source_surface(copier, pixels.cairo(), 0, 0);
    cairo_paint(copier);
    cairo_destroy(copier);
    return std::make_unique<GpImageObject>(std::move(copy));
}

// An image stretched: only the source rectangle is sampled (a sub-surface, padded at its
// edges), so neither neighbouring frames of a strip nor transparency bleed into the edges.
void DrawStretched(GpGraphicsObject& g, cairo_surface_t* image, int imageWidth, int imageHeight, Rect dst, Rect src) {
    cairo_t* cr = g.cr;
    const double scaleX = dst.width / src.width;
    const double scaleY = dst.height / src.height;
    const double left = std::max(src.x, 0.0), right = std::min(src.x + src.width, static_cast<double>(imageWidth));
    const double top = std::max(src.y, 0.0), bottom = std::min(src.y + src.height, static_cast<double>(imageHeight));
    if (left >= right || top >= bottom) return;
    dst = Rect{dst.x + (left - src.x) * scaleX, dst.y + (top - src.y) * scaleY, (right - left) * scaleX,
               (bottom - top) * scaleY};
    cairo_surface_t* part = cairo_surface_create_for_rectangle(image, left, top, right - left, bottom - top);
    cairo_pattern_t* pattern = cairo_pattern_create_for_surface(part);
    cairo_matrix_t matrix;
    cairo_matrix_init_scale(&matrix, 1 / scaleX, 1 / scaleY);
    cairo_matrix_translate(&matrix, -dst.x, -dst.y);
    cairo_pattern_set_matrix(pattern, &matrix);
    cairo_pattern_set_extend(pattern, CAIRO_EXTEND_PAD);
    const bool shrinksMuch = std::abs(scaleX) < 0.5 || std::abs(scaleY) < 0.5;
    cairo_pattern_set_filter(pattern, shrinksMuch ? CAIRO_FILTER_GOOD : CAIRO_FILTER_BILINEAR);
    cairo_set_source(cr, pattern);
    // Fill only the part inside the clip: cairo's fixed-point coordinates cannot hold the huge
    // rectangles a caller may pass.
    const double visibleLeft = std::max(std::min(dst.x, dst.x + dst.width), double(g.clip.left - g.origin.x));
    const double visibleRight = std::min(std::max(dst.x, dst.x + dst.width), double(g.clip.right - g.origin.x));
    const double visibleTop = std::max(std::min(dst.y, dst.y + dst.height), double(g.clip.top - g.origin.y));
    const double visibleBottom = std::min(std::max(dst.y, dst.y + dst.height), double(g.clip.bottom - g.origin.y));
    if (visibleLeft < visibleRight && visibleTop < visibleBottom) {
        cairo_rectangle(cr, visibleLeft, visibleTop, visibleRight - visibleLeft, visibleBottom - visibleTop);
        cairo_fill(cr);
    }
    cairo_pattern_destroy(pattern);
    cairo_surface_destroy(part);
}

Status DrawImage(GpGraphics* graphics, GpImage* image, const Rect& dst, const Rect& src) {
    auto* g = FindGp<GpGraphicsObject>(graphics, GpKind::Graphics);
    auto* img = FindGp<GpImageObject>(image, GpKind::Image);
    if (!g || !img) return InvalidParameter;
    if (src.width <= 0 || src.height <= 0 || dst.width == 0 || dst.height == 0) return Ok;
    const bool natural = dst.width == src.width && dst.height == src.height;
    const std::unique_ptr<GpImageObject> snapshot = SnapshotIfSelf(*g, *img);
    GpImageObject& from = snapshot ? *snapshot : *img;
    if (natural) DrawNatural(*g, from, dst, src);
    else DrawStretched(*g, from.surface->cairo(), from.surface->width(), from.surface->height(), dst, src);
    if (snapshot) cairo_set_source_rgba(g->cr, 0, 0, 0, 0);
    return Ok;
}

}  // namespace

Status GdipCreateFromHDC(HDC hdc, GpGraphics** graphics) {
    if (!graphics) return InvalidParameter;
    *graphics = nullptr;
    const auto dc = FindDC(hdc);
    if (!dc) return InvalidParameter;
    cairo_t* cr = CreateCairo(*dc);
    if (!cr) return InvalidParameter;
    *graphics = AddGp<GpGraphics>(std::make_shared<GpGraphicsObject>(dc->DrawSurface(), cr, dc->DeviceClip(), dc->origin));
    return Ok;
}

Status GdipGetImageGraphicsContext(GpImage* image, GpGraphics** graphics) {
    if (!graphics) return InvalidParameter;
    *graphics = nullptr;
    auto* img = FindGp<GpImageObject>(image, GpKind::Image);
    if (!img) return InvalidParameter;
    const RECT all{0, 0, img->surface->width(), img->surface->height()};
    *graphics = AddGp<GpGraphics>(
        std::make_shared<GpGraphicsObject>(img->surface, cairo_create(img->surface->cairo()), all, POINT{}));
    return Ok;
}

Status GdipDeleteGraphics(GpGraphics* graphics) {
    return RemoveGp(graphics, GpKind::Graphics) ? Ok : InvalidParameter;
}

Status GdipGraphicsClear(GpGraphics* graphics, ARGB color) {
    auto* g = FindGp<GpGraphicsObject>(graphics, GpKind::Graphics);
    if (!g) return InvalidParameter;
    cairo_set_operator(g->cr, CAIRO_OPERATOR_SOURCE);
    SetColor(g->cr, color);
    cairo_paint(g->cr);
    cairo_set_operator(g->cr, CAIRO_OPERATOR_OVER);
    return Ok;
}

Status GdipDrawImageRectI(GpGraphics* graphics, GpImage* image, INT x, INT y, INT width, INT height) {
    auto* img = FindGp<GpImageObject>(image, GpKind::Image);
    if (!img) return InvalidParameter;
    return DrawImage(graphics, image, Rect{double(x), double(y), double(width), double(height)},
                     Rect{0, 0, double(img->surface->width()), double(img->surface->height())});
}

Status GdipDrawImageRectRectI(GpGraphics* graphics, GpImage* image, INT dstx, INT dsty, INT dstwidth, INT dstheight,
                              INT srcx, INT srcy, INT srcwidth, INT srcheight, GpUnit srcUnit,
                              const GpImageAttributes* imageAttributes, DrawImageAbort callback, void*) {
    if (srcUnit != UnitPixel) return NotImplemented;
    if (imageAttributes || callback) return NotImplemented;
    return DrawImage(graphics, image, Rect{double(dstx), double(dsty), double(dstwidth), double(dstheight)},
                     Rect{double(srcx), double(srcy), double(srcwidth), double(srcheight)});
}

Status GdipDrawImageTiledI(GpGraphics* graphics, GpImage* image, const RECT* rect) {
    auto* g = FindGp<GpGraphicsObject>(graphics, GpKind::Graphics);
    auto* img = FindGp<GpImageObject>(image, GpKind::Image);
    if (!g || !img || !rect) return InvalidParameter;
    const std::unique_ptr<GpImageObject> snapshot = SnapshotIfSelf(*g, *img);
    DrawTiled(*g, snapshot ? *snapshot : *img, *rect);
    return Ok;
}

}  // namespace Gdiplus
