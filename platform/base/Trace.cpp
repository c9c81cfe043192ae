#include "platform/base/Trace.h"

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <fstream>
#include <sstream>
#include <string>

namespace qx {
namespace {

double BootClockMs() {
    timespec now{};
    ::clock_gettime(CLOCK_BOOTTIME, &now);
    return static_cast<double>(now.tv_sec) * 1000.0 + static_cast<double>(now.tv_nsec) / 1e6;
}

// When the process was started, on the boot clock: /proc/self/stat's start time is in clock
// ticks (10 ms on most systems), so marks share one offset of up to a tick but their distances
// are exact.
double ExecMs() {
    std::ifstream in("/proc/self/stat");
    std::string line;
    std::getline(in, line);
    // The command name may hold blanks and parentheses: the fields start after the last ')'.
    const std::size_t end = line.rfind(')');
    if (end == std::string::npos) return BootClockMs();
    std::istringstream fields(line.substr(end + 2));
    std::string field;
    // Field 22 of the line is the 20th after the name.
    for (int i = 0; i < 20 && fields >> field;) ++i;
    const long ticks = ::sysconf(_SC_CLK_TCK);
    if (!fields || ticks <= 0) return BootClockMs();
    return std::strtod(field.c_str(), nullptr) * 1000.0 / static_cast<double>(ticks);
}

}  // namespace

bool TraceEnabled() {
    static const bool s_enabled = [] {
        const char* setting = std::getenv("QX_TRACE");
        return setting && std::strcmp(setting, "1") == 0;
    }();
    return s_enabled;
}

void TraceMark(const char* name) {
    if (!TraceEnabled()) return;
    static const double s_exec = ExecMs();
    const double now = BootClockMs();
    std::fprintf(stderr, "qx-trace %.1f %.3f %s\n", now - s_exec, now, name);
}

}  // namespace qx
