#include "platform/gfx/Surface.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <utility>

namespace qx::gfx {

Surface::Surface(int width, int height) { Resize(width, height); }

Surface::~Surface() {
    if (m_surface) cairo_surface_destroy(m_surface);
}

namespace {

const cairo_user_data_key_t kPixelOwner{};
const cairo_user_data_key_t kOwnMemory{};

}  // namespace

// Pixels the surface allocated itself, freed with the cairo surface over them unless a resize
// took them over first.
struct Surface::PixelMemory {
    void* data = nullptr;
    std::size_t capacity = 0;
};

namespace {

// A cairo surface over data (capacity bytes, from malloc), which it frees when destroyed; null,
// with data freed, when cairo refuses.
cairo_surface_t* SurfaceOver(void* data, std::size_t capacity, int width, int height, int stride) {
    cairo_surface_t* surface =
        cairo_image_surface_create_for_data(static_cast<unsigned char*>(data), CAIRO_FORMAT_ARGB32, width, height, stride);
    auto* memory = new Surface::PixelMemory{data, capacity};
    auto release = [](void* owned) {
        auto* pixels = static_cast<Surface::PixelMemory*>(owned);
        std::free(pixels->data);
        delete pixels;
    };
    if (cairo_surface_status(surface) != CAIRO_STATUS_SUCCESS ||
        cairo_surface_set_user_data(surface, &kOwnMemory, memory, release) != CAIRO_STATUS_SUCCESS) {
        cairo_surface_destroy(surface);
        release(memory);
        return nullptr;
    }
    return surface;
}

// An RGB24 image as ARGB32 over the same pixels: the unused byte of each pixel becomes an
// opaque alpha, and the new surface keeps the old one (the owner of the memory) alive.
cairo_surface_t* OpaqueInPlace(cairo_surface_t* rgb) {
    cairo_surface_flush(rgb);
    unsigned char* data = cairo_image_surface_get_data(rgb);
    const int width = cairo_image_surface_get_width(rgb);
    const int height = cairo_image_surface_get_height(rgb);
    const int stride = cairo_image_surface_get_stride(rgb);
    if (!data || stride != cairo_format_stride_for_width(CAIRO_FORMAT_ARGB32, width)) return nullptr;
    for (int y = 0; y < height; ++y) {
        auto* row = reinterpret_cast<std::uint32_t*>(data + static_cast<std::ptrdiff_t>(y) * stride);
        for (int x = 0; x < width; ++x) row[x] |= 0xFF000000u;
    }
    cairo_surface_t* argb = cairo_image_surface_create_for_data(data, CAIRO_FORMAT_ARGB32, width, height, stride);
    if (cairo_surface_status(argb) != CAIRO_STATUS_SUCCESS ||
        cairo_surface_set_user_data(argb, &kPixelOwner, rgb,
                                    [](void* owner) { cairo_surface_destroy(static_cast<cairo_surface_t*>(owner)); }) !=
            CAIRO_STATUS_SUCCESS) {
        cairo_surface_destroy(argb);
        return nullptr;
    }
    return argb;
}

// Any other format by drawing it into a new ARGB32 surface.
cairo_surface_t* Redrawn(cairo_surface_t* image) {
    cairo_surface_t* argb = cairo_image_surface_create(
        CAIRO_FORMAT_ARGB32, cairo_image_surface_get_width(image), cairo_image_surface_get_height(image));
    cairo_t* cr = cairo_create(argb);
    cairo_set_source_surface(cr, image, 0, 0);
    cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
    cairo_paint(cr);
    cairo_destroy(cr);
    cairo_surface_destroy(image);
    return argb;
}

}  // namespace

std::shared_ptr<Surface> Surface::Adopt(cairo_surface_t* image) {
    std::shared_ptr<Surface> result(new Surface());
    if (cairo_surface_status(image) == CAIRO_STATUS_SUCCESS &&
        cairo_surface_get_type(image) == CAIRO_SURFACE_TYPE_IMAGE &&
        cairo_image_surface_get_format(image) != CAIRO_FORMAT_ARGB32) {
        cairo_surface_t* inPlace =
            cairo_image_surface_get_format(image) == CAIRO_FORMAT_RGB24 ? OpaqueInPlace(image) : nullptr;
        image = inPlace ? inPlace : Redrawn(image);
    }
    result->SetSurface(image);
    return result;
}

std::shared_ptr<Surface> Surface::Uninitialized(int width, int height) {
    std::shared_ptr<Surface> result(new Surface());
    result->Allocate(width, height, false);
    return result;
}

std::shared_ptr<Surface> Surface::ForOverwrite(std::shared_ptr<Surface> candidate, int width, int height,
                                               const Surface* source) {
    if (!candidate || candidate.use_count() > 1 || candidate.get() == source) return Uninitialized(width, height);
    candidate->ResizeUncleared(width, height);
    return candidate;
}

cairo_surface_t* Surface::cairo() const {
    // Surfaces are made on the heap and held as non-const (SurfacePtr): giving a blank one its
    // pixels here is what its owner would otherwise have done at construction.
    if (!m_surface) const_cast<Surface*>(this)->Allocate(m_width, m_height, true);
    return m_surface;
}

void Surface::Resize(int width, int height) {
    width = std::max(width, 0);
    height = std::max(height, 0);
    if (!m_surface && cairo_format_stride_for_width(CAIRO_FORMAT_ARGB32, width) > 0 && FitsImageCaps(width, height)) {
        m_width = width;
        m_height = height;
        return;
    }
    Allocate(width, height, true);
}

void Surface::ResizeUncleared(int width, int height) {
    if (width != m_width || height != m_height) Allocate(width, height, false);
}

void Surface::Allocate(int width, int height, bool cleared) {
    width = std::max(width, 0);
    height = std::max(height, 0);
    const int stride = cairo_format_stride_for_width(CAIRO_FORMAT_ARGB32, width);
    if (stride <= 0 || height == 0 || !FitsImageCaps(width, height)) {
        // cairo clears new image surfaces to transparent; it refuses sizes it cannot hold.
        SetSurface(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height));
        return;
    }
    const std::size_t size = static_cast<std::size_t>(stride) * static_cast<std::size_t>(height);
    // The pixels of the last size serve again when no one else holds them and the new size does
    // not leave most of them unused: a window resized again and again then touches no new page.
    auto* memory = m_surface && cairo_surface_get_reference_count(m_surface) == 1
                       ? static_cast<PixelMemory*>(cairo_surface_get_user_data(m_surface, &kOwnMemory))
                       : nullptr;
    void* data = nullptr;
    std::size_t capacity = size;
    if (memory && memory->data && memory->capacity >= size && memory->capacity / 2 <= size) {
        data = std::exchange(memory->data, nullptr);
        capacity = memory->capacity;
        if (cleared) std::memset(data, 0, size);
    } else {
        // Fresh pages from calloc are already zero: no pass over them.
        data = cleared ? std::calloc(1, size) : std::malloc(size);
    }
    cairo_surface_t* surface = data ? SurfaceOver(data, capacity, width, height, stride) : nullptr;
    SetSurface(surface ? surface : cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height));
}

