#pragma once
// The arithmetic of the tab strip: how wide the tabs are and, when even the narrowest tabs do
// not all fit, which of them are shown.

struct TabStripGeometry {
    int nTabWidth = 0;      // every shown tab's width
    int nFirstShown = 0;    // index (in number order) of the first tab shown
    int nShownCount = 0;    // how many tabs are shown, from nFirstShown on
};

// nStripWidth: the tab bar's width; nAddWidth: the add button's; nMaxTabWidth: the widest a tab
// may be; nMinTabWidth: the narrowest a tab may be drawn (its icon and close glyph); nCount: the
// open tabs; nCurrent: the current tab's index (-1 none); nFirstShown: the first tab shown so far.
// The tabs share the room left of the add button, as wide as they may be. Where even the
// narrowest do not all fit, a window of them is shown that holds the current tab and moves as
// little as it can.
TabStripGeometry ComputeTabStrip(int nStripWidth, int nAddWidth, int nMaxTabWidth, int nMinTabWidth, int nCount,
                                 int nCurrent, int nFirstShown);
