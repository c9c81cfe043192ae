#pragma once
// The processes running under a process, read from /proc: how tests find the web processes a
// program or an engine started.

#include <sys/types.h>

#include <string_view>
#include <vector>

namespace qx::e2e {

// The running descendants of root whose command name starts with prefix, lowest id first.
std::vector<pid_t> DescendantsNamed(pid_t root, std::string_view prefix);

// The web processes under root.
inline std::vector<pid_t> WebProcessesUnder(pid_t root) { return DescendantsNamed(root, "WebKitWebProces"); }

}  // namespace qx::e2e
