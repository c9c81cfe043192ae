#pragma once
// What the main window takes from the settings store at start-up: the start page and the search
// engine the settings page stored.
//
// The settings page stores the engine as "google" or "baidu" under "defaultengine"; the shipped
// database holds "baidu". Case and surrounding blanks are not significant when reading; any other
// value names no engine.

#include "platform/base/WinTypes.h"

#include <string_view>

struct StartPreferences {
    CString strStartPage;   // the stored "startpage" when it is a non-empty address, else empty
    int nSearchEngine = 0;  // 1 Google, 2 Baidu from the stored "defaultengine"; 0 none/unknown
};

// How long the read waits for another program's lock before it gives up.
constexpr int kStartPreferencesBusyTimeoutMs = 5;

// Never throws; a missing, locked or corrupt database gives the empty record at once
// (a short busy time-out, a few ms), without a message box, and never creates a file.
StartPreferences ReadStartPreferences();

// The engine number of a stored "defaultengine" value: 1 for "google", 2 for "baidu", else 0.
int SearchEngineFromSetting(std::u16string_view strValue);
