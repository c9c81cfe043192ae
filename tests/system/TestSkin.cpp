/*
 * Draws the test skin's images with cairo onto gfx surfaces and saves them as PNG files, and
 * writes skin.ini from kSkinIni with a BG_COLOR line added at the end. WriteImage paints a whole
 * image in one colour and may then fill one rectangle in a second colour. WriteFrameStrip lays
 * four equal frames side by side. WriteTestSkin writes the files that skin.ini names, at sizes
 * chosen so that tiling, cutting and frame choice show in single pixels. It also writes
 * broken.png, which is not an image, and leaves missing.png unwritten on purpose.
 */
#include "system/TestSkin.h"

#include <cairo.h>

#include <filesystem>
#include <fstream>

#include "platform/gfx/Surface.h"

namespace qx::systest {
namespace {

void SetColor(cairo_t* cr, std::uint32_t argb) {
    // Splits an ARGB word into cairo's 0..1 channels; for example, 0xFF2040A0 gives red 0x20/255,
    // green 0x40/255, blue 0xA0/255 and alpha 1.
    cairo_set_source_rgba(cr, ((argb >> 16) & 0xFF) / 255.0, ((argb >> 8) & 0xFF) / 255.0, (argb & 0xFF) / 255.0,
                          ((argb >> 24) & 0xFF) / 255.0);
}

// An image in one colour with an optional rectangle of a second colour over it.
void WriteImage(const std::string& path, int width, int height, std::uint32_t color, std::uint32_t second = 0,
                int x = 0, int y = 0, int w = 0, int h = 0) {
    gfx::Surface image(width, height);
    cairo_t* cr = cairo_create(image.cairo());
    // SOURCE replaces pixels instead of blending, so a colour whose alpha is below FF (as in
    // none.png, colour 0) is stored exactly as given.
    cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
    SetColor(cr, color);
    cairo_paint(cr);
    // With the default w and h of 0, no second rectangle is drawn and the image stays a single
    // colour.
    if (w > 0 && h > 0) {
        SetColor(cr, second);
        cairo_rectangle(cr, x, y, w, h);
        cairo_fill(cr);
    }
    cairo_destroy(cr);
    image.WritePng(path);
}

// Rectangles in a window of W x H: see each line's comment.
constexpr const char* kSkinIni = R"([IMG]
BG_IMAGE=background.png
BTN_TITLE_MAX=max.png,80,4,36,26,R
BTN_TITLE_MAX2=restore.png,80,4,36,26,R
PROJECT_ICO=project.png,10,5,16,16,T
; (100, 40, 110, 60)
ADDRESS_BG_LEFT=boxl.png,100,40,10,20,L
; (110, 40, W - 300, 60)
ADDRESS_BG_MIDDLE=boxm.png,110,40,110-300,20,L
; no rule for anchor X: drawn over the middle's rectangle
ADDRESS_BG_RIGHT=boxr.png,300,40,10,20,X
; a missing file and a file that is no image: neither is drawn
SEARCH_BG_LEFT=missing.png,260,40,10,20,R
SEARCH_BG_MIDDLE=broken.png,250,40,250-60,20,RR
; (W - 60, 40, W - 50, 60)
SEARCH_BG_RIGHT=boxr.png,60,40,10,20,R
ADDRESS_PAGE_INPUT=none.png,120,44,120-310,16,L
SEARCH_PAGE_INPUT=none.png,240,44,240-70,16,RR
TITLE_BAR_TEXT=none.png,36,8,36-130,18,T
STATE_BAR_TEXT=none.png,10,18,10-10,16,B
; the tab bar (0, 70, W, 100); tabs at y 72
TAB_BG=tab_bar.png,0,70,0-0,30,L
TAB_PAGE_BG=tab.png,3,72,160,26,L
TAB_PAGE_CLOSE=tab_close.png,20,7,12,12,R
TAB_PAGE_ADD=tab_add.png,0,73,24,24,L
TAB_PAGE_ICO=tab_icon.png,6,5,16,16,L

[LAYOUT]
; (8, 0, W - 8, 30), tiles of 10 x 30
TITLE_BAR=title.png,8,0,8-8,30,T
TITLE_BARL=title_left.png,0,0,8,30,T
TITLE_BARR=title_right.png,8,0,8,30,R
; (0, 30, W, 70)
ADDRESS_BAR=address_bar.png,0,30,0-0,40,L
; (0, 70, W, 100)
TAB_BAR=tab_bar.png,0,70,0-0,30,L
; (0, 100, 40, H - 20)
LEFT_TOOLS_BAR=tools_bar.png,0,100,40,100-20,L
; (0, H - 20, W, H)
STATE_BAR=state_bar.png,0,20,0-0,20,B
; (40, 100, W, H - 20)
MAIN_CONTENT_AREA=content.png,40,100,40-0,100-20,L
; the borders run the whole length, so the corners lie over them
BODER_LEFT=border_v.png,0,0,1,0-0,L
BODER_RIGHT=border_v.png,1,0,1,0-0,R
BODER_TOP=border_h.png,0,0,0-0,1,T
BODER_BOTTOM=border_h.png,0,1,0-0,1,B
BODER_LEFT_TOP_CORNER=corner.png,0,0,8,8,T
BODER_RIGHT_TOP_CORNER=corner.png,8,0,8,8,R

[COLOR]
)";

}  // namespace

