#pragma once
// The pages an engine shows in place of one that could not be loaded or whose process went
// away, so that a failure is visible in the tab instead of leaving the previous page or a
// blank one.

#include "platform/webcontrol/WebEngine.h"

#include <string>
#include <string_view>

namespace qx::web {

// The titles the two pages carry.
extern const char16_t kErrorPageTitle[];
extern const char16_t kCrashPageTitle[];

// A self-contained HTML page (UTF-8, no script) naming the address and the reason. Both texts
// are escaped, so an address cannot inject markup.
std::string BuildErrorPage(std::u16string_view url, std::u16string_view reason);

// The page shown where the process rendering url went away; it tells to refresh.
std::string BuildCrashPage(std::u16string_view url, WebProcessExit reason);

}  // namespace qx::web
