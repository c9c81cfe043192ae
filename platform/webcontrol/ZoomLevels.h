#pragma once
// Page zoom in percent, the unit ExecWB's optical zoom command uses: the range an engine accepts
// and the steps Ctrl+wheel and the zoom keys move through.

namespace qx::web {

inline constexpr int kMinZoomPercent = 25;
inline constexpr int kMaxZoomPercent = 500;
inline constexpr int kDefaultZoomPercent = 100;

// percent brought into the range.
int ClampZoomPercent(int percent);

// The zoom steps away from percent: steps > 0 zooms in, < 0 out, through 25, 33, 50, 67, 75,
// 80, 90, 100, 110, 125, 150, 175, 200, 250, 300, 400, 500. A percent between two steps moves to
// the next one in that direction; the ends stay where they are.
int NextZoomPercent(int percent, int steps);

}  // namespace qx::web
