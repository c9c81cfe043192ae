#pragma once
// A premultiplied ARGB32 image in memory: a window's backing store, a bitmap, the screen image.

#include <cairo.h>

#include <cstdint>
#include <memory>
#include <string>

namespace qx::gfx {

// The largest image the program holds: an image beyond these is refused as if it were not an
// image at all, so that no file (a skin's picture) can make the program take gigabytes.
// 256 MiB is a 8192 x 8192 image, several times the largest screen.
inline constexpr int kMaxImageSide = 16384;
inline constexpr std::uint64_t kMaxImageBytes = 256ull << 20;
// Whether an ARGB image of width x height pixels stays within both caps.
constexpr bool FitsImageCaps(std::int64_t width, std::int64_t height) {
    return width >= 0 && height >= 0 && width <= kMaxImageSide && height <= kMaxImageSide &&
           static_cast<std::uint64_t>(width) * static_cast<std::uint64_t>(height) * 4 <= kMaxImageBytes;
}

class Surface {
public:
    // A new surface is fully transparent (all pixels 0). Negative sizes count as 0; a size
    // cairo cannot hold gives a surface of 0 x 0. It stays blank, without pixels, until
    // something asks for them (cairo()): a window nothing paints on costs neither memory nor
    // composition time.
    Surface(int width, int height);
    // Takes over an image surface of any format; it is converted to ARGB32 when it is not (an
    // RGB24 surface in place, its pixels made opaque, without a second copy).
    static std::shared_ptr<Surface> Adopt(cairo_surface_t* image);
    // A surface whose pixels are left as the allocator gives them, for a caller that overwrites
    // every pixel at once (a copy, a SOURCE paint of the whole area): a window-sized image is
    // then not written twice. Sizes as for the constructor.
    static std::shared_ptr<Surface> Uninitialized(int width, int height);
    // The same, made from candidate (resized without clearing) when no one else holds it and it
    // is not the image about to be read (source); else a new one.
    static std::shared_ptr<Surface> ForOverwrite(std::shared_ptr<Surface> candidate, int width, int height,
                                                 const Surface* source = nullptr);
    ~Surface();
    Surface(const Surface&) = delete;
    Surface& operator=(const Surface&) = delete;

    int width() const { return m_width; }
    int height() const { return m_height; }
    // The cairo image; gives a blank surface its (transparent) pixels.
    cairo_surface_t* cairo() const;
    // Nothing has asked for the pixels yet: every one is transparent.
    bool IsBlank() const { return m_surface == nullptr; }

    // The pixel at (x, y) as 0xAARRGGBB, premultiplied as stored; 0 outside the surface.
    std::uint32_t Pixel(int x, int y) const;
    // The same pixel with the alpha divided out again (what a viewer of a PNG would see).
    std::uint32_t UnpremultipliedPixel(int x, int y) const;

    // Changes the size; the content is cleared to transparent. A blank surface stays blank.
    void Resize(int width, int height);
    // Changes the size, leaving the content undefined, for a caller that overwrites every pixel.
    void ResizeUncleared(int width, int height);
    void Clear();

    // Writes the image as a PNG file; false when the file could not be written.
    bool WritePng(const std::string& path) const;

    struct PixelMemory;

private:
    Surface() = default;
    // A new image of the size, its pixels cleared or left as they come.
    void Allocate(int width, int height, bool cleared);
    void SetSurface(cairo_surface_t* surface);

    int m_width = 0;
    int m_height = 0;
    // Null while the surface is blank.
    cairo_surface_t* m_surface = nullptr;
};

using SurfacePtr = std::shared_ptr<Surface>;

}  // namespace qx::gfx
