// The skinned background window's redraw: a 1632 x 884 image composed from 21 tiled PNG
// elements by the skin composer, as the layered window does on every size change, with the
// default skin's images and with 1 x 1 ones; and its parts on their own, the tiling drawn one
// tile at a time for comparison.

#include "platform/base/Strings.h"
#include "platform/gfx/DeviceContext.h"
#include "platform/gfx/Gdi.h"
#include "platform/gfx/GdiPlus.h"
#include "skin/SkinComposer.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace {

using namespace Gdiplus;

constexpr int kWidth = 1632;
constexpr int kHeight = 884;

struct Element {
    const char* file;
    int imageWidth, imageHeight;
    RECT rect;  // in the 1632 x 884 image
};

// A plausible default skin at the window size of a 1920 x 1040 work area: thin bar slices
// repeated across the width, corners, one-pixel borders, box backgrounds.
const std::vector<Element>& Elements() {
    static const std::vector<Element> s_elements = {
        {"title_bar.png", 4, 32, {0, 0, kWidth, 32}},
        {"title_bar_l.png", 8, 32, {0, 0, 8, 32}},
        {"title_bar_r.png", 8, 32, {kWidth - 8, 0, kWidth, 32}},
        {"address_bar.png", 2, 40, {0, 32, kWidth, 72}},
        {"tab_bar.png", 2, 30, {0, 72, kWidth, 102}},
        {"left_tools_bar.png", 48, 2, {0, 102, 48, kHeight - 24}},
        {"main_content.png", 32, 32, {48, 102, kWidth, kHeight - 24}},
        {"state_bar.png", 2, 24, {0, kHeight - 24, kWidth, kHeight}},
        {"project_ico.png", 24, 24, {8, 4, 32, 28}},
        {"border_left.png", 2, 4, {0, 32, 2, kHeight}},
        {"border_right.png", 2, 4, {kWidth - 2, 32, kWidth, kHeight}},
        {"border_top.png", 4, 2, {0, 0, kWidth, 2}},
        {"border_bottom.png", 4, 2, {0, kHeight - 2, kWidth, kHeight}},
        {"border_lt.png", 6, 6, {0, 0, 6, 6}},
        {"border_rt.png", 6, 6, {kWidth - 6, 0, kWidth, 6}},
        {"address_bg_l.png", 6, 28, {150, 38, 156, 66}},
        {"address_bg_m.png", 1, 28, {156, 38, 1100, 66}},
        {"address_bg_r.png", 6, 28, {1100, 38, 1106, 66}},
        {"search_bg_l.png", 6, 28, {1120, 38, 1126, 66}},
        {"search_bg_m.png", 1, 28, {1126, 38, 1520, 66}},
        {"search_bg_r.png", 6, 28, {1520, 38, 1526, 66}},
    };
    return s_elements;
}

// A skin folder: each image a vertical gradient, corners with soft alpha. The tiny variant has
// every image 1 x 1, the worst case for tiling.
std::string MakeSkinFolder(bool tiny) {
    std::string pattern = (std::filesystem::temp_directory_path() / "qx-bench-skin-XXXXXX").string();
    if (!mkdtemp(pattern.data())) std::abort();
    for (const Element& e : Elements()) {
        qx::gfx::Surface image(tiny ? 1 : e.imageWidth, tiny ? 1 : e.imageHeight);
        cairo_t* cr = cairo_create(image.cairo());
        cairo_pattern_t* gradient = cairo_pattern_create_linear(0, 0, e.imageWidth, e.imageHeight);
        cairo_pattern_add_color_stop_rgba(gradient, 0, 0.85, 0.90, 0.96, 1);
        cairo_pattern_add_color_stop_rgba(gradient, 1, 0.70, 0.80, 0.92, e.imageWidth == e.imageHeight ? 0.4 : 1);
        cairo_set_source(cr, gradient);
        cairo_paint(cr);
        cairo_pattern_destroy(gradient);
        cairo_destroy(cr);
        image.WritePng(pattern + "/" + e.file);
    }
    return pattern;
}

