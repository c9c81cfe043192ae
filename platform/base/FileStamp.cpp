#include "platform/base/FileStamp.h"

#include <sys/stat.h>

#include <algorithm>

namespace qx {

namespace {

// File systems keep modification times to a clock tick, and network ones to a second or two.
constexpr time_t kSettleSeconds = 2;

}  // namespace

bool FileStamp::operator==(const FileStamp& other) const {
    return device == other.device && inode == other.inode && size == other.size &&
           modified.tv_sec == other.modified.tv_sec && modified.tv_nsec == other.modified.tv_nsec &&
           changed.tv_sec == other.changed.tv_sec && changed.tv_nsec == other.changed.tv_nsec;
}

FileStamp FileStamp::Of(const std::string& path) {
    struct stat info {};
    if (::stat(path.c_str(), &info) != 0) return {};
    return {info.st_dev, info.st_ino, info.st_size, info.st_mtim, info.st_ctim};
}

bool FileStamp::IsRecent() const {
    timespec now{};
    ::clock_gettime(CLOCK_REALTIME, &now);
    // A time in the future (a clock set back) counts as recent too.
    return now.tv_sec - std::max(modified.tv_sec, changed.tv_sec) <= kSettleSeconds;
}

}  // namespace qx
