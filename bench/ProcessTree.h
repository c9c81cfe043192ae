#pragma once
// What a program costs while it runs, counted over its whole process tree (the program and every
// process under it: network and web processes, sandbox helpers).

#include <sys/types.h>

#include <vector>

namespace qx::bench {

// Every process under root, root included.
std::vector<pid_t> ProcessTree(pid_t root);

// CPU time (user + system, /proc/PID/stat) of the tree so far, in ms; clock-tick resolution.
double TreeCpuMs(pid_t root);

// Proportional set size of the tree (/proc/PID/smaps_rollup), in MiB.
double TreePssMiB(pid_t root);

}  // namespace qx::bench
