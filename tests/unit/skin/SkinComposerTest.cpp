// The composer of the background window's image, on its own: skin records and a size in, pixels
// out, with the shared rectangle rule and the images that draw nothing.

#include <gtest/gtest.h>
#include <stdlib.h>

#include <cairo.h>

#include <array>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "platform/base/Strings.h"
#include "platform/gfx/DeviceContext.h"
#include "platform/gfx/Gdi.h"
#include "platform/gfx/Surface.h"
#include "skin/SkinComposer.h"

namespace {

constexpr std::uint32_t kRed = 0xFFFF0000;
constexpr std::uint32_t kGreen = 0xFF00FF00;
constexpr std::uint32_t kBlue = 0xFF0000FF;
constexpr std::uint32_t kGrey = 0xFF808080;

void SetColor(cairo_t* cr, std::uint32_t argb) {
    cairo_set_source_rgba(cr, ((argb >> 16) & 0xFF) / 255.0, ((argb >> 8) & 0xFF) / 255.0, (argb & 0xFF) / 255.0,
                          ((argb >> 24) & 0xFF) / 255.0);
}

class SkinComposerTest : public ::testing::Test {
protected:
    void SetUp() override {
        char pattern[] = "/tmp/qx-composer-XXXXXX";
        ASSERT_NE(::mkdtemp(pattern), nullptr);
        m_folder = std::string(pattern) + "/";
    }
    void TearDown() override { std::filesystem::remove_all(m_folder); }

    // An image of one colour whose first column is a second colour, to show where tiles start.
    void WriteImage(const std::string& name, int width, int height, std::uint32_t color,
                    std::uint32_t firstColumn) const {
        qx::gfx::Surface image(width, height);
        cairo_t* cr = cairo_create(image.cairo());
        SetColor(cr, color);
        cairo_paint(cr);
        SetColor(cr, firstColumn);
        cairo_rectangle(cr, 0, 0, 1, height);
        cairo_fill(cr);
        cairo_destroy(cr);
        image.WritePng(m_folder + name);
    }
    std::unique_ptr<CQXAreaLocationModel> Element(const std::string& value) const {
        auto element = std::make_unique<CQXAreaLocationModel>();
        element->ParseValue(qx::Utf8ToWide(m_folder + value));
        return element;
    }
    // The composed image of the elements at width x height, over transparent pixels.
    std::shared_ptr<qx::gfx::Surface> Compose(const std::vector<std::unique_ptr<CQXAreaLocationModel>>& elements,
                                              int width, int height) {
        auto surface = std::make_shared<qx::gfx::Surface>(width, height);
        HDC dc = qx::gfx::CreateSurfaceDC(surface);
        m_composer.Compose(elements, SIZE{width, height}, dc);
        DeleteDC(dc);
        return surface;
    }

    std::string m_folder;
    CSkinComposer m_composer;
};

TEST_F(SkinComposerTest, ElementsAreTiledAtNaturalSizeInOrderAndShareOneRectangle) {
    WriteImage("bar.png", 3, 2, kRed, kGrey);
    WriteImage("dot.png", 1, 1, kGreen, kGreen);
    WriteImage("box.png", 4, 4, kBlue, kBlue);
    std::ofstream(m_folder + "broken.png") << "not an image";
    std::vector<std::unique_ptr<CQXAreaLocationModel>> elements;
    elements.push_back(Element("bar.png,0,0,0-0,5,T"));        // (0, 0, W, 5): cut tiles at right and bottom
    elements.push_back(Element("dot.png,2,5,2-2,3,L"));        // (2, 5, W - 2, 8): one-pixel tiles
    elements.push_back(Element("box.png,3,0,2,2,X"));          // no rule: over the rectangle before it
    elements.push_back(Element("missing.png,0,0,0-0,0-0,T"));  // a file that is not there
    elements.push_back(Element("broken.png,0,0,0-0,0-0,T"));   // a file that is no image
    elements.push_back(nullptr);
    elements.push_back(Element("box.png,3,2,2,2,B"));          // (3, H - 2, 5, H)
    const auto image = Compose(elements, 10, 10);

    struct Point {
        const char* what;
        int x, y;
        std::uint32_t color;
    };
    constexpr std::array<Point, 10> kPoints = {{
        {"first tile's first column", 0, 0, kGrey},
        {"first tile", 1, 1, kRed},
        {"second tile starts", 3, 4, kGrey},
        {"last tile, cut at the right", 9, 0, kGrey},
        {"below the bar's cut bottom row", 1, 5, 0},
        {"left of the dots", 1, 6, 0},
        {"the rule-less box over the dots' rectangle", 2, 5, kBlue},
        {"... to its right edge", 7, 7, kBlue},
        {"right of it", 8, 6, 0},
        {"the bottom-anchored box", 3, 8, kBlue},
    }};
    for (const Point& p : kPoints) EXPECT_EQ(image->Pixel(p.x, p.y), p.color) << p.what;
}

TEST_F(SkinComposerTest, AnImageChangedOnDiskShowsAtTheNextComposition) {
    WriteImage("bar.png", 2, 2, kRed, kRed);
    std::vector<std::unique_ptr<CQXAreaLocationModel>> elements;
    elements.push_back(Element("bar.png,0,0,0-0,0-0,T"));
    EXPECT_EQ(Compose(elements, 4, 4)->Pixel(3, 3), kRed);
    // The same size, written straight away: only a fresh read tells the versions apart.
    WriteImage("bar.png", 2, 2, kBlue, kBlue);
    EXPECT_EQ(Compose(elements, 4, 4)->Pixel(3, 3), kBlue);
    std::filesystem::remove(m_folder + "bar.png");
    EXPECT_EQ(Compose(elements, 4, 4)->Pixel(3, 3), 0u);
}

}  // namespace
