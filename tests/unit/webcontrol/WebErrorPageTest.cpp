/*
 * Checks the HTML text that BuildErrorPage and BuildCrashPage return by searching the UTF-8 string
 * for substrings: the address, the reason, the fixed title in its title element, and the entity
 * forms of markup characters.
 */
#include "platform/webcontrol/WebErrorPage.h"

#include "platform/base/Strings.h"

#include <gtest/gtest.h>

namespace qx::web {
namespace {

TEST(WebErrorPage, NamesTheAddressAndTheReason) {
    const std::string page = BuildErrorPage(u"https://example.com/a", u"Unacceptable TLS certificate");
    EXPECT_NE(page.find("https://example.com/a"), std::string::npos);
    EXPECT_NE(page.find("Unacceptable TLS certificate"), std::string::npos);
    EXPECT_NE(page.find("<title>" + WideToUtf8(kErrorPageTitle) + "</title>"), std::string::npos);
}

// The address's double quote, angle brackets, ampersand and single quote must each appear as an
// entity, and the reason's own tags must not appear raw either.
TEST(WebErrorPage, AnAddressCannotInjectMarkup) {
    const std::string page =
        BuildErrorPage(u"https://x/\"><script>alert(1)</script>&'", u"<b>bad</b>");
    EXPECT_EQ(page.find("<script>"), std::string::npos);
    EXPECT_EQ(page.find("<b>"), std::string::npos);
    EXPECT_NE(page.find("&quot;&gt;&lt;script&gt;alert(1)&lt;/script&gt;&amp;&#39;"), std::string::npos);
}

// For each of the three exit kinds the page holds the crash title and the escaped address, and the
// reason label is followed by text, never directly by the closing paragraph tag.
TEST(WebErrorPage, CrashPageNamesTheAddressAndSaysWhyForEveryExit) {
    for (const WebProcessExit exit : {WebProcessExit::Crashed, WebProcessExit::ExceededMemory, WebProcessExit::Unresponsive}) {
        const std::string page = BuildCrashPage(u"http://127.0.0.1/<a>", exit);
        EXPECT_NE(page.find("<title>" + WideToUtf8(kCrashPageTitle) + "</title>"), std::string::npos);
        EXPECT_NE(page.find("http://127.0.0.1/&lt;a&gt;"), std::string::npos);
        EXPECT_EQ(page.find("<a>"), std::string::npos);
        EXPECT_NE(page.find("原因 (reason): "), std::string::npos);
        EXPECT_EQ(page.find("原因 (reason): </p>"), std::string::npos) << "every exit has a reason";
    }
}

}  // namespace
}  // namespace qx::web
