/*
 * Shares the room left of the add button among the tabs, capped at the widest tab width. When that
 * share falls under the narrowest width, tabs get the narrowest width and only as many as fit are
 * shown, in a window kept on the current tab.
 */
#include "tabs/TabStripGeometry.h"

#include <algorithm>
#include <cstdint>

TabStripGeometry ComputeTabStrip(int nStripWidth, int nAddWidth, int nMaxTabWidth, int nMinTabWidth, int nCount,
                                 int nCurrent, int nFirstShown) {
    TabStripGeometry geometry;
    if (nCount <= 0) return geometry;
    // In 64 bits: absurd skin numbers must not overflow.
    const long long room = static_cast<long long>(nStripWidth) - nAddWidth;
    long long width = room / nCount;  // truncated toward zero
    if (width > nMaxTabWidth) width = nMaxTabWidth;
    const int nMin = std::max(nMinTabWidth, 1);
    if (width >= nMin) {
        geometry.nTabWidth = static_cast<int>(width);
        geometry.nShownCount = nCount;
        return geometry;
    }
    geometry.nTabWidth = nMin;
    const long long fit = std::max<long long>(1, room / nMin);
    geometry.nShownCount = static_cast<int>(std::min<long long>(fit, nCount));
    // With room 760, minimum 60 and 20 tabs, 12 are shown at 60; a current tab 15 with first 0
    // moves the first to 4.
    int nFirst = std::clamp(nFirstShown, 0, nCount - geometry.nShownCount);
    if (nCurrent >= 0 && nCurrent < nCount) {
        if (nCurrent < nFirst) nFirst = nCurrent;
        if (nCurrent >= nFirst + geometry.nShownCount) nFirst = nCurrent - geometry.nShownCount + 1;
    }
    geometry.nFirstShown = nFirst;
    return geometry;
}
