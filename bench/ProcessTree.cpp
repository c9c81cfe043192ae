/*
 * Totals what a process tree costs by reading Linux /proc: ProcessTree scans every process's
 * parent and gathers the root's descendants, and each total scans again and sums one per-process
 * figure. A process that ends between the scan and the read leaves an empty or missing file and
 * adds nothing.
 */
#include "bench/ProcessTree.h"

#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>

namespace qx::bench {

std::vector<pid_t> ProcessTree(pid_t root) {
    std::map<pid_t, pid_t> parents;
    for (const auto& entry : std::filesystem::directory_iterator("/proc")) {
        const std::string name = entry.path().filename();
        if (name.empty() || !std::all_of(name.begin(), name.end(), ::isdigit)) continue;
        std::ifstream stat(entry.path() / "stat");
        std::string line;
        std::getline(stat, line);
        // The name in parentheses may hold spaces or ')', so parsing starts after the last ')',
        // skipping it and the space that follows, which leaves the state first and the parent pid
        // second.
        const std::size_t end = line.rfind(')');
        if (end == std::string::npos) continue;
        std::istringstream fields(line.substr(end + 2));
        char state;
        pid_t parent = 0;
        fields >> state >> parent;
        parents[std::stoi(name)] = parent;
    }
    std::vector<pid_t> tree{root};
    // The vector grows while it is walked, so each appended child is searched for its own children
    // in turn; root stays first even if it no longer exists.
    for (std::size_t i = 0; i < tree.size(); ++i)
        for (const auto& [pid, parent] : parents)
            if (parent == tree[i]) tree.push_back(pid);
    return tree;
}

double TreeCpuMs(pid_t root) {
    const double tick = 1000.0 / static_cast<double>(sysconf(_SC_CLK_TCK));
    double total = 0;
    for (pid_t pid : ProcessTree(root)) {
        std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
        std::string line;
        std::getline(stat, line);
        const std::size_t end = line.rfind(')');
        if (end == std::string::npos) continue;
        std::istringstream fields(line.substr(end + 2));
        std::string field;
        double utime = 0, stime = 0;
        // Counting from 3 (the state, just after the name), fields 14 and 15 are the user and
        // system ticks; at 100 ticks per second each tick is 10 ms.
        for (int i = 3; i <= 15 && fields >> field; ++i) {
            if (i == 14) utime = std::atof(field.c_str());
            if (i == 15) stime = std::atof(field.c_str());
        }
        total += (utime + stime) * tick;
    }
    return total;
}

double TreeRunMs(pid_t root) {
    double total = 0;
    for (pid_t pid : ProcessTree(root)) {
        std::ifstream schedstat("/proc/" + std::to_string(pid) + "/schedstat");
        double nanoseconds = 0;
        if (schedstat >> nanoseconds) total += nanoseconds / 1e6;
    }
    return total;
}

double TreePssMiB(pid_t root) {
    double kib = 0;
    for (pid_t pid : ProcessTree(root)) {
        std::ifstream rollup("/proc/" + std::to_string(pid) + "/smaps_rollup");
        std::string key;
        double value = 0;
        std::string unit;
        while (rollup >> key) {
            if (key == "Pss:") {
                rollup >> value >> unit;
                kib += value;
                break;
            }
            // Skips the rest of any line not keyed Pss:; the value is in kB, hence the division by
            // 1024 at the end.
            rollup.ignore(1 << 20, '\n');
        }
    }
    return kib / 1024.0;
}

}  // namespace qx::bench
