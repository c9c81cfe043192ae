#pragma once
// Which documents may reach the host's external object: those whose address lies under the
// scope, an address prefix such as the file:// address of a folder ("file:///opt/qx/config/tools/").

#include <string_view>

namespace qx::web {

// True when url starts with scope once percent-escapes are decoded in both, and the rest of url
// holds no "." or ".." path segment (escaped or not) that could lead out of the scope. A scope
// that does not end with '/' (the empty one included) covers nothing.
bool IsInExternalScope(std::u16string_view url, std::u16string_view scope);

}  // namespace qx::web
