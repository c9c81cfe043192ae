/*
 * Scans every numeric entry under /proc once, reading each stat line for the process's command
 * name and parent id, then walks each matching process's parent chain upward to see whether root
 * lies above it. Names and parents are kept in maps keyed by id, so the result comes out in
 * ascending id order.
 */
#include "tests/e2e/support/ProcessTable.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>

namespace qx::e2e {

std::vector<pid_t> DescendantsNamed(pid_t root, std::string_view prefix) {
    std::map<pid_t, pid_t> parents;
    std::map<pid_t, std::string> names;
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator("/proc", error)) {
        const std::string pid = entry.path().filename();
        if (pid.find_first_not_of("0123456789") != std::string::npos) continue;
        std::ifstream stat(entry.path() / "stat");
        std::string line;
        std::getline(stat, line);
        // The name stands in parentheses and may itself hold spaces and parentheses.
        const std::size_t open = line.find('('), close = line.rfind(')');
        // The state letter sits two characters after the closing parenthesis and the parent id
        // starts at four, as in ") S 1234"; a line too short for that is skipped.
        if (open == std::string::npos || close == std::string::npos || close + 4 > line.size()) continue;
        // Ended processes not yet reaped (Z) and dead ones (X) run nothing.
        const char state = line[close + 2];
        if (state == 'Z' || state == 'X') continue;
        const auto id = static_cast<pid_t>(std::atoi(pid.c_str()));
        names[id] = line.substr(open + 1, close - open - 1);
        parents[id] = static_cast<pid_t>(std::atoi(line.c_str() + close + 4));
    }
    std::vector<pid_t> found;
    for (const auto& [pid, name] : names) {
        if (name.rfind(prefix, 0) != 0) continue;
        // The walk stops at id 1 or at a parent missing from the map, which operator[] reads as 0.
        for (pid_t up = parents[pid]; up > 1; up = parents[up]) {
            if (up == root) {
                found.push_back(pid);
                break;
            }
        }
    }
    return found;
}

}  // namespace qx::e2e
