/*
 * Draws the four-frame button images (normal, hover, pressed and disabled, side by side) for the
 * title bar, tool column, navigation row, address and search boxes and tab strip, and stores each
 * in the ImageSet under its skin element's file name. Builders for buttons that sit on the skin
 * crop the part of the background image behind the button. Strip lays that crop under every frame
 * and then calls a per-frame painter, which varies washes, fills and glyph colour by frame.
 * Colours are read from the active palette while drawing, so palette::Use must be called before
 * DrawButtonStrips, the file's only entry point.
 */
#include "tools/skingen/ButtonStrips.h"

#include <cmath>
#include <cstdlib>
#include <functional>

#include "tools/skingen/AreaRule.h"
#include "tools/skingen/Glyphs.h"
#include "tools/skingen/Metrics.h"
#include "tools/skingen/Palette.h"
#include "tools/skingen/SkinTable.h"

namespace skingen {

namespace {

using namespace metrics;
namespace pal = palette;

// A frame's value is also its slot in the strip: frame f starts at x = f * frame width, and
// readers of the strip index frames the same way, so this order must stay fixed.
enum Frame { kNormal, kHover, kPressed, kDisabled };

// Draws one frame; the context's origin is the frame's top-left corner.
using FramePainter = std::function<void(cairo_t*, Frame)>;

// Makes a surface four frames wide (fw 30 gives frames at x 0, 30, 60 and 90), then translates and
// clips to each cell in turn, so the painter draws at (0, 0) and cannot spill into a neighbour.
// The backdrop is painted at the cell origin, so the same crop lies under every frame; with a null
// backdrop the frame holds only what the painter draws.
SurfacePtr Strip(int fw, int fh, cairo_surface_t* backdrop, const FramePainter& paint) {
    SurfacePtr s = NewSurface(4 * fw, fh);
    ContextPtr cr = NewContext(s.get());
    for (Frame f : {kNormal, kHover, kPressed, kDisabled}) {
        cairo_save(cr.get());
        cairo_translate(cr.get(), f * fw, 0);
        cairo_rectangle(cr.get(), 0, 0, fw, fh);
        cairo_clip(cr.get());
        if (backdrop) {
            cairo_set_source_surface(cr.get(), backdrop, 0, 0);
            cairo_paint(cr.get());
        }
        paint(cr.get(), f);
        // Restoring undoes this frame's translate and clip; without it the offsets would add up,
        // putting frame 2 at 30 + 60 = 90 instead of 60 for fw 30.
        cairo_restore(cr.get());
    }
    return s;
}

// Places the glyph's 16-unit grid with its top-left at (x, y). The colour is a copy, so scaling
// its alpha for the disabled frame (opaque becomes 0.35) leaves the caller's value alone.
void GlyphAt(cairo_t* cr, Glyph g, double x, double y, Rgba c, Frame f) {
    if (f == kDisabled) c.a *= pal::kDisabledAlpha;
    cairo_save(cr);
    cairo_translate(cr, x, y);
    DrawGlyph(cr, g, c);
    cairo_restore(cr);
}

// Only hover and pressed get a rounded translucent fill; normal and disabled leave the backdrop
// bare.
void Wash(cairo_t* cr, Frame f, double x, double y, double w, double h, double radius) {
    if (f != kHover && f != kPressed) return;
    RoundedRectPath(cr, x, y, w, h, radius);
    SetColour(cr, f == kHover ? pal::Active().hoverWash : pal::Active().pressedWash);
    cairo_fill(cr);
}

// A button of its element's size over the skin behind it, with a rounded wash on hover and
// press and its glyph centred.
SurfacePtr IconButton(cairo_surface_t* background, const SkinElement& e, Glyph g, Rgba colour,
                      double radius) {
    // The button is laid out at the reference window width and the backdrop is cut from the same
    // rectangle, so the frames carry the background pixels that lie behind the button.
    const Rect r = PlaceButton(kReferenceWidth, e);
    SurfacePtr backdrop = Crop(background, r.left, r.top, r.Width(), r.Height());
    // Centres the 16-unit glyph grid: a 32-wide button gives gx = 8.
    const double gx = (r.Width() - 16) / 2, gy = (r.Height() - 16) / 2;
    // Capturing by reference holds because Strip calls the painter for all four frames before it
    // returns.
    return Strip(r.Width(), r.Height(), backdrop.get(), [&](cairo_t* cr, Frame f) {
        Wash(cr, f, 0, 0, r.Width(), r.Height(), radius);
        GlyphAt(cr, g, gx, gy, colour, f);
    });
}

SurfacePtr CloseButton(cairo_surface_t* background) {
    const SkinElement& e = Element("BTN_TITLE_CLOSE");
    const Rect r = PlaceButton(kReferenceWidth, e);
    SurfacePtr backdrop = Crop(background, r.left, r.top, r.Width(), r.Height());
    return Strip(r.Width(), r.Height(), backdrop.get(), [&](cairo_t* cr, Frame f) {
        Rgba glyph = pal::Active().titleGlyph;
        // Hover and press fill the whole button with a red rounded rectangle and turn the glyph
        // white; disabled keeps the title colour at reduced alpha.
        if (f == kHover || f == kPressed) {
            RoundedRectPath(cr, 0, 0, r.Width(), r.Height(), 5);
            SetColour(cr, f == kHover ? pal::Active().closeRed : pal::Active().closePressed);
            cairo_fill(cr);
            glyph = pal::Active().white;
        }
        GlyphAt(cr, Glyph::Close, (r.Width() - 16) / 2, (r.Height() - 16) / 2, glyph, f);
    });
}

// The tab background: a quiet divider when idle, a soft pill on hover, and a white tab with
// rounded top corners, open at the bottom into the page, when selected (also the pressed look).
SurfacePtr TabBackground(cairo_surface_t* background) {
    const int fw = kTabWidth, fh = kTabHeight;
    SurfacePtr backdrop = Crop(background, kTabStripX, kTabY, fw, fh);
    return Strip(fw, fh, backdrop.get(), [&](cairo_t* cr, Frame f) {
        switch (f) {
        case kNormal:
        // Idle and disabled share a 1px divider in the frame's last column, inset 8px top and
        // bottom, so for fh 32 it covers y 8 to 24.
        case kDisabled: FillRect(cr, fw - 1, 8, 1, fh - 16, pal::Active().tabDivider); break;
        case kHover:
            // The hover pill is inset 2px at each side and 3px at the top, and it ends 2px above
            // the bottom.
            RoundedRectPath(cr, 2, 3, fw - 4, fh - 5, 6);
            SetColour(cr, pal::Active().tabHover);
            cairo_fill(cr);
            break;
        case kPressed:
            TopRoundedRectPath(cr, 0, 2, fw, fh - 2, 7);
            SetColour(cr, pal::Active().page);
            cairo_fill(cr);
            // Half-pixel x coordinates keep the 1px sides crisp. The path starts at the
            // bottom-left and ends at the bottom-right without closing, so no line runs along the
            // bottom where the tab opens into the page.
            cairo_move_to(cr, 0.5, fh);
            cairo_arc(cr, 7.5, 9.5, 7, M_PI, 1.5 * M_PI);
            cairo_arc(cr, fw - 7.5, 9.5, 7, 1.5 * M_PI, 2 * M_PI);
            cairo_line_to(cr, fw - 0.5, fh);
            SetColour(cr, pal::Active().boxBorder);
            cairo_set_line_width(cr, 1.0);
            cairo_stroke(cr);
            // One touch of the accent: a short bar along the selected tab's top.
            RoundedRectPath(cr, 10, 2.5, fw - 20, 2, 1);
            SetColour(cr, pal::Active().accent);
            cairo_fill(cr);
            break;
        }
    });
}

// The close mark drawn on tabs: alpha all round, a grey disc behind it on hover and press.
SurfacePtr TabClose() {
    const int s = kTabCloseSize;
    // Hover and press add a disc filling the whole s by s square; the idle frame uses the muted
    // glyph colour and the others the darker title colour.
    return Strip(s, s, nullptr, [&](cairo_t* cr, Frame f) {
        if (f == kHover || f == kPressed) {
            cairo_arc(cr, s / 2.0, s / 2.0, s / 2.0, 0, 2 * M_PI);
            SetColour(cr, f == kHover ? pal::Active().closeCircleHover : pal::Active().closeCirclePressed);
            cairo_fill(cr);
        }
        GlyphAt(cr, Glyph::TabClose, 0, 0, f == kNormal ? pal::Active().glyphMuted : pal::Active().titleGlyph, f);
    });
}

// The tab icon: the glyph at the frame's left, the rest of the frame is the gap before the text.
SurfacePtr TabIcon() {
    return Strip(kTabIconFrame, kTabIconSize, nullptr, [&](cairo_t* cr, Frame f) {
        GlyphAt(cr, Glyph::TabIcon, 0, (kTabIconSize - 16) / 2, pal::Active().white, f);
    });
}

SurfacePtr TabAdd(cairo_surface_t* background) {
    const int w = kTabAddWidth, h = kTabAddHeight;
    // The backdrop is cut from just right of one full-width tab in the background image.
    SurfacePtr backdrop = Crop(background, kTabStripX + kTabWidth, kTabAddY, w, h);
    return Strip(w, h, backdrop.get(), [&](cairo_t* cr, Frame f) {
        // The wash is inset 3px at each side, so it is w - 6 wide.
        Wash(cr, f, 3, 0, w - 6, h, 6);
        GlyphAt(cr, Glyph::Plus, (w - 16) / 2, (h - 16) / 2, pal::Active().titleGlyph, f);
    });
}

}  // namespace

void DrawButtonStrips(ImageSet& images, cairo_surface_t* bg) {
    struct Icon {
        const char* element;
        Glyph glyph;
        Rgba colour;
        double radius;  // of the hover wash; half the size gives a disc
    };
    // Colours are fetched from the palette here, once per call. Radius 5 goes to the caption
    // buttons, 6 to the tool and navigation buttons and 12 to the buttons inside the boxes.
    const Icon icons[] = {
        {"BTN_TITLE_MAX", Glyph::Maximise, pal::Active().titleGlyph, 5},
        {"BTN_TITLE_MAX2", Glyph::Restore, pal::Active().titleGlyph, 5},
        {"BTN_TITLE_MIN", Glyph::Minimise, pal::Active().titleGlyph, 5},
        {"BTN_TASK_ICO", Glyph::Tasks, pal::Active().glyph, 6},
        {"BTN_CONTACTS_ICO", Glyph::Contacts, pal::Active().glyph, 6},
        {"BTN_NOTEPAD_ICO", Glyph::Notepad, pal::Active().glyph, 6},
        {"BTN_FAVORITES_ICO", Glyph::Star, pal::Active().glyph, 6},
        {"BTN_BACK", Glyph::Back, pal::Active().glyph, 6},
        {"BTN_FORWARD", Glyph::Forward, pal::Active().glyph, 6},
        {"BTN_STOP", Glyph::Stop, pal::Active().glyph, 6},
        {"BTN_REFRESH", Glyph::Refresh, pal::Active().glyph, 6},
        {"BTN_HOME", Glyph::Home, pal::Active().glyph, 6},
        {"BTN_SETTING", Glyph::Settings, pal::Active().glyph, 6},
        {"ADDRESS_PAGE_ICO", Glyph::Globe, pal::Active().glyphMuted, 12},
        {"ADDRESS_PAGE_GOTO", Glyph::Go, pal::Active().glyphMuted, 12},
        {"SEARCH_PAGE_ICO", Glyph::Engine1, pal::Active().white, 12},
        {"SEARCH_PAGE_ICO2", Glyph::Engine2, pal::Active().white, 12},
        {"SEARCH_PAGE_GOTO", Glyph::Magnifier, pal::Active().glyphMuted, 12},
    };
    for (const Icon& i : icons) {
        const SkinElement& e = Element(i.element);
        // Element aborts on an unknown name, so a misspelt entry stops generation instead of
        // silently skipping an image.
        images[e.file] = IconButton(bg, e, i.glyph, i.colour, i.radius);
    }
    images[Element("BTN_TITLE_CLOSE").file] = CloseButton(bg);
    images[Element("TAB_PAGE_BG").file] = TabBackground(bg);
    images[Element("TAB_PAGE_CLOSE").file] = TabClose();
    images[Element("TAB_PAGE_ICO").file] = TabIcon();
    images[Element("TAB_PAGE_ADD").file] = TabAdd(bg);
}

}  // namespace skingen
