/*
 * Turns the program's arguments and the QX_BACKEND value into a LaunchOptions record, and supplies
 * the texts and the exit code for --help, --version and a wrong command line. ParseLaunchOptions
 * checks the backend value first, then walks the arguments once, keeping only the first error it
 * meets. ApplySkinOption turns a parsed skin name into a skin folder for the current run only.
 */
#include "app/LaunchOptions.h"

#include "platform/base/Paths.h"
#include "platform/base/Strings.h"
#include "skin/ConfigFile.h"

#include <cstdio>
#include <string_view>

namespace qx::app {
namespace {

// A skin is named, not given as a path: it always lies under the program's skin folder.
bool IsSkinName(std::string_view name) {
    // Rejects empty, ".", ".." and any name holding a slash or backslash, so a value like "../x"
    // or "a/b" cannot lead the skin folder out of skin/.
    return !name.empty() && name != "." && name != ".." && name.find_first_of("/\\") == std::string_view::npos;
}

}  // namespace

LaunchOptions ParseLaunchOptions(std::span<const char* const> args, const char* backendVariable) {
    LaunchOptions options;
    // A null QX_BACKEND reads as empty and, like "gtk", leaves headless false; any other value,
    // e.g. "qt", returns at once with no argument read.
    const std::string_view backend = backendVariable ? backendVariable : "";
    if (backend == "headless") {
        options.headless = true;
    } else if (!backend.empty() && backend != "gtk") {
        options.error = "unknown backend in QX_BACKEND: " + std::string(backend);
        return options;
    }
    constexpr std::string_view kScreenshot = "--screenshot=";
    constexpr std::string_view kSkin = "--skin=";
    // Only the first error is kept: with "--foo --bar" the message names '--foo'.
    const auto fail = [&options](std::string text) {
        if (options.error.empty()) options.error = std::move(text);
    };
    for (const char* arg : args) {
        // A null argument reads as empty and so ends in the unknown-option error.
        const std::string_view text = arg ? arg : "";
        if (text == "--headless") {
            options.headless = true;
        } else if (text == "--help" || text == "-h") {
            options.help = true;
        } else if (text == "--version") {
            options.version = true;
        } else if (text == "--shared-web-process") {
            options.sharedWebProcess = true;
        } else if (text.starts_with(kScreenshot) && text.size() > kScreenshot.size()) {
            options.screenshotPath = text.substr(kScreenshot.size());
        } else if (text.starts_with(kSkin)) {
            // The name is stored even when rejected, and parsing goes on to the remaining
            // arguments.
            options.skinName = text.substr(kSkin.size());
            if (!IsSkinName(options.skinName)) fail("--skin needs the name of a folder under skin/, not a path");
        } else if (!text.empty() && !text.starts_with('-')) {
            options.addresses.emplace_back(text);
        } else {
            fail("unknown option '" + std::string(text) + "'");
        }
    }
    // Checked after the loop, so --screenshot may come before --headless, and QX_BACKEND=headless
    // also satisfies it.
    if (options.error.empty() && !options.screenshotPath.empty() && !options.headless) {
        options.error = "--screenshot needs --headless";
    }
    return options;
}

std::string UsageText() {
    return "Usage: qxbrowser [OPTION...] [ADDRESS...]\n"
           "A skinned, tabbed web browser. Each ADDRESS (a web address or a file) opens in a tab of its own.\n"
           "\n"
           "Options:\n"
           "  --skin=NAME        use the skin in skin/NAME/ for this run; config.ini is left as it is\n"
           "  --headless         run on a screen in memory instead of the desktop (also QX_BACKEND=headless)\n"
           "  --screenshot=FILE  with --headless: write the screen to FILE (PNG) once started, then end\n"
           "  --shared-web-process  let all tabs share one web process (less memory, one crash takes all tabs)\n"
           "  --version          print the version of the browser and of WebKitGTK, then end\n"
           "  -h, --help         print this help, then end\n"
           "\n"
           "Files (PROGRAM is the folder of the program file, e.g. /usr/local/lib/qxbrowser/):\n"
           "  PROGRAM/config.ini                 names the skin folder ([skin] path=skin\\Default\\)\n"
           "  PROGRAM/skin/NAME/                 the skins: skin.ini and its images\n"
           "  PROGRAM/config/data/config.qxdata  the settings database (start page, search engine)\n"
           "  PROGRAM/config/tools/              the local settings pages\n"
           "  $XDG_CONFIG_HOME/qxbrowser/        (default ~/.config/qxbrowser/) your own config.ini and\n"
           "                                     config/data/config.qxdata when PROGRAM cannot be written;\n"
           "                                     made from the shipped files on the first change\n"
           "  $XDG_DATA_HOME/qxbrowser/          (default ~/.local/share/qxbrowser/) cookies, logins,\n"
           "                                     local storage of web sites\n"
           "  $XDG_CACHE_HOME/qxbrowser/         (default ~/.cache/qxbrowser/) the web cache\n"
           "  your download folder               (xdg-user-dir DOWNLOAD, else ~/Downloads) downloaded files\n"
           "\n"
           "Exit status: 0 when the browser ended normally, 1 when it could not start, 2 for a wrong command line.\n";
}

std::string VersionText(const std::string& webEngineVersion) {
    // QX_VERSION is joined to the literals at compile time; only the engine version is appended at
    // run time.
    return "qxbrowser " QX_VERSION " (WebKitGTK " + webEngineVersion + ")\n";
}

int ReportLaunchError(const LaunchOptions& options) {
    // The 2 returned matches the exit status the usage text gives for a wrong command line.
    std::fprintf(stderr, "qxbrowser: %s (try 'qxbrowser --help')\n", options.error.c_str());
    return 2;
}

void ApplySkinOption(const LaunchOptions& options) {
    // Without --skin the skin folder from config.ini stays in force.
    if (options.skinName.empty()) return;
    // The folder is written with backslashes and a trailing one, as config.ini names skin folders,
    // and the UTF-8 name is widened first.
    CConfigFile::GetInstance().UseSkinForThisRun(qx::GetProgramFolder() + u"skin\\" + qx::Utf8ToWide(options.skinName) +
                                                 u"\\");
}

}  // namespace qx::app
