// Surfaces that reuse their pixels across size changes: a resized surface is cleared, and a
// cairo surface someone still holds keeps its own pixels. A surface nothing asked pixels of has
// none.

#include "platform/gfx/Surface.h"

#include "PixelCheck.h"

#include <gtest/gtest.h>

#include <utility>

namespace qx::gfx {
namespace {

void Fill(Surface& surface, double red, double green, double blue) {
    cairo_t* cr = cairo_create(surface.cairo());
    cairo_set_source_rgb(cr, red, green, blue);
    cairo_paint(cr);
    cairo_destroy(cr);
}

TEST(Surface, ResizeClearsEveryPixelAtEverySize) {
    // Shrinking reuses the pixels before, growing back within them too: none may show again.
    struct Case {
        int width, height;
    };
    Surface surface(40, 30);
    for (const Case& size : {Case{40, 30}, Case{30, 20}, Case{40, 30}, Case{21, 15}, Case{7, 3}, Case{40, 30}}) {
        Fill(surface, 1, 0, 0);
        surface.Resize(size.width, size.height);
        ASSERT_EQ(surface.width(), size.width);
        ASSERT_EQ(surface.height(), size.height);
        for (int y = 0; y < size.height; ++y)
            for (int x = 0; x < size.width; ++x) ASSERT_EQ(surface.Pixel(x, y), 0u) << size.width << " x " << size.height;
    }
}

TEST(Surface, HeldCairoSurfaceKeepsItsPixelsThroughAResize) {
    Surface surface(8, 8);
    Fill(surface, 0, 0, 1);
    cairo_surface_t* held = cairo_surface_reference(surface.cairo());
    surface.Resize(6, 6);
    Fill(surface, 0, 1, 0);
    cairo_surface_flush(held);
    const auto* pixels = reinterpret_cast<const std::uint32_t*>(cairo_image_surface_get_data(held));
    EXPECT_EQ(cairo_image_surface_get_width(held), 8);
    EXPECT_EQ(pixels[0], 0xFF0000FFu) << "the new size took pixels still in use";
    EXPECT_EQ(surface.Pixel(0, 0), 0xFF00FF00u);
    cairo_surface_destroy(held);
}

TEST(Surface, UnclearedSizesAndEmptyOnes) {
    SurfacePtr surface = Surface::Uninitialized(5, 4);
    EXPECT_EQ(surface->width(), 5);
    EXPECT_EQ(surface->height(), 4);
    Fill(*surface, 1, 1, 1);
    EXPECT_EQ(surface->Pixel(4, 3), 0xFFFFFFFFu);
    surface->ResizeUncleared(3, 2);
    EXPECT_EQ(surface->width(), 3);
    EXPECT_EQ(surface->height(), 2);
    surface->ResizeUncleared(0, 7);
    EXPECT_EQ(surface->width(), 0);
    EXPECT_EQ(surface->Pixel(0, 0), 0u);
    EXPECT_EQ(Surface::Uninitialized(-3, 2)->width(), 0);
}

TEST(Surface, HoldsNoPixelsUntilAskedForThem) {
    Surface surface(400, 300);
    EXPECT_TRUE(surface.IsBlank());
    EXPECT_EQ(surface.Pixel(10, 10), 0u);
    surface.Resize(500, 200);
    surface.Clear();
    EXPECT_TRUE(surface.IsBlank()) << "a blank surface stays blank through a resize and a clear";
    EXPECT_EQ(surface.width(), 500);
    EXPECT_EQ(surface.height(), 200);

    // Asked for, the pixels come transparent and of the size last given.
    cairo_surface_t* image = surface.cairo();
    EXPECT_FALSE(surface.IsBlank());
    EXPECT_EQ(cairo_image_surface_get_width(image), 500);
    EXPECT_EQ(cairo_image_surface_get_height(image), 200);
    EXPECT_EQ(surface.Pixel(499, 199), 0u);
    Fill(surface, 1, 0, 0);
    EXPECT_EQ(surface.Pixel(499, 199), 0xFFFF0000u);

    // Sizes cairo cannot hold still come out 0 x 0.
    for (const auto& [width, height] : {std::pair{-4, 10}, std::pair{40000, 1}, std::pair{1 << 30, 1 << 30}}) {
        Surface outside(width, height);
        EXPECT_EQ(outside.width() * outside.height(), 0) << width << " x " << height;
        EXPECT_EQ(outside.Pixel(0, 0), 0u);
    }
}

}  // namespace
}  // namespace qx::gfx
