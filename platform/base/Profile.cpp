#include "platform/base/Profile.h"

#include <algorithm>
#include <memory>
#include <mutex>
#include <optional>
#include <unordered_map>

#include "platform/base/FileStamp.h"
#include "platform/base/Paths.h"
#include "platform/base/ProfileDocument.h"
#include "platform/base/WholeFile.h"

namespace {

// Profile files are a few kilobytes; anything far larger is not one of ours and is not loaded.
constexpr std::size_t kMaxProfileFileSize = 16 * 1024 * 1024;

// Parsed files by path, each kept until its stamp on disk changes, so the many reads of one
// file at start-up parse it once while an edit made while the program runs shows at the next
// read. A file modified too recently for its stamp to be trusted is read afresh every time.
class DocumentCache {
public:
    // The document of the file at path, or null for a file that reads as missing.
    std::shared_ptr<const qx::ProfileDocument> Get(const std::string& path) {
        const qx::FileStamp stamp = qx::FileStamp::Of(path);
        std::lock_guard lock(m_mutex);
        auto it = m_entries.find(path);
        if (it != m_entries.end() && it->second.stamp == stamp && !stamp.IsRecent()) return it->second.document;

        std::shared_ptr<const qx::ProfileDocument> document;
        std::string bytes;
        if (qx::ReadWholeFile(path, kMaxProfileFileSize, bytes) == qx::WholeFileStatus::Read) {
            document = std::make_shared<const qx::ProfileDocument>(std::move(bytes));
        }
        if (m_entries.size() >= kMaxFiles) m_entries.clear();
        m_entries[path] = Entry{stamp, document};
        return document;
    }

    void Forget(const std::string& path) {
        std::lock_guard lock(m_mutex);
        m_entries.erase(path);
    }

private:
    // The program reads a handful of profile files; the bound only keeps a stray caller's
    // thousands of paths from growing the cache without end.
    static constexpr std::size_t kMaxFiles = 64;
    struct Entry {
        qx::FileStamp stamp;
        std::shared_ptr<const qx::ProfileDocument> document;
    };
    std::mutex m_mutex;
    std::unordered_map<std::string, Entry> m_entries;
};

DocumentCache& Documents() {
    static DocumentCache s_cache;
    return s_cache;
}

std::optional<std::u16string> ReadValue(LPCWSTR section, LPCWSTR key, LPCWSTR file) {
    if (!section || !key || !file) return std::nullopt;
    const auto document = Documents().Get(qx::ToFileSystemPath(file));
    if (!document) return std::nullopt;
    return document->Find(section, key);
}

}  // namespace

DWORD GetPrivateProfileStringW(LPCWSTR section, LPCWSTR key, LPCWSTR defaultValue, LPWSTR buffer, DWORD size,
                               LPCWSTR file) {
    if (!buffer || size == 0) return 0;
    const std::u16string text = ReadValue(section, key, file).value_or(defaultValue ? defaultValue : u"");
    std::size_t count = std::min<std::size_t>(text.size(), size - 1);
    // A cut between the halves of a surrogate pair would leave half a character.
    if (count < text.size() && count > 0 && text[count - 1] >= 0xD800 && text[count - 1] <= 0xDBFF) --count;
    std::copy_n(text.begin(), count, buffer);
    buffer[count] = u'\0';
    return static_cast<DWORD>(count);
}

BOOL WritePrivateProfileStringW(LPCWSTR section, LPCWSTR key, LPCWSTR value, LPCWSTR file) {
    if (!section || !file) return FALSE;
    const std::string path = qx::ToFileSystemPath(file);
    std::string bytes;
    const qx::WholeFileStatus status = qx::ReadWholeFile(path, kMaxProfileFileSize, bytes);
    if (status == qx::WholeFileStatus::Failed) return FALSE;
    const std::string original = bytes;

    qx::ProfileDocument document(std::move(bytes));
    if (!key) {
        document.RemoveSection(section);
    } else if (!value) {
        document.RemoveKey(section, key);
    } else if (!document.SetValue(section, key, value)) {
        return FALSE;
    }
    // Nothing to change: leave the file (or its absence) alone.
    if (document.Bytes() == original) return TRUE;
    Documents().Forget(path);
    return qx::ReplaceWholeFile(path, document.Bytes()) ? TRUE : FALSE;
}
