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

// Time the tree's threads spent on a CPU so far (/proc/PID/schedstat), in ms, to the
// nanosecond. Tick-based user and system times charge a whole tick to a process that happens to
// run when the tick comes, which a timer firing every tick nearly always does; this does not.
double TreeRunMs(pid_t root);

// Proportional set size of the tree (/proc/PID/smaps_rollup), in MiB.
double TreePssMiB(pid_t root);

}  // namespace qx::bench
