// The real program on a screen of its own, run the way users run it: a skin chosen for one run,
// and closing it while a download runs.

#include "tests/e2e/app/ProgramOnDisplayTest.h"
#include "tests/e2e/gtk/XProbe.h"
#include "tests/e2e/support/PageServer.h"
#include "tests/e2e/support/WaitUntil.h"
#include "tests/e2e/support/XvfbDisplay.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

namespace qx::e2e {
namespace {

namespace fs = std::filesystem;

// Where the window opens on Xvfb's 1280 x 1024 screen without a window manager.
constexpr POINT kWindow{96, 77};

std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

std::vector<std::string> FilesIn(const fs::path& folder) {
    std::vector<std::string> names;
    std::error_code ignored;
    for (const auto& entry : fs::directory_iterator(folder, ignored)) names.push_back(entry.path().filename().string());
    return names;
}

class ProgramRunTest : public ProgramOnDisplayTest {
protected:
    void Start(const std::vector<std::string>& arguments) {
        std::string error;
        ASSERT_TRUE(m_program.Start(std::string(QX_PROGRAM_DIR) + "qxbrowser", m_xvfb.Name(), error, arguments)) << error;
    }

};

TEST_F(ProgramRunTest, DarkSkinForOneRunLeavesConfigIniAlone) {
    const std::string configIni = std::string(QX_PROGRAM_DIR) + "config.ini";
    const std::string config = ReadFile(configIni);
    Start({"--skin=Dark"});
    // The dark skin's address bar at the left of the back button, and its tools column.
    const POINT addressBar{kWindow.x + 3, kWindow.y + 55};
    const POINT toolColumn{kWindow.x + 20, kWindow.y + 400};
    EXPECT_TRUE(WaitUntil([&] { return m_probe->ScreenPixel(addressBar) == 0x2B3038 && m_probe->ScreenPixel(toolColumn) == 0x252A31; }))
        << std::hex << m_probe->ScreenPixel(addressBar) << " " << m_probe->ScreenPixel(toolColumn);
    m_program.Stop();
    EXPECT_EQ(ReadFile(configIni), config);
}

TEST_F(ProgramRunTest, ClosingTheProgramDuringADownloadLeavesNoHalfFile) {
    PageServer server;
    ASSERT_TRUE(server.IsListening());
    server.AddStalledPage("/big.bin", std::string(1024 * 1024, 'x'), 64 * 1024, "application/octet-stream",
                          {"Content-Disposition: attachment; filename=\"big.bin\""});
    Start({server.Url("/big.bin")});
    const fs::path downloads = fs::path(m_program.Home()) / "Downloads";
    ASSERT_TRUE(WaitUntil([&] { return !FilesIn(downloads).empty(); })) << "the download did not start";
    for (const std::string& name : FilesIn(downloads)) {
        EXPECT_TRUE(name.starts_with("big.bin.part")) << name << ": only the partial file while it runs";
    }

    // The desktop's close request to the window with the taskbar entry.
    unsigned long background = 0;
    ASSERT_TRUE(WaitUntil([&] {
        for (unsigned long window : m_probe->ViewableTopLevels()) {
            const std::vector<std::string> states = m_probe->NetWmState(window);
            if (std::find(states.begin(), states.end(), "_NET_WM_STATE_SKIP_TASKBAR") == states.end()) background = window;
        }
        return background != 0;
    }));
    m_probe->SendDeleteWindow(background);
    ASSERT_TRUE(WaitUntil([&] { return !m_program.IsRunning(); }));
    EXPECT_EQ(m_program.ExitStatus(), 0);
    EXPECT_EQ(FilesIn(downloads), std::vector<std::string>{});
    server.ReleaseHeld();
}

}  // namespace
}  // namespace qx::e2e
