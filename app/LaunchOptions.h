#pragma once
// What the command line and the environment ask of the program.

#include <span>
#include <string>
#include <vector>

namespace qx::app {

struct LaunchOptions {
    bool headless = false;       // --headless, or QX_BACKEND=headless in the environment (set even
                                 // when something else on the command line is wrong)
    bool help = false;           // --help, -h: the usage is printed and nothing else happens
    bool version = false;        // --version: the versions are printed and nothing else happens
    std::string screenshotPath;  // --screenshot=FILE (headless only)
    std::string skinName;        // --skin=NAME: skin\NAME\ for this run, config.ini untouched
    std::vector<std::string> addresses;  // addresses or file paths to open, one tab each
    bool sharedWebProcess = false;       // --shared-web-process: all pages in one web process
    std::string error;           // not empty: the command line was not understood
};

// args are the arguments after the program name; backendVariable is the value of QX_BACKEND
// (null when unset).
LaunchOptions ParseLaunchOptions(std::span<const char* const> args, const char* backendVariable);

// The text --help prints: usage, options, and the files the program reads and writes.
std::string UsageText();

// The text --version prints, with the version of the web engine the program runs with.
std::string VersionText(const std::string& webEngineVersion);

// Tells the user in one line what was not understood; the exit code for it (2).
int ReportLaunchError(const LaunchOptions& options);

// --skin=NAME: the skin folder for this run, as config.ini would name it (config.ini unchanged).
void ApplySkinOption(const LaunchOptions& options);

}  // namespace qx::app
