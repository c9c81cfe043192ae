// Profile (INI) files as read and as rewritten one key at a time: any bytes parse, every
// lookup answers, and a key set is found again with its value in the rewritten bytes.

#include "platform/base/ProfileDocument.h"
#include "tests/fuzz/FuzzInput.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    qx::fuzz::FuzzInput input(data, size);
    const std::u16string section = input.TextField();
    const std::u16string key = input.TextField();
    const std::u16string value = input.TextField();
    const bool remove = input.Byte() & 1;
    qx::ProfileDocument document{std::string(input.Rest())};
    document.Find(section, key);
    document.Find(u"IMG", u"BG_IMAGE");
    if (remove) {
        document.RemoveKey(section, key);
        if (qx::ProfileDocument(document.Bytes()).Find(section, key) != document.Find(section, key)) std::abort();
        document.RemoveSection(section);
        return 0;
    }
    if (!document.SetValue(section, key, value)) return 0;
    // What was written reads back, unless the value's own blanks or quotes are what reading drops.
    const std::optional<std::u16string> found = qx::ProfileDocument(document.Bytes()).Find(section, key);
    if (!found) std::abort();
    const bool plain = value.empty() || (value.front() != u' ' && value.front() != u'\t' && value.back() != u' ' &&
                                         value.back() != u'\t' && value.front() != u'"' && value.front() != u'\'');
    if (plain && *found != value) std::abort();
    return 0;
}
