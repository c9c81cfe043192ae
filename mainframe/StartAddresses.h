#pragma once
// The addresses the command line asks the first window to open, one tab each, in place of the
// home page. The program sets them before the window system runs; the main window takes them once.

#include <vector>

#include "platform/base/WinTypes.h"

void SetStartAddresses(std::vector<CString> addresses);
// The addresses set, leaving none behind.
std::vector<CString> TakeStartAddresses();
