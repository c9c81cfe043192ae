/*
 * Reads the start page and the default engine from the settings database, trims the page and turns
 * the engine name into its number. Any failure along the way returns the empty record.
 */
#include "settings/StartPreferences.h"

#include "settings/SettingsTable.h"

#include <string>

namespace {

bool IsBlank(char16_t c) { return c == u' ' || c == u'\t' || c == u'\r' || c == u'\n'; }

// Only space, tab, CR and LF count as blanks; the view still points into the caller's text.
std::u16string_view Trimmed(std::u16string_view text) {
    while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
    while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
    return text;
}

std::u16string Lower(std::u16string_view text) {
    std::u16string lower(text);
    for (char16_t& c : lower) {
        if (c >= u'A' && c <= u'Z') c = static_cast<char16_t>(c - u'A' + u'a');
    }
    return lower;
}

}  // namespace

// Compares after trimming and lowering ASCII letters: " Baidu\n" becomes "baidu" and gives 2.
int SearchEngineFromSetting(std::u16string_view strValue) {
    const std::u16string name = Lower(Trimmed(strValue));
    if (name == u"google") return 1;
    if (name == u"baidu") return 2;
    return 0;
}

StartPreferences ReadStartPreferences() {
    StartPreferences prefs;
    try {
        const std::u16string strPath = SettingsDatabasePath();
        const std::u16string strStart = ReadSetting(strPath, u"startpage", kStartPreferencesBusyTimeoutMs);
        const std::u16string strEngine = ReadSetting(strPath, u"defaultengine", kStartPreferencesBusyTimeoutMs);
        prefs.strStartPage = Trimmed(strStart);
        prefs.nSearchEngine = SearchEngineFromSetting(strEngine);
    } catch (...) {
        return StartPreferences();
    }
    return prefs;
}
