// Which document addresses lie in the external scope of the tool pages' folder.

#include "platform/webcontrol/ExternalScope.h"

#include "platform/base/Strings.h"

#include <gtest/gtest.h>

namespace qx::web {
namespace {

// The scope is percent-encoded, and the unescaped space still matches, but these cases expect
// false for dot segments (plain or escaped), an escaped backslash or NUL, a sibling folder sharing
// the name's start, another host or scheme, and an empty address.
TEST(ExternalScopeTest, OnlyAddressesInsideTheFolderAreCovered) {
    const std::u16string scope = u"file:///opt/qx%20browser/config/tools/";
    const struct {
        std::u16string url;
        bool covered;
    } cases[] = {
        {u"file:///opt/qx%20browser/config/tools/setting.html", true},
        {u"file:///opt/qx browser/config/tools/setting.html", true},  // the same address, unescaped
        {u"file:///opt/qx%20browser/config/tools/sub/page.html?x=1#top", true},
        {u"file:///opt/qx%20browser/config/tools/", true},
        {u"file:///opt/qx%20browser/config/tools/../data/config.qxdata", false},
        {u"file:///opt/qx%20browser/config/tools/%2e%2E/data/x.html", false},
        {u"file:///opt/qx%20browser/config/tools/a/./b.html", false},
        {u"file:///opt/qx%20browser/config/tools/..%5Cx.html", false},
        {u"file:///opt/qx%20browser/config/tools-other/setting.html", false},
        {u"file:///opt/qx%20browser/config/setting.html", false},
        {u"file:///elsewhere/config/tools/setting.html", false},
        {u"http://127.0.0.1/config/tools/setting.html", false},
        {u"file://host/opt/qx%20browser/config/tools/setting.html", false},
        {u"file:///opt/qx%20browser/config/tools/a%00.html", false},
        {u"", false},
    };
    for (const auto& c : cases) {
        // The address is streamed as UTF-8 so a failure names its case.
        EXPECT_EQ(IsInExternalScope(c.url, scope), c.covered) << WideToUtf8(c.url);
    }
}

TEST(ExternalScopeTest, AScopeMustNameAFolder) {
    EXPECT_FALSE(IsInExternalScope(u"file:///a/b.html", u""));
    EXPECT_FALSE(IsInExternalScope(u"file:///opt/tools-x/a.html", u"file:///opt/tools"));
    EXPECT_TRUE(IsInExternalScope(u"file:///opt/tools/a.html", u"file:///opt/tools/"));
}

}  // namespace
}  // namespace qx::web
