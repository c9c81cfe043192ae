#include "platform/base/UserFiles.h"

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <system_error>

#include "platform/base/Paths.h"
#include "platform/base/Strings.h"

namespace qx {
namespace {

std::function<bool(std::u16string_view)>& WritableOverride() {
    static std::function<bool(std::u16string_view)> check;
    return check;
}

// Another process of the same user may be making the copy at the same moment: the copy is
// written beside the target and linked into place, so a half copy is never seen and a copy
// already there is never replaced.
void CopyShippedFile(const std::filesystem::path& from, const std::filesystem::path& to) {
    std::error_code error;
    std::filesystem::create_directories(to.parent_path(), error);
    if (error || !std::filesystem::exists(from, error)) return;
    const std::filesystem::path temporary = to.string() + ".copy-" + std::to_string(getpid());
    if (!std::filesystem::copy_file(from, temporary, std::filesystem::copy_options::overwrite_existing, error)) return;
    // An installed file may be read-only to everyone; the user's copy must be the user's to write.
    std::filesystem::permissions(temporary, std::filesystem::perms::owner_read | std::filesystem::perms::owner_write,
                                 std::filesystem::perm_options::add, error);
    if (::link(temporary.c_str(), to.c_str()) != 0 && !std::filesystem::exists(to)) {
        std::filesystem::rename(temporary, to, error);
        return;
    }
    std::filesystem::remove(temporary, error);
}

bool FileExists(const std::u16string& path) { return ::access(ToFileSystemPath(path).c_str(), F_OK) == 0; }

}  // namespace

FilePlace ChooseFilePlace(bool bProgramFolderWritable, bool bUserCopyExists, bool bForWriting) {
    if (bProgramFolderWritable) return FilePlace::ProgramFolder;
    if (bForWriting || bUserCopyExists) return FilePlace::UserFolder;
    return FilePlace::ProgramFolder;
}

std::u16string GetUserConfigFolder() {
    // A relative XDG_CONFIG_HOME is invalid and ignored, as the XDG base directory rules say.
    const char* config = std::getenv("XDG_CONFIG_HOME");
    std::string folder;
    if (config && config[0] == '/') {
        folder = config;
    } else {
        const char* home = std::getenv("HOME");
        folder = std::string(home && *home ? home : "/tmp") + "/.config";
    }
    if (folder.back() != '/') folder += '/';
    return Utf8ToWide(folder + "qxbrowser/");
}

std::u16string ShippedFilePath(std::u16string_view relative) { return GetProgramFolder() + std::u16string(relative); }

std::u16string UserFilePath(std::u16string_view relative) { return GetUserConfigFolder() + std::u16string(relative); }

bool CanWriteInProgramFolder(std::u16string_view relative) {
    if (WritableOverride()) return WritableOverride()(relative);
    const std::filesystem::path file = ToFileSystemPath(ShippedFilePath(relative));
    if (::access(file.parent_path().c_str(), W_OK) != 0) return false;
    return ::access(file.c_str(), F_OK) != 0 || ::access(file.c_str(), W_OK) == 0;
}

std::u16string PathForReading(std::u16string_view relative) {
    const std::u16string user = UserFilePath(relative);
    const FilePlace place = ChooseFilePlace(CanWriteInProgramFolder(relative), FileExists(user), false);
    return place == FilePlace::UserFolder ? user : ShippedFilePath(relative);
}

std::u16string PathForWriting(std::u16string_view relative) {
    const std::u16string user = UserFilePath(relative);
    const bool bUserCopyExists = FileExists(user);
    if (ChooseFilePlace(CanWriteInProgramFolder(relative), bUserCopyExists, true) == FilePlace::ProgramFolder) {
        return ShippedFilePath(relative);
    }
    if (!bUserCopyExists) CopyShippedFile(ToFileSystemPath(ShippedFilePath(relative)), ToFileSystemPath(user));
    return user;
}

void SetProgramFolderWritableForTesting(std::function<bool(std::u16string_view)> check) {
    WritableOverride() = std::move(check);
}

}  // namespace qx
