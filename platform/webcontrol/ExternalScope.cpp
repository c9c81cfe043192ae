/*
 * Decides whether a document address lies under a scope. Both are percent-decoded to UTF-8 and
 * compared as a byte prefix. The remainder of the address is then rejected if it holds an embedded
 * NUL or a "." or ".." segment.
 */
#include "platform/webcontrol/ExternalScope.h"

#include "platform/base/Strings.h"

#include <string>

namespace qx::web {
namespace {

// Gives -1 for a character that is not a hex digit, which the caller uses to leave a malformed
// escape as it is.
int HexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Decodes in a single pass, so "%252e" becomes "%2e", not "."; a '%' without two hex digits is
// copied literally.
std::string Decoded(std::u16string_view text) {
    const std::string utf8 = WideToUtf8(text);
    std::string out;
    for (std::size_t i = 0; i < utf8.size(); ++i) {
        if (utf8[i] == '%' && i + 2 < utf8.size() && HexValue(utf8[i + 1]) >= 0 && HexValue(utf8[i + 2]) >= 0) {
            out += static_cast<char>(HexValue(utf8[i + 1]) * 16 + HexValue(utf8[i + 2]));
            i += 2;
        } else {
            out += utf8[i];
        }
    }
    return out;
}

// Splits on both '/' and '\\'. Running while start <= size also visits the empty segment after a
// trailing separator, so "a/.." yields "a" and "..".
bool HasDotSegment(std::string_view path) {
    std::size_t start = 0;
    while (start <= path.size()) {
        std::size_t end = path.find_first_of("/\\", start);
        if (end == std::string_view::npos) end = path.size();
        const std::string_view segment = path.substr(start, end - start);
        if (segment == "." || segment == "..") return true;
        // After the last segment, end + 1 passes size and the loop ends.
        start = end + 1;
    }
    return false;
}

}  // namespace

bool IsInExternalScope(std::u16string_view url, std::u16string_view scope) {
    const std::string decodedScope = Decoded(scope);
    // A scope names a folder; without its final separator it would also cover its namesakes
    // ("tools-other/").
    if (decodedScope.empty() || decodedScope.back() != '/') return false;
    const std::string decodedUrl = Decoded(url);
    // An escaped "%00" would otherwise hide text beyond it from code that stops at NUL.
    if (decodedUrl.find('\0') != std::string::npos) return false;
    // The comparison is on decoded bytes and is case-sensitive.
    if (!decodedUrl.starts_with(decodedScope)) return false;
    return !HasDotSegment(std::string_view(decodedUrl).substr(decodedScope.size()));
}

}  // namespace qx::web
