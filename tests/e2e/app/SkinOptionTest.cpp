// --skin=NAME on the real program: the window wears that skin for the run, and config.ini,
// which names the skin for every other run, is left as it was.

#include "tests/e2e/app/ProgramUnderTest.h"
#include "tests/e2e/gtk/XProbe.h"
#include "tests/e2e/support/WaitUntil.h"
#include "tests/e2e/support/XvfbDisplay.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>

namespace qx::e2e {
namespace {

// Where the window opens on Xvfb's 1280 x 1024 screen without a window manager.
constexpr POINT kWindow{96, 77};

std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

TEST(SkinOption, DarkSkinForOneRunLeavesConfigIniAlone) {
    XvfbDisplay xvfb;
    std::string error;
    if (!xvfb.Start(error)) GTEST_SKIP() << error;
    setenv("DISPLAY", xvfb.Name().c_str(), 1);
    XProbe probe;
    ASSERT_TRUE(probe.IsOpen());
    const std::string configIni = std::string(QX_PROGRAM_DIR) + "config.ini";
    const std::string config = ReadFile(configIni);

    ProgramUnderTest program;
    ASSERT_TRUE(program.Start(std::string(QX_PROGRAM_DIR) + "qxbrowser", xvfb.Name(), error, {"--skin=Dark"})) << error;
    // The dark skin's address bar at the left of the back button, and its tools column.
    const POINT addressBar{kWindow.x + 3, kWindow.y + 55};
    const POINT toolColumn{kWindow.x + 20, kWindow.y + 400};
    EXPECT_TRUE(WaitUntil([&] { return probe.ScreenPixel(addressBar) == 0x2B3038 && probe.ScreenPixel(toolColumn) == 0x252A31; }))
        << std::hex << probe.ScreenPixel(addressBar) << " " << probe.ScreenPixel(toolColumn);
    program.Stop();
    EXPECT_EQ(ReadFile(configIni), config);
}

}  // namespace
}  // namespace qx::e2e
