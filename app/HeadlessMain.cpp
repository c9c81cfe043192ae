// The browser on a screen in memory, for runs without a desktop: `qxbrowser --headless` hands
// its command line over to this program.
#include <cstddef>
#include <span>

#include "app/LaunchOptions.h"
#include "app/QXBrowserApp.h"
#include "app/RunHeadless.h"

CQXBrowserApp theApp;

int main(int argc, char* argv[]) {
    const std::span<const char* const> args{const_cast<const char* const*>(argv) + 1,
                                            static_cast<std::size_t>(argc > 0 ? argc - 1 : 0)};
    const auto options = qx::app::ParseLaunchOptions(args, "headless");
    if (!options.error.empty()) return qx::app::ReportLaunchError(options);
    return qx::app::RunHeadless(options.screenshotPath);
}
