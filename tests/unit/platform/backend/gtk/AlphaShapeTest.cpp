// The shape a screen without blending gives a window: its visible pixels as rectangles, and its
// image with partial transparency taken out.

#include "platform/backend/gtk/AlphaShape.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace qx::backend::gtk {
namespace {

void Fill(gfx::Surface& surface, RECT r, double alpha) {
    cairo_t* cr = cairo_create(surface.cairo());
    cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
    cairo_set_source_rgba(cr, 1, 0, 0, alpha);
    cairo_rectangle(cr, r.left, r.top, r.right - r.left, r.bottom - r.top);
    cairo_fill(cr);
    cairo_destroy(cr);
}

// Whether (x, y) lies in exactly one of the rectangles: they cover the set and never overlap.
int Coverage(const std::vector<RECT>& rects, int x, int y) {
    return static_cast<int>(std::count_if(rects.begin(), rects.end(), [&](const RECT& r) {
        return x >= r.left && x < r.right && y >= r.top && y < r.bottom;
    }));
}

TEST(AlphaShapeTest, VisiblePixelsBecomeBandsOfRuns) {
    // A frame with a transparent hole and a faint pixel: the faint one is part of the shape.
    gfx::Surface image(10, 8);
    Fill(image, {0, 0, 10, 8}, 1.0);
    Fill(image, {3, 2, 7, 6}, 0.0);
    Fill(image, {4, 3, 5, 4}, 0.02);

    const std::vector<RECT> rects = VisibleRegion(image);
    for (int y = 0; y < 8; ++y) {
        for (int x = 0; x < 10; ++x) {
            const bool visible = (image.Pixel(x, y) >> 24) != 0;
            EXPECT_EQ(Coverage(rects, x, y), visible ? 1 : 0) << "at " << x << "," << y;
        }
    }
    // Rows with the same runs share rectangles: top band, two hole rows, the faint row, bottom band.
    EXPECT_EQ(rects.size(), 1u + 2 + 3 + 2 + 1);
    EXPECT_EQ(rects.front(), (RECT{0, 0, 10, 2}));
    EXPECT_EQ(rects.back(), (RECT{0, 6, 10, 8}));
}

TEST(AlphaShapeTest, EmptyAndTransparentImagesHaveNoShape) {
    EXPECT_TRUE(VisibleRegion(gfx::Surface(0, 0)).empty());
    EXPECT_TRUE(VisibleRegion(gfx::Surface(5, 5)).empty());
    gfx::Surface full(3, 2);
    Fill(full, {0, 0, 3, 2}, 1.0);
    EXPECT_EQ(VisibleRegion(full), (std::vector<RECT>{{0, 0, 3, 2}}));
}

TEST(AlphaShapeTest, TranslucentPixelsShowTheirOwnColourAtFullStrength) {
    gfx::Surface image(3, 1);
    Fill(image, {0, 0, 1, 1}, 1.0);
    Fill(image, {1, 0, 2, 1}, 0.5);
    const gfx::SurfacePtr opaque = WithoutTranslucency(image);
    EXPECT_EQ(opaque->Pixel(0, 0), 0xFFFF0000u);
    EXPECT_EQ(opaque->Pixel(1, 0), 0xFFFF0000u);
    EXPECT_EQ(opaque->Pixel(2, 0), 0u);
}

TEST(AlphaShapeTest, TranslucencyIsAnyPixelTheOpaqueCopyWouldChange) {
    struct Case {
        std::uint32_t pixel;
        bool translucent;
    };
    // Every column of a 9-pixel row, so both the pixels checked four at a time and the ones left
    // over at the row's end are seen.
    for (const Case& c : {Case{0xFF102030u, false}, Case{0u, false}, Case{0x80402010u, true}, Case{0x01010101u, true},
                          Case{0x00102030u, true}}) {
        for (int column = 0; column < 9; ++column) {
            gfx::Surface image(9, 2);
            Fill(image, {0, 0, 9, 2}, 1.0);
            cairo_surface_flush(image.cairo());
            auto* row = reinterpret_cast<std::uint32_t*>(cairo_image_surface_get_data(image.cairo()) +
                                                         cairo_image_surface_get_stride(image.cairo()));
            row[column] = c.pixel;
            cairo_surface_mark_dirty(image.cairo());
            EXPECT_EQ(HasTranslucency(image), c.translucent) << std::hex << c.pixel << " at " << column;
        }
    }
    EXPECT_FALSE(HasTranslucency(gfx::Surface(0, 0)));
    EXPECT_FALSE(HasTranslucency(gfx::Surface(3, 3))) << "all empty";
}

TEST(AlphaShapeTest, OpaqueCopyReusesOnlyPixelsNoOneElseHolds) {
    gfx::Surface first(3, 1);
    Fill(first, {0, 0, 3, 1}, 1.0);
    gfx::SurfacePtr opaque = WithoutTranslucency(first);
    gfx::Surface second(2, 1);
    Fill(second, {1, 0, 2, 1}, 0.5);
    // Reused: what the first copy held shows nowhere in the second.
    const gfx::Surface* before = opaque.get();
    opaque = WithoutTranslucency(second, std::move(opaque));
    EXPECT_EQ(opaque.get(), before);
    EXPECT_EQ(opaque->width(), 2);
    EXPECT_EQ(opaque->Pixel(0, 0), 0u);
    EXPECT_EQ(opaque->Pixel(1, 0), 0xFFFF0000u);
    // Held elsewhere: left as it is.
    const gfx::SurfacePtr held = opaque;
    const gfx::SurfacePtr third = WithoutTranslucency(first, opaque);
    EXPECT_NE(third, held);
    EXPECT_EQ(held->Pixel(0, 0), 0u);
    EXPECT_EQ(third->Pixel(0, 0), 0xFFFF0000u);
}

}  // namespace
}  // namespace qx::backend::gtk
