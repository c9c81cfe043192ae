/*
 * Checks how a suggested download name becomes a file name, and how that name is made unique.
 * SafeDownloadName drops folder parts, leading dots and control characters, and shortens long
 * names without splitting a character. UniqueDownloadName asks the given callback whether a name
 * is taken and numbers the name until it is free. PartialDownloadName gives the name used while
 * the download is still running.
 */
#include "platform/backend/gtk/web/DownloadNames.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace qx::web {
namespace {

TEST(SafeDownloadName, KeepsOnlyAPlainFileName) {
    struct Case {
        std::string suggested;
        std::string expected;
    };
    const Case cases[] = {
        {"report.pdf", "report.pdf"},
        {"../../etc/passwd", "passwd"},
        {"C:\\Users\\x\\evil.exe", "evil.exe"},
        {"folder/", "download"},
        {"", "download"},
        {"..", "download"},
        {".bashrc", "bashrc"},          // never a hidden file
        {" . spaced . ", "spaced"},
        {"line\nbreak\t.txt", "line_break_.txt"},
        {"报告 2024.pdf", "报告 2024.pdf"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.suggested);
        EXPECT_EQ(SafeDownloadName(c.suggested), c.expected);
    }
}

TEST(SafeDownloadName, LongNamesKeepTheirExtensionAndWholeCharacters) {
    const std::string name = SafeDownloadName(std::string(300, 'a') + ".tar.gz");
    // The kept name leaves room for the longest suffix expected, " (9999).part", within 255 bytes.
    EXPECT_LE(name.size() + std::string(" (9999).part").size(), 255u);
    EXPECT_TRUE(name.ends_with("a.tar.gz")) << name;

    std::string wide;
    for (int i = 0; i < 120; ++i) wide += "字";  // three bytes each
    const std::string cut = SafeDownloadName(wide + ".txt");
    EXPECT_TRUE(cut.ends_with(".txt"));
    // 120 characters of three bytes are 360 bytes, so the name must be cut, and only on a
    // character boundary.
    EXPECT_EQ((cut.size() - 4) % 3, 0u) << "no character is split";
}

// The counter starts at 1 and goes before the extension. ".tar.gz" is kept whole, but in
// "v1.2.zip" only ".zip" counts as the extension.
TEST(UniqueDownloadName, NumbersTheNameUntilItIsFree) {
    struct Case {
        std::string name;
        std::set<std::string> taken;
        std::string expected;
    };
    const Case cases[] = {
        {"a.txt", {}, "a.txt"},
        {"a.txt", {"a.txt"}, "a (1).txt"},
        {"a.txt", {"a.txt", "a (1).txt", "a (2).txt"}, "a (3).txt"},
        {"README", {"README"}, "README (1)"},
        {"x.tar.gz", {"x.tar.gz"}, "x (1).tar.gz"},
        {"v1.2.zip", {"v1.2.zip"}, "v1.2 (1).zip"},
        {"bashrc", {"bashrc"}, "bashrc (1)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(UniqueDownloadName(c.name, [&](const std::string& n) { return c.taken.count(n) > 0; }), c.expected);
    }
    // When every name is taken, the answer is an empty string.
    EXPECT_EQ(UniqueDownloadName("full", [](const std::string&) { return true; }), "");
    EXPECT_EQ(PartialDownloadName("a (1).txt"), "a (1).txt.part");
}

}  // namespace
}  // namespace qx::web
