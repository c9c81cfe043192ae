#pragma once
// The desktop tools end-to-end tests drive the screen with (xdotool and the like).

#include <string>

namespace qx::e2e {

// Whether a program of that name is on the PATH (tests that need it skip without it).
bool HasTool(const char* name);

// Runs a command line (no shell) and waits for it; true when it exited with status 0.
bool RunTool(const std::string& command);

}  // namespace qx::e2e
