// Closing the browser while a download runs: no half file is left, least of all under the
// file's own name.

#include "tests/e2e/app/ProgramUnderTest.h"
#include "tests/e2e/gtk/XProbe.h"
#include "tests/e2e/support/PageServer.h"
#include "tests/e2e/support/WaitUntil.h"
#include "tests/e2e/support/XvfbDisplay.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

namespace qx::e2e {
namespace {

namespace fs = std::filesystem;

// Errors are ignored, so a folder not yet made reads as empty, and the wait below polls until
// something appears in it.
std::vector<std::string> FilesIn(const fs::path& folder) {
    std::vector<std::string> names;
    std::error_code ignored;
    for (const auto& entry : fs::directory_iterator(folder, ignored)) names.push_back(entry.path().filename().string());
    return names;
}

TEST(DownloadOnClose, ClosingTheProgramLeavesNoHalfFile) {
    XvfbDisplay xvfb;
    std::string error;
    // Without an Xvfb display the test is skipped, not failed.
    if (!xvfb.Start(error)) GTEST_SKIP() << error;
    setenv("DISPLAY", xvfb.Name().c_str(), 1);
    XProbe probe;
    ASSERT_TRUE(probe.IsOpen());
    PageServer server;
    ASSERT_TRUE(server.IsListening());
    // A 1 MiB attachment that the server holds back until ReleaseHeld at the end, so the download
    // is still under way when the close request is sent.
    server.AddStalledPage("/big.bin", std::string(1024 * 1024, 'x'), 64 * 1024, "application/octet-stream",
                          {"Content-Disposition: attachment; filename=\"big.bin\""});

    ProgramUnderTest program;
    ASSERT_TRUE(program.Start(std::string(QX_PROGRAM_DIR) + "qxbrowser", xvfb.Name(), error, {server.Url("/big.bin")}))
        << error;
    const fs::path downloads = fs::path(program.Home()) / "Downloads";
    ASSERT_TRUE(WaitUntil([&] { return !FilesIn(downloads).empty(); })) << "the download did not start";
    for (const std::string& name : FilesIn(downloads)) {
        EXPECT_TRUE(name.starts_with("big.bin.part")) << name << ": only the partial file while it runs";
    }

    // The desktop's close request to the window with the taskbar entry.
    unsigned long background = 0;
    ASSERT_TRUE(WaitUntil([&] {
        for (unsigned long window : probe.ViewableTopLevels()) {
            const std::vector<std::string> states = probe.NetWmState(window);
            // The window without the skip-taskbar state is the one the desktop closes; the wait
            // retries until such a window is viewable.
            if (std::find(states.begin(), states.end(), "_NET_WM_STATE_SKIP_TASKBAR") == states.end()) background = window;
        }
        return background != 0;
    }));
    probe.SendDeleteWindow(background);
    ASSERT_TRUE(WaitUntil([&] { return !program.IsRunning(); }));
    EXPECT_EQ(program.ExitStatus(), 0);
    // An empty folder means the partial file was removed and nothing was written under big.bin.
    EXPECT_EQ(FilesIn(downloads), std::vector<std::string>{});
    // The held body is let go only after the program has ended.
    server.ReleaseHeld();
}

}  // namespace
}  // namespace qx::e2e