void Surface::SetSurface(cairo_surface_t* surface) {
    if (m_surface) cairo_surface_destroy(m_surface);
    m_surface = surface;
    // A surface in an error state stays usable (cairo ignores drawing on it) but holds nothing.
    const bool usable = cairo_surface_status(surface) == CAIRO_STATUS_SUCCESS &&
                        cairo_surface_get_type(surface) == CAIRO_SURFACE_TYPE_IMAGE;
    m_width = usable ? cairo_image_surface_get_width(surface) : 0;
    m_height = usable ? cairo_image_surface_get_height(surface) : 0;
}

void Surface::Clear() {
    if (IsBlank()) return;
    cairo_t* cr = cairo_create(m_surface);
    cairo_set_operator(cr, CAIRO_OPERATOR_CLEAR);
    cairo_paint(cr);
    cairo_destroy(cr);
}

std::uint32_t Surface::Pixel(int x, int y) const {
    if (x < 0 || y < 0 || x >= m_width || y >= m_height || IsBlank()) return 0;
    cairo_surface_flush(m_surface);
    const unsigned char* data = cairo_image_surface_get_data(m_surface);
    if (!data) return 0;
    const int stride = cairo_image_surface_get_stride(m_surface);
    return *reinterpret_cast<const std::uint32_t*>(data + y * stride + x * 4);
}

std::uint32_t Surface::UnpremultipliedPixel(int x, int y) const {
    const std::uint32_t p = Pixel(x, y);
    const std::uint32_t a = p >> 24;
    if (a == 0 || a == 255) return a == 0 ? 0 : p;
    auto channel = [&](int shift) { return std::min<std::uint32_t>(255, (((p >> shift) & 0xFF) * 255 + a / 2) / a); };
    return (a << 24) | (channel(16) << 16) | (channel(8) << 8) | channel(0);
}

bool Surface::WritePng(const std::string& path) const {
    cairo_surface_flush(cairo());
    return cairo_surface_write_to_png(m_surface, path.c_str()) == CAIRO_STATUS_SUCCESS;
}

}  // namespace qx::gfx
