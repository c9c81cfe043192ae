/*
 * Paints the skin's area images with cairo into the ImageSet, keyed by file name. Most are tiles
 * of one colour or bars with a one-pixel separator, detailed along one axis only so they can be
 * tiled along the other. Rounded left ends are drawn once and the right ends made by mirroring
 * them. Colours come from the active palette and sizes from metrics.
 */
#include "tools/skingen/AreaImages.h"

#include <cmath>

#include "tools/skingen/Glyphs.h"
#include "tools/skingen/Metrics.h"
#include "tools/skingen/Palette.h"

namespace skingen {

namespace {

using namespace metrics;
namespace pal = palette;

// Horizontal bars are uniform along x, so a slice of any width tiles; 32 keeps the number of
// tiles per redraw small.
constexpr int kSlice = 32;

// Fills the whole new surface with one colour; callers paint details over the result.
SurfacePtr Solid(int w, int h, Rgba c) {
    SurfacePtr s = NewSurface(w, h);
    ContextPtr cr = NewContext(s.get());
    FillRect(cr.get(), 0, 0, w, h, c);
    return s;
}

// Translating by the width and then scaling x by -1 flips the source horizontally: for a width of
// 8, the source's left edge lands at 8 and its right edge at 0, so a left end becomes the matching
// right end.
SurfacePtr Mirror(cairo_surface_t* source) {
    const int w = Width(source), h = Height(source);
    SurfacePtr s = NewSurface(w, h);
    ContextPtr cr = NewContext(s.get());
    cairo_translate(cr.get(), w, 0);
    cairo_scale(cr.get(), -1, 1);
    cairo_set_source_surface(cr.get(), source, 0, 0);
    cairo_paint(cr.get());
    return s;
}

// The title bar's left end: its fill, cut round at the window's top-left corner.
SurfacePtr TitleBarLeft() {
    SurfacePtr s = NewSurface(kCorner, kTitleHeight);
    ContextPtr cr = NewContext(s.get());
    // The path starts at the bottom-left, rises to the arc, which runs from the left point (angle
    // pi) to the top point around (kCorner, kCorner), then drops to the bottom-right, so the fill
    // covers everything except the area outside the rounded corner.
    cairo_move_to(cr.get(), 0, kTitleHeight);
    cairo_arc(cr.get(), kCorner, kCorner, kCorner, M_PI, 1.5 * M_PI);
    cairo_line_to(cr.get(), kCorner, kTitleHeight);
    cairo_close_path(cr.get());
    SetColour(cr.get(), pal::Active().titleBar);
    cairo_fill(cr.get());
    return s;
}

// The window's top-left corner: the 1px border line turning round, transparent elsewhere.
SurfacePtr CornerLeft() {
    SurfacePtr s = NewSurface(kCorner, kCorner);
    ContextPtr cr = NewContext(s.get());
    // The radius is kCorner minus half a pixel so the 1px stroke, centred on the path, falls
    // inside the surface instead of half beyond its edge.
    cairo_arc(cr.get(), kCorner, kCorner, kCorner - 0.5, M_PI, 1.5 * M_PI);
    SetColour(cr.get(), pal::Active().windowBorder);
    cairo_set_line_width(cr.get(), 1.0);
    cairo_stroke(cr.get());
    return s;
}

// A bar of colour fill with a 1px line along one edge (row or column index, -1 for none).
SurfacePtr Bar(int w, int h, Rgba fill, int lineRow, int lineColumn) {
    SurfacePtr s = Solid(w, h, fill);
    ContextPtr cr = NewContext(s.get());
    // The tab bar passes its last row, the state bar its first row, and the tools bar its last
    // column.
    if (lineRow >= 0) FillRect(cr.get(), 0, lineRow, w, 1, pal::Active().separator);
    if (lineColumn >= 0) FillRect(cr.get(), lineColumn, 0, 1, h, pal::Active().separator);
    return s;
}

// The left end of a pill-shaped box: a white half disc with a 1px border.
SurfacePtr BoxLeft() {
    const double r = kBoxHeight / 2.0;
    SurfacePtr s = NewSurface(kBoxCap, kBoxHeight);
    ContextPtr cr = NewContext(s.get());
    // The arc is centred on the right edge and runs from the bottom (0.5 pi) through the left to
    // the top (1.5 pi); closing it along the right edge gives a half disc.
    cairo_arc(cr.get(), kBoxCap, r, r, 0.5 * M_PI, 1.5 * M_PI);
    cairo_close_path(cr.get());
    SetColour(cr.get(), pal::Active().page);
    cairo_fill(cr.get());
    // The border is stroked on an open arc half a pixel inside, so no line is drawn down the right
    // edge where the middle tile joins.
    cairo_arc(cr.get(), kBoxCap, r, r - 0.5, 0.5 * M_PI, 1.5 * M_PI);
    SetColour(cr.get(), pal::Active().boxBorder);
    cairo_set_line_width(cr.get(), 1.0);
    cairo_stroke(cr.get());
    return s;
}

SurfacePtr BoxMiddle() {
    SurfacePtr s = Solid(8, kBoxHeight, pal::Active().page);
    ContextPtr cr = NewContext(s.get());
    // Border rows at the top and bottom line up with the caps' border.
    FillRect(cr.get(), 0, 0, 8, 1, pal::Active().boxBorder);
    FillRect(cr.get(), 0, kBoxHeight - 1, 8, 1, pal::Active().boxBorder);
    return s;
}

SurfacePtr ProjectIcon() {
    SurfacePtr s = NewSurface(kIconSize, kIconSize);
    ContextPtr cr = NewContext(s.get());
    // The glyph is drawn in a 16-unit space, scaled to kIconSize.
    cairo_scale(cr.get(), kIconSize / 16.0, kIconSize / 16.0);
    DrawGlyph(cr.get(), Glyph::AppLogo, pal::Active().white);
    return s;
}

}  // namespace

void DrawAreaImages(ImageSet& images) {
    images["background.png"] = Solid(kSlice, kSlice, pal::Active().chrome);
    images["title_bar.png"] = Solid(kSlice, kTitleHeight, pal::Active().titleBar);
    images["title_bar_left.png"] = TitleBarLeft();
    // Mirror reads the entry assigned just before, so each left image must be drawn first; the
    // corner and box right ends follow the same order.
    images["title_bar_right.png"] = Mirror(images["title_bar_left.png"].get());
    images["address_bar.png"] = Solid(kSlice, kAddressHeight, pal::Active().chrome);
    images["tab_bar.png"] = Bar(kSlice, kTabBarHeight, pal::Active().tabBar, kTabBarHeight - 1, -1);
    images["tools_bar.png"] = Bar(kToolColumnWidth, kSlice, pal::Active().toolColumn, -1,
                                  kToolColumnWidth - 1);
    images["state_bar.png"] = Bar(kSlice, kStatusHeight, pal::Active().statusBar, 0, -1);
    images["content.png"] = Solid(kSlice, kSlice, pal::Active().page);
    images["project.png"] = ProjectIcon();
    images["border_v.png"] = Solid(1, kSlice, pal::Active().windowBorder);
    images["border_h.png"] = Solid(kSlice, 1, pal::Active().windowBorder);
    images["corner_left.png"] = CornerLeft();
    images["corner_right.png"] = Mirror(images["corner_left.png"].get());
    images["box_left.png"] = BoxLeft();
    images["box_middle.png"] = BoxMiddle();
    images["box_right.png"] = Mirror(images["box_left.png"].get());
    // A 1x1 surface as NewSurface returns it, with nothing drawn on it.
    images["none.png"] = NewSurface(1, 1);
}

}  // namespace skingen
