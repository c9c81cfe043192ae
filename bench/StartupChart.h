#pragma once
// The chart of the start-up figures: every run of the browser and of the floor as bars, their
// medians as lines, written as a PNG.

#include <string>
#include <vector>

namespace qx::bench {

// Draws the exec-to-first-page times (ms, one per run) and writes the PNG to path.
void DrawStartupChart(const std::string& path, const std::vector<double>& program, const std::vector<double>& floor);

}  // namespace qx::bench
