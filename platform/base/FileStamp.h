#pragma once
// What tells one version of a file from another without reading it: its identity, size and
// modification and status-change times (the latter moves with permissions and any touch). Caches of parsed or decoded files keep one beside what they hold.

#include <sys/types.h>

#include <ctime>
#include <string>

namespace qx {

struct FileStamp {
    dev_t device = 0;
    ino_t inode = 0;
    off_t size = 0;
    timespec modified{};
    timespec changed{};

    bool operator==(const FileStamp& other) const;

    // The stamp of the file at path (a file-system path; links are followed); all zero for a
    // file that is not there or cannot be looked at.
    static FileStamp Of(const std::string& path);

    // True when the file was modified so shortly before now that a change within the same
    // tick of the file system's clock could keep the same stamp: what was read then may
    // already be out of date, and only a fresh read is sure.
    bool IsRecent() const;
};

}  // namespace qx
