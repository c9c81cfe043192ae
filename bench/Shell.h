#pragma once
// Running a shell command from a benchmark (xdotool, sqlite3) and taking what it prints.

#include <cstdio>
#include <string>

namespace qx::bench {

inline std::string Run(const std::string& command) {
    std::string out;
    if (FILE* pipe = popen(command.c_str(), "r")) {
        char buffer[512];
        while (fgets(buffer, sizeof buffer, pipe)) out += buffer;
        pclose(pipe);
    }
    return out;
}

}  // namespace qx::bench
