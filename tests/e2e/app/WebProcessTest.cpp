// How many web processes the pages of the real program run in: one each, or one for all of
// them with --shared-web-process, counted under the program's process once every page loaded.

#include "tests/e2e/app/ProgramUnderTest.h"
#include "tests/e2e/support/PageServer.h"
#include "tests/e2e/support/ProcessTable.h"
#include "tests/e2e/support/WaitUntil.h"
#include "tests/e2e/support/XvfbDisplay.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace qx::e2e {
namespace {

struct ProcessCase {
    const char* name;
    bool shared;
};

class WebProcessTest : public ::testing::TestWithParam<ProcessCase> {};

TEST_P(WebProcessTest, PagesRunInAProcessEachOrAllInOneWhenAskedTo) {
    XvfbDisplay xvfb;
    std::string error;
    if (!xvfb.Start(error)) GTEST_SKIP() << error;
    PageServer server;
    ASSERT_TRUE(server.IsListening());
    server.AddPage("/", "<html><body>page<script>addEventListener('load', () => fetch('/done'));</script></body></html>");
    server.AddPage("/done", "done", "text/plain");

    constexpr int kTabs = 3;
    std::vector<std::string> args;
    if (GetParam().shared) args.push_back("--shared-web-process");
    for (int i = 0; i < kTabs; ++i) args.push_back(server.Url("/?tab=" + std::to_string(i)));
    ProgramUnderTest program;
    ASSERT_TRUE(program.Start(std::string(QX_PROGRAM_DIR) + "qxbrowser", xvfb.Name(), error, args)) << error;
    ASSERT_TRUE(WaitUntil([&] { return server.Hits("/done") >= kTabs; }, std::chrono::seconds(60)))
        << server.Hits("/done") << " of " << kTabs << " pages loaded";
    const pid_t pid = program.Pid();
    if (GetParam().shared) {
        // A process WebKit is replacing may linger a moment; what counts is where it settles.
        EXPECT_TRUE(WaitUntil([&] { return WebProcessesUnder(pid).size() == 1u; }, std::chrono::seconds(10)))
            << WebProcessesUnder(pid).size() << " web processes";
    } else {
        EXPECT_GE(WebProcessesUnder(pid).size(), static_cast<std::size_t>(kTabs));
    }
    EXPECT_TRUE(program.IsRunning());
}

INSTANTIATE_TEST_SUITE_P(Models, WebProcessTest,
                         ::testing::Values(ProcessCase{"OneEach", false}, ProcessCase{"Shared", true}),
                         [](const auto& test) { return std::string(test.param.name); });

}  // namespace
}  // namespace qx::e2e
