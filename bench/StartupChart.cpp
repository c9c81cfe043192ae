/*
 * Draws start-up times into an in-memory cairo image and writes it as a PNG: for each run a
 * browser bar and a floor bar side by side, a median line per series, a labelled axis and a
 * legend. Both series share one y scale taken from their largest value.
 */
#include "bench/StartupChart.h"

#include <cairo.h>

#include <algorithm>
#include <cstdio>

#include "bench/Median.h"

namespace qx::bench {

void DrawStartupChart(const std::string& path, const std::vector<double>& program, const std::vector<double>& floor) {
    constexpr int kWidth = 720, kHeight = 360, kLeft = 70, kBottom = 300, kTop = 40;
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_RGB24, kWidth, kHeight);
    cairo_t* cr = cairo_create(surface);
    cairo_set_source_rgb(cr, 1, 1, 1);
    cairo_paint(cr);
    // Starting at 1 keeps the scale nonzero for empty or all-zero input; the 15% headroom keeps
    // the tallest bar under the top, so a 400 ms maximum gives a 460 ms axis.
    double top = 1;
    for (const auto* times : {&program, &floor})
        for (double ms : *times) top = std::max(top, ms);
    top *= 1.15;
    // Maps ms to pixels, with 0 at the baseline (y 300) and top at y 40.
    const auto y = [&](double ms) { return kBottom - (kBottom - kTop) * ms / top; };
    cairo_set_source_rgb(cr, 0.2, 0.2, 0.2);
    cairo_set_line_width(cr, 1);
    cairo_move_to(cr, kLeft, kTop);
    cairo_line_to(cr, kLeft, kBottom);
    cairo_line_to(cr, kWidth - 20, kBottom);
    cairo_stroke(cr);
    cairo_select_font_face(cr, "sans-serif", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
    cairo_set_font_size(cr, 12);
    for (int step = 0; step <= 4; ++step) {
        const double ms = top * step / 4;
        char label[32];
        std::snprintf(label, sizeof label, "%.0f ms", ms);
        cairo_move_to(cr, 8, y(ms) + 4);
        cairo_show_text(cr, label);
    }
    cairo_set_font_size(cr, 14);
    cairo_move_to(cr, kLeft, 24);
    cairo_show_text(cr, "Exec to first page loaded, every run (bars) and median (line)");
    struct Series {
        const std::vector<double>* times;
        double r, g, b;
        const char* name;
    };
    const Series series[] = {{&program, 0.16, 0.42, 0.80, "qxbrowser"}, {&floor, 0.55, 0.55, 0.55, "floor"}};
    const std::size_t runs = std::max(program.size(), floor.size());
    // Each run gets an equal slot across the 630 px plot width; the minimum of 1 avoids dividing
    // by zero. With 10 runs each slot is 63 px.
    const double slot = (kWidth - 20 - kLeft) / static_cast<double>(std::max<std::size_t>(runs, 1));
    for (int i = 0; i < 2; ++i) {
        const Series& s = series[i];
        cairo_set_source_rgb(cr, s.r, s.g, s.b);
        for (std::size_t run = 0; run < s.times->size(); ++run) {
            const double ms = (*s.times)[run];
            // The browser's bar (i 0) starts 15% into its slot and the floor's (i 1) at 50%, each
            // 30% of the slot wide, leaving gaps between them.
            const double x = kLeft + slot * run + slot * (0.15 + 0.35 * i);
            cairo_rectangle(cr, x, y(ms), slot * 0.3, kBottom - y(ms));
            cairo_fill(cr);
        }
        if (!s.times->empty()) {
            const double median = Median(*s.times);
            cairo_set_line_width(cr, 2);
            cairo_move_to(cr, kLeft, y(median));
            cairo_line_to(cr, kWidth - 20, y(median));
            cairo_stroke(cr);
        }
        cairo_rectangle(cr, kLeft + 200 * i, kBottom + 30, 14, 14);
        cairo_fill(cr);
        cairo_set_source_rgb(cr, 0.1, 0.1, 0.1);
        cairo_move_to(cr, kLeft + 200 * i + 20, kBottom + 42);
        cairo_show_text(cr, s.name);
    }
    cairo_destroy(cr);
    cairo_surface_write_to_png(surface, path.c_str());
    cairo_surface_destroy(surface);
}

}  // namespace qx::bench
