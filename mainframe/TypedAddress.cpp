/*
 * Decides whether address-box text is an address. It trims blanks at both ends, accepts empty text
 * and paths, rejects any text with an inner blank, then accepts a dot, colon or slash, or
 * "localhost" in any letter case.
 */
#include "mainframe/TypedAddress.h"

namespace {

// The ideographic space U+3000 counts as a blank, so full-width spaces around typed text are
// trimmed too.
bool IsBlank(char16_t c) { return c == u' ' || c == u'\t' || c == u'\r' || c == u'\n' || c == u'\u3000'; }

std::u16string_view Trimmed(std::u16string_view text) {
    while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
    while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
    return text;
}

bool IsLocalhost(std::u16string_view text) {
    static constexpr std::u16string_view kLocalhost = u"localhost";
    if (text.size() != kLocalhost.size()) return false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // Only the ASCII letters A to Z are folded to lower case, so "LocalHost" matches and no
        // other character changes.
        const char16_t c = text[i] >= u'A' && text[i] <= u'Z' ? static_cast<char16_t>(text[i] - u'A' + u'a') : text[i];
        if (c != kLocalhost[i]) return false;
    }
    return true;
}

}  // namespace

bool IsTypedAddress(std::u16string_view text) {
    const std::u16string_view typed = Trimmed(text);
    if (typed.empty()) return true;
    // A path may hold blanks; it starts where the file system does.
    if (typed.front() == u'/' || typed.starts_with(u"~/")) return true;
    for (char16_t c : typed) {
        if (IsBlank(c)) return false;
    }
    if (typed.find_first_of(u".:/") != std::u16string_view::npos) return true;
    return IsLocalhost(typed);
}