void WriteFrameStrip(const std::string& path, int frameWidth, int height, const std::uint32_t (&colors)[4]) {
    // The strip is four frames wide; for example, tab.png with 40-wide frames is 160 x 26.
    gfx::Surface image(4 * frameWidth, height);
    cairo_t* cr = cairo_create(image.cairo());
    cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
    for (int frame = 0; frame < 4; ++frame) {
        SetColor(cr, colors[frame]);
        // Frame n covers x from n * frameWidth to (n + 1) * frameWidth; in tab.png the selected
        // frame (n = 2) covers x 80 to 120.
        cairo_rectangle(cr, frame * frameWidth, 0, frameWidth, height);
        cairo_fill(cr);
    }
    cairo_destroy(cr);
    image.WritePng(path);
}

void WriteFlatImage(const std::string& path, int width, int height, std::uint32_t color) {
    WriteImage(path, width, height, color);
}

void WriteTestSkin(const std::string& folder, const TestSkinOptions& options) {
    std::filesystem::create_directories(folder);
    // kSkinIni ends with the "[COLOR]" header, so the appended BG_COLOR line falls inside that
    // section.
    std::ofstream(folder + "skin.ini") << kSkinIni << "BG_COLOR=" << options.backgroundColor << "\n";
    // Column 0 of each 10 x 30 tile is kTitleMark, so every place a tile starts shows as a marker
    // column in the composed window.
    WriteImage(folder + "title.png", 10, 30, options.title, skin::kTitleMark, 0, 0, 1, 30);
    WriteFlatImage(folder + "title_left.png", 8, 30, skin::kTitleLeft);
    WriteFlatImage(folder + "title_right.png", 8, 30, skin::kTitleRight);
    WriteFlatImage(folder + "address_bar.png", 16, 40, skin::kAddressBar);
    WriteFlatImage(folder + "tab_bar.png", 16, 30, skin::kTabBar);
    WriteFlatImage(folder + "tools_bar.png", 40, 16, skin::kTools);
    WriteFlatImage(folder + "content.png", 32, 32, skin::kContent);
    WriteFlatImage(folder + "state_bar.png", 16, 20, skin::kState);
    // PROJECT_ICO is 16 x 16, so only this top-left corner in kProject shows, as long as the image
    // is not scaled.
    WriteImage(folder + "project.png", 32, 32, skin::kProjectRest, skin::kProject, 0, 0, 16, 16);
    WriteFlatImage(folder + "border_v.png", 1, 16, skin::kBorder);
    WriteFlatImage(folder + "border_h.png", 16, 1, skin::kBorder);
    WriteFlatImage(folder + "corner.png", 8, 8, skin::kCorner);
    WriteFlatImage(folder + "boxl.png", 10, 20, skin::kBoxLeft);
    WriteFlatImage(folder + "boxm.png", 10, 20, skin::kBoxMiddle);
    WriteFlatImage(folder + "boxr.png", 10, 20, skin::kBoxRight);
    // A 1 x 1 image with colour 0, fully transparent, for the text and input rectangles.
    WriteFlatImage(folder + "none.png", 1, 1, 0);
    // The maximise button's two images tell apart by their widths.
    WriteFlatImage(folder + "max.png", 144, 26, 0xFF808080);
    // Both images share one colour, so only their widths (144 and 120) tell which of the two is in
    // use.
    WriteFlatImage(folder + "restore.png", 120, 26, 0xFF808080);
    // SEARCH_BG_MIDDLE names this file, which exists but cannot be read as an image;
    // SEARCH_BG_LEFT's missing.png is never written at all.
    std::ofstream(folder + "broken.png") << "not an image";
    WriteFrameStrip(folder + "tab.png", 40, tabskin::kTabHeight, skin::kTabFrames);
    WriteFrameStrip(folder + "tab_close.png", tabskin::kCloseSize, tabskin::kCloseSize, skin::kCloseFrames);
    WriteFlatImage(folder + "tab_icon.png", tabskin::kIconSize, tabskin::kIconSize, skin::kTabIcon);
    // All four frames share one colour, so the add button shows kTabAdd whatever frame is chosen.
    const std::uint32_t add[4] = {skin::kTabAdd, skin::kTabAdd, skin::kTabAdd, skin::kTabAdd};
    WriteFrameStrip(folder + "tab_add.png", tabskin::kAddWidth, 24, add);
}

}  // namespace qx::systest