// The two skin folders, made once.
const std::string& SkinFolder(bool tiny = false) {
    static const std::string s_folders[2] = {MakeSkinFolder(false), MakeSkinFolder(true)};
    static const bool s_removed = std::atexit([] {
        std::filesystem::remove_all(s_folders[0]);
        std::filesystem::remove_all(s_folders[1]);
    }) == 0;
    (void)s_removed;
    return s_folders[tiny ? 1 : 0];
}

// The skin records of the elements, as the background window reads them from skin.ini: each
// at its place in the 1632 x 884 image, anchored at the top left.
std::vector<std::unique_ptr<CQXAreaLocationModel>> Records(bool tiny) {
    std::vector<std::unique_ptr<CQXAreaLocationModel>> records;
    for (const Element& e : Elements()) {
        auto record = std::make_unique<CQXAreaLocationModel>();
        const std::string value = SkinFolder(tiny) + "/" + e.file + "," + std::to_string(e.rect.left) + "," +
                                  std::to_string(e.rect.top) + "," + std::to_string(e.rect.right - e.rect.left) + "," +
                                  std::to_string(e.rect.bottom - e.rect.top) + ",T";
        record->ParseValue(qx::Utf8ToWide(value));
        records.push_back(std::move(record));
    }
    return records;
}

void Tile(GpGraphics* graphics, GpBitmap* image, const RECT& rect) {
    UINT iw = 0, ih = 0;
    GdipGetImageWidth(image, &iw);
    GdipGetImageHeight(image, &ih);
    if (iw == 0 || ih == 0) return;
    for (int y = rect.top; y < rect.bottom; y += static_cast<int>(ih)) {
        for (int x = rect.left; x < rect.right; x += static_cast<int>(iw)) {
            const int w = std::min<int>(iw, rect.right - x);
            const int h = std::min<int>(ih, rect.bottom - y);
            if (w < static_cast<int>(iw) || h < static_cast<int>(ih))
                GdipDrawImageRectRectI(graphics, image, x, y, w, h, 0, 0, w, h, UnitPixel, nullptr, nullptr, nullptr);
            else
                GdipDrawImageRectI(graphics, image, x, y, iw, ih);
        }
    }
}

std::u16string PathOf(const Element& e) { return qx::Utf8ToWide(SkinFolder() + "/" + e.file); }

// The tiles a draw per tile would take.
int TileCount(bool tiny = false) {
    int count = 0;
    for (const Element& e : Elements()) {
        const int w = e.rect.right - e.rect.left, h = e.rect.bottom - e.rect.top;
        const int iw = tiny ? 1 : e.imageWidth, ih = tiny ? 1 : e.imageHeight;
        count += ((w + iw - 1) / iw) * ((h + ih - 1) / ih);
    }
    return count;
}

