/*
 * Turns a suggested download name into one plain file-name part, makes it unique with numbered
 * suffixes, and names its partial file. SafeDownloadName caps the length so that a " (9999)" from
 * UniqueDownloadName and the ".part" from PartialDownloadName still fit in 255 bytes. Both naming
 * steps split names with ExtensionStart, so a ".tar.gz" ending stays whole.
 */
#include "platform/backend/gtk/web/DownloadNames.h"

namespace qx::web {
namespace {

constexpr std::size_t kMaxNameBytes = 255;
constexpr int kMaxNumber = 9999;
constexpr std::string_view kPartialSuffix = ".part";

// Where the extension starts: the last dot that is not the first character, or the dot before
// "tar" in "x.tar.gz".
std::size_t ExtensionStart(std::string_view name) {
    const std::size_t dot = name.rfind('.');
    if (dot == std::string_view::npos || dot == 0) return name.size();
    // dot >= 4 leaves room for ".tar" before the last dot. For "x.tar.gz", dot is 5 and before is
    // 1, so the result is 1. For ".tar.gz", before is 0 and is rejected, so the result is 4.
    const std::size_t before = dot >= 4 ? name.rfind('.', dot - 1) : std::string_view::npos;
    if (before != std::string_view::npos && before > 0 && name.substr(before, dot - before) == ".tar") return before;
    return dot;
}

// Cuts text to at most bytes without splitting a UTF-8 character.
std::string_view CutUtf8(std::string_view text, std::size_t bytes) {
    if (text.size() <= bytes) return text;
    std::size_t end = bytes;
    while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) --end;
    return text.substr(0, end);
}

}  // namespace

std::string SafeDownloadName(std::string_view suggested) {
    const std::size_t slash = suggested.find_last_of("/\\");
    if (slash != std::string_view::npos) suggested.remove_prefix(slash + 1);
    std::string name;
    for (const char c : suggested) {
        const auto u = static_cast<unsigned char>(c);
        name += (u < 0x20 || u == 0x7F) ? '_' : c;
    }
    const std::size_t first = name.find_first_not_of(". ");
    // A name made only of dots and spaces is erased whole and becomes "download".
    name.erase(0, first == std::string::npos ? name.size() : first);
    while (!name.empty() && (name.back() == ' ' || name.back() == '.')) name.pop_back();
    if (name.empty()) return "download";
    // Room for " (9999)" and the partial file's suffix.
    const std::size_t limit = kMaxNameBytes - kPartialSuffix.size() - 7;
    if (name.size() > limit) {
        const std::size_t ext = ExtensionStart(name);
        const std::string extension = name.substr(ext);
        // A 300-byte name ending ".tar.gz" keeps 236 stem bytes plus the 7-byte extension. An
        // extension of limit bytes or more leaves no stem and is itself cut to limit. CutUtf8 may
        // keep fewer bytes than asked.
        const std::size_t keep = extension.size() < limit ? limit - extension.size() : 0;
        name = std::string(CutUtf8(std::string_view(name).substr(0, ext), keep)) + std::string(CutUtf8(extension, limit - keep));
    }
    return name;
}

std::string UniqueDownloadName(const std::string& name, const std::function<bool(const std::string&)>& taken) {
    if (!taken(name)) return name;
    const std::size_t ext = ExtensionStart(name);
    const std::string stem = name.substr(0, ext);
    const std::string extension = name.substr(ext);
    // The first free number wins, so "a.tar.gz" tries "a (1).tar.gz", then "a (2).tar.gz", and so
    // on.
    for (int n = 1; n <= kMaxNumber; ++n) {
        std::string candidate = stem + " (" + std::to_string(n) + ")" + extension;
        if (!taken(candidate)) return candidate;
    }
    return {};
}

std::string PartialDownloadName(const std::string& name) { return name + std::string(kPartialSuffix); }

}  // namespace qx::web
