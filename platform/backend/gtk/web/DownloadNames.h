#pragma once
// Naming downloaded files: what a server or page suggests becomes a plain file name in the
// download folder, never the name of a file already there.

#include <functional>
#include <string>
#include <string_view>

namespace qx::web {

// The suggested name made safe to create: its last path part only, control characters and
// separators replaced, no leading dots (no hidden or special files), at most 255 bytes with the
// extension kept, and "download" when nothing is left.
std::string SafeDownloadName(std::string_view suggested);

// name itself when taken() says it is free, else "stem (1).ext", "stem (2).ext", ... (a ".tar.*"
// ending counts as one extension); "" when every number up to 9999 is taken.
std::string UniqueDownloadName(const std::string& name, const std::function<bool(const std::string&)>& taken);

// The file a download is written to until it is complete.
std::string PartialDownloadName(const std::string& name);

}  // namespace qx::web