// The whole redraw as the background window does it on a size change: contexts, a fresh
// compatible bitmap, the skin composed (images kept decoded between redraws, each checked on
// disk). Argument 1: every image 1 x 1, which must cost about the same.
void BM_LayeredRedraw(benchmark::State& state) {
    const bool tiny = state.range(0) == 1;
    const auto records = Records(tiny);
    CSkinComposer composer;
    HDC screen = qx::gfx::CreateSurfaceDC(std::make_shared<qx::gfx::Surface>(1, 1));
    for (auto _ : state) {
        HDC memory = CreateCompatibleDC(screen);
        HBITMAP bitmap = CreateCompatibleBitmap(screen, kWidth, kHeight);
        HGDIOBJ original = SelectObject(memory, bitmap);
        composer.Compose(records, SIZE{kWidth, kHeight}, memory);
        benchmark::DoNotOptimize(qx::gfx::SurfaceOfDC(memory)->Pixel(kWidth / 2, kHeight / 2));
        SelectObject(memory, original);
        DeleteObject(bitmap);
        DeleteDC(memory);
    }
    DeleteDC(screen);
    state.SetLabel(tiny ? "1x1 images" : "default skin");
    state.counters["tiles"] = TileCount(tiny);
    state.counters["redraws/s"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_LayeredRedraw)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// Only the tiling, one draw per tile, with the images already loaded: what the composer's one
// repeating draw per element replaces.
void BM_TileOnly(benchmark::State& state) {
    std::vector<GpBitmap*> images;
    for (const Element& e : Elements()) {
        GpBitmap* image = nullptr;
        GdipCreateBitmapFromFile(PathOf(e).c_str(), &image);
        images.push_back(image);
    }
    GpBitmap* target = nullptr;
    GdipCreateBitmapFromScan0(kWidth, kHeight, 0, PixelFormat32bppARGB, nullptr, &target);
    GpGraphics* graphics = nullptr;
    GdipGetImageGraphicsContext(target, &graphics);
    for (auto _ : state) {
        for (std::size_t i = 0; i < images.size(); ++i) Tile(graphics, images[i], Elements()[i].rect);
        benchmark::ClobberMemory();
    }
    GdipDeleteGraphics(graphics);
    GdipDisposeImage(target);
    for (GpBitmap* image : images) GdipDisposeImage(image);
    state.counters["draws/s"] =
        benchmark::Counter(static_cast<double>(state.iterations()) * TileCount(), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_TileOnly)->Unit(benchmark::kMillisecond);

// Only the loading: the 21 PNG files decoded and released.
void BM_LoadSkinImages(benchmark::State& state) {
    std::vector<std::u16string> paths;
    for (const Element& e : Elements()) paths.push_back(PathOf(e));
    for (auto _ : state) {
        for (const std::u16string& path : paths) {
            GpBitmap* image = nullptr;
            GdipCreateBitmapFromFile(path.c_str(), &image);
            GdipDisposeImage(image);
        }
    }
}
BENCHMARK(BM_LoadSkinImages)->Unit(benchmark::kMicrosecond);

// One tab title: measured in the available width, cut, drawn into a 160 x 26 bitmap.
void BM_TabTitle(benchmark::State& state) {
    GpFontFamily* family = nullptr;
    GdipGetGenericFontFamilySansSerif(&family);
    GpFont* font = nullptr;
    GdipCreateFont(family, 10, FontStyleRegular, UnitPoint, &font);
    GpSolidFill* black = nullptr;
    GdipCreateSolidFill(0xFF000000, &black);
    GpStringFormat* format = nullptr;
    GdipCreateStringFormat(0, 0, &format);
    GdipSetStringFormatAlign(format, StringAlignmentCenter);
    const std::u16string title = u"栎木网络互联测试版 - 百度一下，你就知道 - a rather long page title";
    for (auto _ : state) {
        GpBitmap* bitmap = nullptr;
        GdipCreateBitmapFromScan0(160, 26, 0, PixelFormat32bppARGB, nullptr, &bitmap);
        GpGraphics* graphics = nullptr;
        GdipGetImageGraphicsContext(bitmap, &graphics);
        REAL height = 0;
        GdipGetFontHeight(font, graphics, &height);
        const RectF layout{22, 8, 118, height};
        INT fitted = 0;
        GdipMeasureString(graphics, title.c_str(), -1, font, &layout, format, nullptr, &fitted, nullptr);
        const std::u16string shown = title.substr(0, static_cast<std::size_t>(fitted));
        const RectF point{22, 8, 0, 0};
        GdipDrawString(graphics, shown.c_str(), -1, font, &point, nullptr, black);
        GdipDeleteGraphics(graphics);
        GdipDisposeImage(bitmap);
    }
    GdipDeleteStringFormat(format);
    GdipDeleteBrush(black);
    GdipDeleteFont(font);
}
BENCHMARK(BM_TabTitle)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
