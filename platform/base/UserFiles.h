#pragma once
// Files the program ships in its folder and also writes: config.ini and the settings database.
// A program folder the user can write to keeps them in place (the build folder, a copied
// folder). An installed program folder is read-only to users: each user then gets a copy under
// $XDG_CONFIG_HOME/qxbrowser/ (by default ~/.config/qxbrowser/), made from the shipped file on the
// first write; reads take the user's copy once it exists, else the shipped file.

#include <functional>
#include <string>
#include <string_view>

namespace qx {

enum class FilePlace { ProgramFolder, UserFolder };

// The decision: where a read (bForWriting false) or a write of a shipped file goes.
FilePlace ChooseFilePlace(bool bProgramFolderWritable, bool bUserCopyExists, bool bForWriting);

// $XDG_CONFIG_HOME/qxbrowser/ when that variable holds an absolute path, else
// $HOME/.config/qxbrowser/; ends in a separator.
std::u16string GetUserConfigFolder();

// The shipped file and the user's copy; relative is written as the system writes paths
// ("config\data\config.qxdata").
std::u16string ShippedFilePath(std::u16string_view relative);
std::u16string UserFilePath(std::u16string_view relative);

// True when the program may write the shipped file in place: its folder, and the file when it
// exists, can be written.
bool CanWriteInProgramFolder(std::u16string_view relative);

// The file to read. Creates nothing.
std::u16string PathForReading(std::u16string_view relative);

// The file to write. In a read-only program folder this is the user's copy, made (with its
// folders) from the shipped file when there is none yet; should that fail, the path is still
// returned and the write fails there.
std::u16string PathForWriting(std::u16string_view relative);

// Tests decide whether the program folder counts as writable (they run as a user who can write
// everywhere); an empty function restores the real check.
void SetProgramFolderWritableForTesting(std::function<bool(std::u16string_view relative)> check);

}  // namespace qx
