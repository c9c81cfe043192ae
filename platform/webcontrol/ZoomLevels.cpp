/*
 * Clamps zoom percentages to the allowed range and steps them through a fixed ascending table by
 * binary search.
 */
#include "platform/webcontrol/ZoomLevels.h"

#include <algorithm>
#include <iterator>

namespace qx::web {
namespace {
constexpr int kSteps[] = {25, 33, 50, 67, 75, 80, 90, 100, 110, 125, 150, 175, 200, 250, 300, 400, 500};
}  // namespace

int ClampZoomPercent(int percent) { return std::clamp(percent, kMinZoomPercent, kMaxZoomPercent); }

// Example: 95 up one step finds 100, the first entry above it; 95 or 100 down one both give 90;
// 500 up stays 500.
int NextZoomPercent(int percent, int steps) {
    percent = ClampZoomPercent(percent);
    for (; steps > 0; --steps) {
        const int* next = std::upper_bound(std::begin(kSteps), std::end(kSteps), percent);
        percent = next == std::end(kSteps) ? kMaxZoomPercent : *next;
    }
    for (; steps < 0; ++steps) {
        const int* at = std::lower_bound(std::begin(kSteps), std::end(kSteps), percent);
        percent = at == std::begin(kSteps) ? kMinZoomPercent : *std::prev(at);
    }
    return percent;
}

}  // namespace qx::web
