// The program: one application object, the desktop's backend, and the application run on it.
// It knows backends only through Backend.h and the GTK backend's factories; a run on a screen in
// memory (--headless) is the separate program qxbrowser-headless beside it.
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <span>
#include <unistd.h>

#include "app/LaunchOptions.h"
#include "app/QXBrowserApp.h"
#include "app/RunApplication.h"
#include "mainframe/StartAddresses.h"
#include "platform/base/Paths.h"
#include "platform/base/Strings.h"
#include "platform/base/Trace.h"
#include "platform/backend/gtk/CreateGtkBackend.h"
#include "platform/backend/gtk/GtkWebEngines.h"

CQXBrowserApp theApp;

namespace {

std::span<const char* const> Arguments(int argc, char** argv) {
    return {const_cast<const char* const*>(argv) + 1, static_cast<std::size_t>(argc > 0 ? argc - 1 : 0)};
}

// Hands the run over to the headless program with the same command line; returns only when it
// cannot be started.
int RunHeadlessProgram(char** argv) {
    const std::string program = qx::WideToUtf8(qx::GetProgramFolder()) + "qxbrowser-headless";
    execv(program.c_str(), argv);
    std::fprintf(stderr, "qxbrowser: cannot start %s: %s\n", program.c_str(), std::strerror(errno));
    return 1;
}

}  // namespace

int main(int argc, char* argv[]) {
    qx::TraceMark("main");
    const char* backendVariable = std::getenv("QX_BACKEND");
    auto options = qx::app::ParseLaunchOptions(Arguments(argc, argv), backendVariable);
    // Answered before any display is opened, so they work anywhere.
    if (options.help) {
        std::fputs(qx::app::UsageText().c_str(), stdout);
        return 0;
    }
    if (options.version) {
        std::fputs(qx::app::VersionText(qx::backend::gtk::WebKitVersionText()).c_str(), stdout);
        return 0;
    }
    if (options.headless) return options.error.empty() ? RunHeadlessProgram(argv) : qx::app::ReportLaunchError(options);
    // GTK takes its own options (--display ...) out of the command line before ours are read.
    const std::unique_ptr<qx::backend::Backend> backend = qx::backend::CreateGtkBackend(argc, argv);
    options = qx::app::ParseLaunchOptions(Arguments(argc, argv), backendVariable);
    if (!options.error.empty()) return qx::app::ReportLaunchError(options);
    if (!backend) {
        std::fprintf(stderr, "qxbrowser: cannot open the display; --headless runs on a screen in memory\n");
        return 1;
    }
    qx::TraceMark("display open");
    qx::backend::gtk::GtkWebEngines::PrepareWebProcess(options.sharedWebProcess);
    std::vector<CString> addresses;
    for (const std::string& address : options.addresses) addresses.push_back(qx::Utf8ToWide(address));
    SetStartAddresses(std::move(addresses));
    qx::app::ApplySkinOption(options);
    qx::backend::Backend& desktop = *backend;
    return qx::app::RunApplication(desktop, [&desktop] { return qx::backend::gtk::InstallWebEngines(desktop); });
}
