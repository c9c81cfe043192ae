#pragma once
// Named marks on the way from exec to the first page, for finding where start-up time goes.
// With QX_TRACE=1 in the environment each mark prints "qx-trace <ms since exec> <boot clock ms>
// <name>" to standard error (the boot clock lets another process line marks up with its own
// events); without it a mark costs one test of a flag.

namespace qx {

// Prints the mark when tracing is on. name is plain text without line breaks.
void TraceMark(const char* name);

// True when QX_TRACE=1 is set.
bool TraceEnabled();

}  // namespace qx
