#pragma once
// The skins' colours. Light (the default skin): calm neutral greys and white, one blue accent,
// one red for close. Dark: dark chrome around the page; the bars the program writes dark text on
// (title, tabs, status line) and the boxes stay light enough to read it.

#include "tools/skingen/Painter.h"

namespace skingen::palette {

struct Palette {
    Rgba chrome;        // address bar, and the background image
    Rgba titleBar;      // title bar (the program writes the title in dark blue on it)
    Rgba statusBar;     // status bar (black text)
    Rgba tabBar;        // the strip the tabs stand on (black tab titles)
    Rgba toolColumn;    // left tools column
    Rgba page;          // page area, boxes, selected tab
    Rgba separator;     // 1px lines between areas
    Rgba boxBorder;     // address and search boxes, selected tab
    Rgba windowBorder;
    Rgba tabHover;
    Rgba tabDivider;

    Rgba glyph;         // icons on the address bar and the tools column
    Rgba titleGlyph;    // icons on the title bar and the tab strip
    Rgba glyphMuted;    // icons inside boxes
    Rgba accent;
    Rgba accentLight;
    Rgba engine2;
    Rgba engine2Light;
    Rgba closeRed;
    Rgba closePressed;
    Rgba white;

    // Hover and pressed washes laid over whatever a button sits on.
    Rgba hoverWash;
    Rgba pressedWash;
    Rgba closeCircleHover;
    Rgba closeCirclePressed;
};

inline constexpr Palette kLight{
    Hex(0xF1F3F6), Hex(0xF1F3F6), Hex(0xF1F3F6), Hex(0xE3E6EB), Hex(0xF7F8FA), Hex(0xFFFFFF), Hex(0xD5D9DF),
    Hex(0xC9CED6), Hex(0xA8AFB9), Hex(0xEEF0F3), Hex(0xC3C8D0),
    Hex(0x3C4148), Hex(0x3C4148), Hex(0x6B7280), Hex(0x2F6FE4), Hex(0x5B8EF0), Hex(0x139A5B), Hex(0x3DB97C),
    Hex(0xE5484D), Hex(0xC4373B), Hex(0xFFFFFF),
    Hex(0x1F2937, 0.075), Hex(0x1F2937, 0.14), Hex(0xD3D7DD), Hex(0xC2C7CF),
};

inline constexpr Palette kDark{
    Hex(0x2B3038), Hex(0xA9B1BC), Hex(0xA9B1BC), Hex(0xA9B1BC), Hex(0x252A31), Hex(0xFFFFFF), Hex(0x171A1F),
    Hex(0x5A6270), Hex(0x101216), Hex(0xBEC5CE), Hex(0x7D8590),
    Hex(0xE8EAED), Hex(0x1F2329), Hex(0x6B7280), Hex(0x4C8DF6), Hex(0x7AA9F8), Hex(0x139A5B), Hex(0x3DB97C),
    Hex(0xE5484D), Hex(0xC4373B), Hex(0xFFFFFF),
    Hex(0xFFFFFF, 0.14), Hex(0xFFFFFF, 0.24), Hex(0xD3D7DD), Hex(0xC2C7CF),
};

// The palette the images are drawn with; the light one unless main chose another.
const Palette& Active();
void Use(const Palette& palette);

constexpr double kDisabledAlpha = 0.35;

// The main window's colour key: red equals blue, so the key is the brush colour itself.
constexpr const char* kBackgroundColour = "FF00FF";

}  // namespace skingen::palette
