/*
 * Checks GetPrivateProfileStringW and WritePrivateProfileStringW against real files in a fresh
 * temporary folder for each test. The fixture creates that folder in SetUp, writes raw bytes with
 * WriteBytes, reads through Get and writes through Set, and removes everything in TearDown. Get
 * also checks that the count each read reports equals the length of the string it left. Reading
 * tests cover encodings, line breaks, name matching, defaults, truncation and malformed input,
 * while writing tests compare the exact bytes left on disk. AsUnprivileged runs permission checks
 * without root rights, forking and switching user only when the process is root.
 */
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <vector>

#include "platform/base/Profile.h"
#include "platform/base/Strings.h"

namespace fs = std::filesystem;
using namespace std::string_literals;
using qx::Utf8ToWide;

namespace {

// Builds the bytes of a UTF-16 little-endian file: the byte-order mark, then each code unit low
// byte first, so u"[s" gives FF FE 5B 00 73 00. A character outside the basic plane is already two
// units in the input, so no pairing is done here.
std::string Utf16Le(std::u16string_view text) {
    std::string bytes = "\xFF\xFE";
    for (char16_t c : text) {
        bytes.push_back(static_cast<char>(c & 0xFF));
        bytes.push_back(static_cast<char>(c >> 8));
    }
    return bytes;
}

// Runs f as an unprivileged user (in a child process when we are root, since root ignores file
// permissions) and returns what f returned.
bool AsUnprivileged(const std::function<bool()>& f) {
    // Without root, file permissions already apply to this process, so f runs in place and its
    // effects stay visible to the caller.
    if (::geteuid() != 0) return f();
    const pid_t pid = ::fork();
    if (pid == 0) {
        // The group is dropped before the user because setgid is refused once the user id is no
        // longer root; the child exits 0 only when both drops worked and f returned true.
        const bool dropped = ::setgid(65534) == 0 && ::setuid(65534) == 0;
        ::_exit(dropped && f() ? 0 : 1);
    }
    int status = 0;
    ::waitpid(pid, &status, 0);
    // A child killed by a signal or exiting non-zero counts as false. Since f ran in the child,
    // only what it did to files reaches this process, not changes to memory.
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

class ProfileTest : public ::testing::Test {
protected:
    void SetUp() override {
        // mkdtemp replaces the XXXXXX in place, so pattern then holds the created folder's name; a
        // null result stops the test before any path is built.
        char pattern[] = "/tmp/qx-profile-XXXXXX";
        ASSERT_NE(::mkdtemp(pattern), nullptr);
        m_dir = pattern;
        ::chmod(m_dir.c_str(), 0755);  // reachable by the unprivileged user of AsUnprivileged
    }
    void TearDown() override {
        std::error_code ec;
        // Restoring the owner's rights on the top folder, with errors collected in ec instead of
        // thrown, lets cleanup proceed even after a test changed permissions.
        fs::permissions(m_dir, fs::perms::owner_all, fs::perm_options::add, ec);
        fs::remove_all(m_dir, ec);
    }

    // Paths are built with '/' and converted to UTF-16 by WidePath, the form the profile calls
    // take.
    std::string Path(const std::string& name) const { return m_dir + "/" + name; }
    std::u16string WidePath(const std::string& name) const { return Utf8ToWide(Path(name)); }

    void WriteBytes(const std::string& name, const std::string& bytes) const {
        // Binary mode writes every byte as given, so CR, NUL and invalid UTF-8 reach the file
        // unchanged.
        std::ofstream(Path(name), std::ios::binary) << bytes;
    }
    std::string ReadBytes(const std::string& name) const {
        std::ifstream in(Path(name), std::ios::binary);
        // Reads the whole file; a missing file yields an empty string.
        return std::string(std::istreambuf_iterator<char>(in), {});
    }

    // The value as the program reads it: a buffer of 260 characters, an empty default.
    std::u16string Get(const std::u16string& file, const char16_t* section, const char16_t* key,
                       const char16_t* def = u"") const {
        // WCHAR is used as a 16-bit unit that converts to std::u16string, which the return below
        // relies on.
        WCHAR buffer[260];
        const DWORD n = GetPrivateProfileStringW(section, key, def, buffer, 260, file.c_str());
        // The reported count must equal the characters before the terminator, so a call that
        // leaves a value but reports another length fails here.
        EXPECT_EQ(n, std::char_traits<char16_t>::length(buffer));
        // The string stops at the first NUL, so anything past the terminator is ignored.
        return buffer;
    }
    std::u16string Get(const std::string& name, const char16_t* section, const char16_t* key,
                       const char16_t* def = u"") const {
        return Get(WidePath(name), section, key, def);
    }
    BOOL Set(const std::string& name, const char16_t* section, const char16_t* key, const char16_t* value) const {
        return WritePrivateProfileStringW(section, key, value, WidePath(name).c_str());
    }
    // Sorted so comparisons do not depend on the order the folder lists its entries.
    std::vector<std::string> FolderEntries() const {
        std::vector<std::string> names;
        for (const auto& e : fs::directory_iterator(m_dir)) names.push_back(e.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }

    // The per-test folder, set in SetUp and removed with its contents in TearDown.
    std::string m_dir;
};

// --- Reading -----------------------------------------------------------------------------------

TEST_F(ProfileTest, ReadsEveryEncodingAndLineBreak) {
    // One file with a comment, a value ending in a backslash and holding non-ASCII text, and two
    // sections; every CR in it is followed by LF.
    const std::u16string text = u"; skin choice\r\n[skin]\r\npath=skin\\栎木\\\r\n[COLOR]\r\nBG_COLOR=FF00FF\r\n";
    // Drops each CR and turns each LF into lineBreak, so "[skin]\r\n" becomes "[skin]\n" for LF
    // and "[skin]\r" for CR.
    auto withBreaks = [&](std::u16string_view lineBreak) {
        std::u16string out;
        for (std::size_t i = 0; i < text.size(); ++i) {
            if (text[i] == u'\r') continue;
            if (text[i] == u'\n') out += lineBreak;
            else out.push_back(text[i]);
        }
        return out;
    };
    struct Case { const char* name; std::string bytes; };
    // Each case is the same content in another byte form; UTF-16 is only tried with its byte-order
    // mark, which Utf16Le always writes.
    const Case cases[] = {
        {"utf8 crlf", qx::WideToUtf8(text)},
        {"utf8 lf", qx::WideToUtf8(withBreaks(u"\n"))},
        {"utf8 cr", qx::WideToUtf8(withBreaks(u"\r"))},
        {"utf8 bom crlf", "\xEF\xBB\xBF" + qx::WideToUtf8(text)},
        {"utf8 bom lf", "\xEF\xBB\xBF" + qx::WideToUtf8(withBreaks(u"\n"))},
        {"utf16le crlf", Utf16Le(text)},
        {"utf16le lf", Utf16Le(withBreaks(u"\n"))},
    };
    for (const Case& c : cases) {
        WriteBytes("config.ini", c.bytes);
        // The same file name is overwritten for each case, so each read must see the new bytes,
        // not a parse kept from the case before.
        EXPECT_EQ(Get("config.ini", u"skin", u"path"), u"skin\\栎木\\") << c.name;
        EXPECT_EQ(Get("config.ini", u"COLOR", u"BG_COLOR"), u"FF00FF") << c.name;
    }
}

TEST_F(ProfileTest, MatchesNamesWithoutCaseOrBlanks) {
    // Blanks and tabs around headers, keys and values are ignored, matching ignores case also for
    // non-ASCII letters, and a value wrapped in a matching pair of double or single quotes loses
    // them.
    WriteBytes("a.ini",
               "  [ Skin ]  \n"
               "\tPATH  =  skin\\Blue\\  \n"
               "[ÉTÉ]\n"
               "Ключ=cyrillic\n"
               "quoted = \"  spaced  \"\n"
               "single='x'\n"
               "half=\"open\n"
               "empty=\n");
    struct Case { const char16_t* section; const char16_t* key; std::u16string expected; };
    const Case cases[] = {
        {u"skin", u"path", u"skin\\Blue\\"},
        {u"SKIN", u"Path", u"skin\\Blue\\"},
        {u" skin ", u" path\t", u"skin\\Blue\\"},
        {u"été", u"ключ", u"cyrillic"},
        {u"ÉTÉ", u"quoted", u"  spaced  "},
        {u"été", u"single", u"x"},
        {u"été", u"half", u"\"open"},
        {u"été", u"empty", u""},
    };
    // The default "default" would show only on a failed lookup, so empty= coming back empty proves
    // a present empty value wins; half= keeps its unmatched quote.
    for (const Case& c : cases) EXPECT_EQ(Get("a.ini", c.section, c.key, u"default"), c.expected) << qx::WideToUtf8(c.key);
}

TEST_F(ProfileTest, MissingFileSectionOrKeyGivesTheDefault) {
    // top= comes before every header, and the second path line starts with ';'.
    WriteBytes("a.ini", "top=level\n[skin]\npath=x\n; path=commented\n[other]\nkey=y\n");
    EXPECT_EQ(Get("missing.ini", u"skin", u"path", u"dflt"), u"dflt");
    EXPECT_EQ(Get("a.ini", u"nosection", u"path", u"dflt"), u"dflt");
    EXPECT_EQ(Get("a.ini", u"skin", u"nokey", u"dflt"), u"dflt");
    EXPECT_EQ(Get("a.ini", u"other", u"path", u"dflt"), u"dflt");       // keys belong to their own section
    EXPECT_EQ(Get("a.ini", u"skin", u"top", u"dflt"), u"dflt");         // lines before any section belong to none
    EXPECT_EQ(Get("a.ini", u"skin", u"; path", u"dflt"), u"dflt");      // comments are no entries
    // An empty file name finds nothing and yields the default.
    EXPECT_EQ(Get(u"", u"skin", u"path", u"dflt"), u"dflt");

    // Prefilled so the next call shows that a null default still writes an empty string.
    WCHAR buffer[8] = u"garbage";
    // A null default counts as empty: the count is 0 and buffer[0] becomes the terminator.
    EXPECT_EQ(GetPrivateProfileStringW(u"skin", u"nokey", nullptr, buffer, 8, WidePath("a.ini").c_str()), 0u);
    EXPECT_EQ(buffer[0], u'\0');
    // A null section is not rejected here; the call reports 1 character, the length of the default
    // "d".
    EXPECT_EQ(GetPrivateProfileStringW(nullptr, u"path", u"d", buffer, 8, WidePath("a.ini").c_str()), 1u);
    // With no buffer or a zero size nothing can be written, and both calls report 0.
    EXPECT_EQ(GetPrivateProfileStringW(u"skin", u"path", u"d", nullptr, 8, WidePath("a.ini").c_str()), 0u);
    EXPECT_EQ(GetPrivateProfileStringW(u"skin", u"path", u"d", buffer, 0, WidePath("a.ini").c_str()), 0u);
}

TEST_F(ProfileTest, FirstSectionAndFirstKeyWin) {
    // path appears twice in the first [skin] block and again in a second block of the same name.
    WriteBytes("a.ini", "[skin]\nother=1\npath=first\npath=second\n[skin]\npath=third\nlate=4\n");
    // The earliest path in file order is returned, even over a later one in the same block.
    EXPECT_EQ(Get("a.ini", u"skin", u"path"), u"first");
    EXPECT_EQ(Get("a.ini", u"skin", u"late"), u"4");  // a repeated section still adds its keys
}

TEST_F(ProfileTest, AcceptsBackslashPaths) {
    fs::create_directory(Path("sub"));
    WriteBytes("sub/config.ini", "[skin]\npath=x\n");
    std::u16string path = WidePath("sub/config.ini");
    // Only the last separator becomes a backslash, giving ".../sub\config.ini", so the call must
    // accept both kinds of separator in one path.
    path[path.rfind(u'/')] = u'\\';
    EXPECT_EQ(Get(path, u"skin", u"path"), u"x");
}

TEST_F(ProfileTest, CutsValuesToTheBuffer) {
    const std::string longValue(300, 'v');
    // emoji= holds 258 letters and one four-byte UTF-8 character, which becomes a pair of UTF-16
    // units.
    WriteBytes("a.ini", "[s]\nlong=" + longValue + "\nemoji=" + std::string(258, 'a') + "\xF0\x9F\x98\x80\n");
    // The buffer keeps room for the terminator, so 300 characters come back as 259.
    EXPECT_EQ(Get("a.ini", u"s", u"long"), std::u16string(259, u'v'));

    WCHAR small[5];
    // With a size of 5, four characters and the terminator fit, and the count reported is 4.
    EXPECT_EQ(GetPrivateProfileStringW(u"s", u"long", u"", small, 5, WidePath("a.ini").c_str()), 4u);
    EXPECT_EQ(std::u16string(small), u"vvvv");
    // The default is cut the same way: "default" becomes "defa".
    EXPECT_EQ(GetPrivateProfileStringW(u"s", u"none", u"default", small, 5, WidePath("a.ini").c_str()), 4u);
    EXPECT_EQ(std::u16string(small), u"defa");

    // 258 letters and a character outside the basic plane: half a pair is never returned.
    EXPECT_EQ(Get("a.ini", u"s", u"emoji"), std::u16string(258, u'a'));
}

TEST_F(ProfileTest, BadInputReadsAsDefault) {
    std::string junk;
    // Fixed junk: the same 4096 bytes on every run, so a failure repeats.
    for (int i = 0; i < 4096; ++i) junk.push_back(static_cast<char>((i * 7919 + 13) % 256));
    const std::string megabyteLine(1 << 20, 'x');
    // Cases holding NUL bytes use the s suffix so the literal keeps its full length past the NUL.
    struct Case { const char* name; std::string bytes; const char16_t* key; std::u16string expected; };
    // A bad line spoils only itself: bad bytes in path's own key or value give the default "d",
    // while bad bytes in another line, another header or before the section leave a later good
    // entry readable.
    const Case cases[] = {
        {"binary junk", junk, u"path", u"d"},
        {"junk before a good section", junk + "\n[skin]\npath=ok\n", u"path", u"ok"},
        {"NUL inside the value", "[skin]\npath=a\0b\n"s, u"path", u"d"},
        {"NUL inside the key", "[skin]\npa\0th=a\n"s, u"path", u"d"},
        {"invalid UTF-8 value", "[skin]\npath=\xC3\x28\n", u"path", u"d"},
        {"invalid UTF-8 elsewhere", "[skin]\nother=\xFF\xFE\xFD\npath=ok\n", u"path", u"ok"},
        {"invalid UTF-8 section", "[sk\xFFin]\npath=x\n[skin]\npath=ok\n", u"path", u"ok"},
        {"overlong encoding", "[skin]\npath=\xC0\xAF\n", u"path", u"d"},
        {"a line of a megabyte", "[skin]\n" + megabyteLine + "\npath=ok\n", u"path", u"ok"},
        {"a value of a megabyte", "[skin]\npath=" + megabyteLine + "\n", u"path", std::u16string(259, u'x')},
        {"half a UTF-16 unit", "\xFF\xFE[\0s\0k\0i\0n\0]\0\n\0p\0=\0x"s, u"p", u""},
        {"lone surrogate in UTF-16", Utf16Le(u"[skin]\npath=a") + "\x00\xD8"s + Utf16Le(u"\n").substr(2), u"path", u"d"},
        {"only a byte-order mark", "\xFF\xFE", u"path", u"d"},
        {"unterminated section", "[skin\npath=ok\n", u"path", u"ok"},
    };
    // In half a UTF-16 unit the file stops one byte into the unit of x, so that byte is dropped
    // and p is found with an empty value, not the default. In unterminated section, "[skin"
    // without its bracket still opens skin. A megabyte line without '=' is skipped, and a megabyte
    // value is cut to 259.
    for (const Case& c : cases) {
        WriteBytes("bad.ini", c.bytes);
        EXPECT_EQ(Get("bad.ini", u"skin", c.key, u"d"), c.expected) << c.name;
    }
}

TEST_F(ProfileTest, FilesThatAreNotReadableTextGiveTheDefault) {
    // A folder named like a profile cannot be read as text and gives the default.
    fs::create_directory(Path("folder.ini"));
    EXPECT_EQ(Get("folder.ini", u"skin", u"path", u"d"), u"d");

    // Opening a FIFO for reading normally waits for a writer, so a call that did so would hang
    // here.
    ASSERT_EQ(::mkfifo(Path("pipe.ini").c_str(), 0644), 0);
    EXPECT_EQ(Get("pipe.ini", u"skin", u"path", u"d"), u"d");  // returns at once, no writer needed

    WriteBytes("huge.ini", "[skin]\npath=x\n");
    ::truncate(Path("huge.ini").c_str(), 64 << 20);
    // truncate extended the file with zero bytes to 64 << 20, that is 67108864 bytes; though its
    // first lines are valid, the whole file reads as the default.
    EXPECT_EQ(Get("huge.ini", u"skin", u"path", u"d"), u"d");

    WriteBytes("secret.ini", "[skin]\npath=x\n");
    ::chmod(Path("secret.ini").c_str(), 0600);
    WriteBytes("public.ini", "[skin]\npath=x\n");
    ::chmod(Path("public.ini").c_str(), 0644);
    const std::u16string secret = WidePath("secret.ini");
    const std::u16string open = WidePath("public.ini");
    // Both reads run as the same unprivileged user, so the readable public file shows that the
    // secret file's default comes from its permissions alone.
    EXPECT_TRUE(AsUnprivileged([&] {
        WCHAR secretValue[260];
        WCHAR publicValue[260];
        GetPrivateProfileStringW(u"skin", u"path", u"d", secretValue, 260, secret.c_str());
        GetPrivateProfileStringW(u"skin", u"path", u"d", publicValue, 260, open.c_str());
        return std::u16string(secretValue) == u"d" && std::u16string(publicValue) == u"x";
    }));
}

// --- Writing -----------------------------------------------------------------------------------

// Reads are served from the parsed file until the file changes on disk, however it changes.
TEST_F(ProfileTest, AFileChangedOnDiskIsReadAfreshAtTheNextRead) {
    // Sets access and modification times secondsAgo before now; utimensat still moves the
    // status-change time, which the later steps rely on. An ASSERT failure here only leaves the
    // lambda.
    const auto backdate = [&](int secondsAgo) {
        const timespec times[2] = {{::time(nullptr) - secondsAgo, 0}, {::time(nullptr) - secondsAgo, 0}};
        ASSERT_EQ(::utimensat(AT_FDCWD, Path("a.ini").c_str(), times, 0), 0);
    };
    WriteBytes("a.ini", "[s]\nk=1\n");
    // The first read parses the file; later reads may be served from that parse.
    EXPECT_EQ(Get("a.ini", u"s", u"k"), u"1");
    // In place, the same size, within the same tick of the clock.
    WriteBytes("a.ini", "[s]\nk=2\n");
    // The new text has the same length and follows at once, so neither size nor a coarse
    // modification time differs, yet the new value must appear.
    EXPECT_EQ(Get("a.ini", u"s", u"k"), u"2");
    // Changing only the times must not bring back an older value or lose this one.
    backdate(3600);
    EXPECT_EQ(Get("a.ini", u"s", u"k"), u"2");
    EXPECT_EQ(Get("a.ini", u"s", u"k"), u"2");
    // Edited and given back an old modification time: the status change still tells.
    WriteBytes("a.ini", "[s]\nk=3\n");
    // After backdating, the modification time is no newer than before the edit, so only the
    // status-change time marks it.
    backdate(3600);
    EXPECT_EQ(Get("a.ini", u"s", u"k"), u"3");
    // A change made through Set must also reach the next read.
    EXPECT_EQ(Set("a.ini", u"s", u"k", u"4"), TRUE);
    EXPECT_EQ(Get("a.ini", u"s", u"k"), u"4");
    ::chmod(Path("a.ini").c_str(), 0);
    // The forked child inherits this process's parsed copy; with the file now at mode 0 it must
    // report none instead of serving that copy.
    EXPECT_TRUE(AsUnprivileged([&] { return Get("a.ini", u"s", u"k", u"none") == u"none"; }));
    ::chmod(Path("a.ini").c_str(), 0644);
    fs::remove(Path("a.ini"));
    // Once the file is gone its entries go too, and the default comes back.
    EXPECT_EQ(Get("a.ini", u"s", u"k", u"gone"), u"gone");
    fs::create_directory(Path("a.ini"));
    // A folder now at the same name is handled like any file that is not readable text.
    EXPECT_EQ(Get("a.ini", u"s", u"k", u"folder"), u"folder");
}

TEST_F(ProfileTest, WriteChangesOnlyTheOneEntry) {
    struct Case {
        const char* name;
        std::string before;
        const char16_t* section;
        const char16_t* key;
        const char16_t* value;
        std::string after;
    };
    // CRLF text with a leading comment, a decoy path in [Other], a header with inner blanks and a
    // trailing tab, an entry with odd spacing and a comment before [COLOR]; it ends without a line
    // break.
    const std::string crlf =
        "; config of the browser\r\n"
        "\r\n"
        "[Other]\r\n"
        "  path = not this one\r\n"
        "[ SKIN ]\t\r\n"
        "  Path =  skin\\Blue\\   \r\n"
        "other=1\r\n"
        "; a comment before the next section\r\n"
        "[COLOR]\r\n"
        "BG_COLOR=FF00FF";
    const Case cases[] = {
        {"replace, CRLF, comments, odd spacing", crlf, u"skin", u"path", u"skin\\Default\\",
         "; config of the browser\r\n\r\n[Other]\r\n  path = not this one\r\n[ SKIN ]\t\r\n"
         "  Path =  skin\\Default\\\r\nother=1\r\n; a comment before the next section\r\n[COLOR]\r\nBG_COLOR=FF00FF"},
        {"add a key after the section's last entry", crlf, u"skin", u"new", u"v",
         "; config of the browser\r\n\r\n[Other]\r\n  path = not this one\r\n[ SKIN ]\t\r\n"
         "  Path =  skin\\Blue\\   \r\nother=1\r\nnew=v\r\n; a comment before the next section\r\n[COLOR]\r\nBG_COLOR=FF00FF"},
        {"add a key to the last section without final line break", crlf, u"color", u"X", u"1",
         "; config of the browser\r\n\r\n[Other]\r\n  path = not this one\r\n[ SKIN ]\t\r\n"
         "  Path =  skin\\Blue\\   \r\nother=1\r\n; a comment before the next section\r\n[COLOR]\r\nBG_COLOR=FF00FF\r\nX=1"},
        {"add a section at the end", crlf, u"new", u"k", u"v", crlf + "\r\n[new]\r\nk=v\r\n"},
        {"replace an empty value", "[skin]\npath=\n", u"skin", u"path", u"a", "[skin]\npath=a\n"},
        {"empty section gets the key under its header", "[skin]\n\n[x]\n", u"skin", u"path", u"a",
         "[skin]\npath=a\n\n[x]\n"},
        {"UTF-8 byte-order mark and LF kept", "\xEF\xBB\xBF[skin]\npath=old\n", u"skin", u"path", u"栎",
         "\xEF\xBB\xBF[skin]\npath=\xE6\xA0\x8E\n"},
        {"key found in a repeated section", "[skin]\na=1\n[x]\n[skin]\npath=old\n", u"skin", u"path", u"new",
         "[skin]\na=1\n[x]\n[skin]\npath=new\n"},
        {"remove a key", "[skin]\r\na=1\r\npath=old\r\nb=2\r\n", u"skin", u"path", nullptr, "[skin]\r\na=1\r\nb=2\r\n"},
        {"remove a section", "[a]\nx=1\n[skin]\npath=old\n; c\n[b]\ny=2\n", u"skin", nullptr, nullptr,
         "[a]\nx=1\n[b]\ny=2\n"},
        {"remove a missing key", "[skin]\npath=old", u"skin", u"nokey", nullptr, "[skin]\npath=old"},
        {"unreadable lines kept", "junk \xFF\xFE\xFD\n[skin]\npath=old\n", u"skin", u"path", u"new",
         "junk \xFF\xFE\xFD\n[skin]\npath=new\n"},
        {"empty file", "", u"skin", u"path", u"v", "[skin]\npath=v\n"},
    };
    // A file without a final break gets one before what is appended; removing a section also drops
    // the comment after its entries; unreadable lines are copied byte for byte; a new file uses
    // LF. Every case, including removing a missing key, must report TRUE.
    for (const Case& c : cases) {
        WriteBytes("config.ini", c.before);
        EXPECT_EQ(Set("config.ini", c.section, c.key, c.value), TRUE) << c.name;
        EXPECT_EQ(ReadBytes("config.ini"), c.after) << c.name;
    }
}

TEST_F(ProfileTest, WriteKeepsUtf16LittleEndian) {
    const std::u16string before = u"; 皮肤\r\n[skin]\r\npath=skin\\Blue\\\r\n[COLOR]\r\nBG_COLOR=FF00FF\r\n";
    // The second write adds NEW=1 as the last line of [COLOR], in UTF-16 with CRLF like the rest.
    const std::u16string after = u"; 皮肤\r\n[skin]\r\npath=skin\\栎木\\\r\n[COLOR]\r\nBG_COLOR=FF00FF\r\nNEW=1\r\n";
    WriteBytes("config.ini", Utf16Le(before));
    EXPECT_EQ(Set("config.ini", u"skin", u"path", u"skin\\栎木\\"), TRUE);
    EXPECT_EQ(Set("config.ini", u"COLOR", u"NEW", u"1"), TRUE);
    // Both writes must keep the byte-order mark and two bytes per unit; comparing with
    // Utf16Le(after) checks every byte.
    EXPECT_EQ(ReadBytes("config.ini"), Utf16Le(after));
    EXPECT_EQ(Get("config.ini", u"skin", u"path"), u"skin\\栎木\\");
}

TEST_F(ProfileTest, WriteCreatesAMissingFile) {
    // A missing file is created holding only the one section and entry, with LF breaks.
    EXPECT_EQ(Set("config.ini", u"skin", u"path", u"skin\\Default\\"), TRUE);
    EXPECT_EQ(ReadBytes("config.ini"), "[skin]\npath=skin\\Default\\\n");
    EXPECT_EQ(Get("config.ini", u"skin", u"path"), u"skin\\Default\\");

    // Removing from a file that does not exist creates nothing.
    EXPECT_EQ(Set("none.ini", u"skin", u"path", nullptr), TRUE);
    // Removing from a missing file still reports success.
    EXPECT_FALSE(fs::exists(Path("none.ini")));
}

TEST_F(ProfileTest, WriteReplacesTheFileAtomically) {
    WriteBytes("config.ini", "[skin]\npath=old\n");
    ::chmod(Path("config.ini").c_str(), 0640);
    // A second name for the old file: an in-place rewrite would change what it shows.
    ASSERT_EQ(::link(Path("config.ini").c_str(), Path("old.ini").c_str()), 0);

    EXPECT_EQ(Set("config.ini", u"skin", u"path", u"new"), TRUE);
    EXPECT_EQ(ReadBytes("config.ini"), "[skin]\npath=new\n");
    // config.ini shows the new text while the hard link old.ini keeps the old, so a new file took
    // the name instead of the old one being rewritten.
    EXPECT_EQ(ReadBytes("old.ini"), "[skin]\npath=old\n");
    // The replacement keeps the 0640 mode set above.
    EXPECT_EQ(fs::status(Path("config.ini")).permissions(),
              fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    EXPECT_EQ(FolderEntries(), (std::vector<std::string>{"config.ini", "old.ini"}));  // no temporary left
}

TEST_F(ProfileTest, WriteThroughASymbolicLinkKeepsTheLink) {
    fs::create_directory(Path("real"));
    WriteBytes("real/config.ini", "[skin]\npath=old\n");
    fs::create_symlink(Path("real/config.ini"), Path("config.ini"));
    EXPECT_EQ(Set("config.ini", u"skin", u"path", u"new"), TRUE);
    // The link itself survives and its target holds the new text, so the write goes to the file
    // the link names.
    EXPECT_TRUE(fs::is_symlink(Path("config.ini")));
    EXPECT_EQ(ReadBytes("real/config.ini"), "[skin]\npath=new\n");
}

TEST_F(ProfileTest, WriteRefusesTextThatBreaksTheFile) {
    const std::string before = "[skin]\npath=old\n";
    struct Case { const char16_t* section; const char16_t* key; const char16_t* value; };
    // Each case would add a line, end a header early or make a key unreadable: line breaks in any
    // part, ']' in a section, '=' in a key, an empty or blank key, or a key starting with '[' or
    // ';'.
    const Case cases[] = {
        {u"skin", u"path", u"a\n[evil]\nx=1"}, {u"skin", u"path", u"a\rb"}, {u"sk]in", u"path", u"v"},
        {u"skin\n", u"path", u"v"},           {u"skin", u"pa=th", u"v"},   {u"skin", u"", u"v"},
        {u"skin", u"  ", u"v"},               {u"skin", u"[x]", u"v"},     {u"skin", u";x", u"v"},
        {u"skin", u"pa\nth", u"v"},
    };
    for (const Case& c : cases) {
        WriteBytes("config.ini", before);
        EXPECT_EQ(Set("config.ini", c.section, c.key, c.value), FALSE) << qx::WideToUtf8(c.value);
        // A refused write leaves the file byte for byte as it was.
        EXPECT_EQ(ReadBytes("config.ini"), before);
    }
    // Unlike reading, a null section is refused for writing, as is a null file name.
    EXPECT_EQ(WritePrivateProfileStringW(nullptr, u"k", u"v", WidePath("config.ini").c_str()), FALSE);
    EXPECT_EQ(WritePrivateProfileStringW(u"s", u"k", u"v", nullptr), FALSE);
}

TEST_F(ProfileTest, WriteFailsCleanlyWhereItCannotWrite) {
    fs::create_directory(Path("folder.ini"));
    EXPECT_EQ(Set("folder.ini", u"skin", u"path", u"v"), FALSE);
    // Writing to a folder's name fails and leaves the folder in place.
    EXPECT_TRUE(fs::is_directory(Path("folder.ini")));

    // A path whose parent folder is missing fails too.
    EXPECT_EQ(Set("nofolder/config.ini", u"skin", u"path", u"v"), FALSE);

    WriteBytes("huge.ini", "[skin]\npath=x\n");
    ::truncate(Path("huge.ini").c_str(), 64 << 20);
    EXPECT_EQ(Set("huge.ini", u"skin", u"path", u"v"), FALSE);
    // The refused 64 MiB file keeps its size of 64u << 20 bytes.
    EXPECT_EQ(fs::file_size(Path("huge.ini")), 64u << 20);

    // A read-only file in a writable folder, and a writable file in a read-only folder.
    fs::create_directory(Path("open"));
    ::chmod(Path("open").c_str(), 0777);
    WriteBytes("open/readonly.ini", "[skin]\npath=old\n");
    ::chmod(Path("open/readonly.ini").c_str(), 0444);
    WriteBytes("open/writable.ini", "[skin]\npath=old\n");
    ::chmod(Path("open/writable.ini").c_str(), 0666);
    fs::create_directory(Path("closed"));
    WriteBytes("closed/writable.ini", "[skin]\npath=old\n");
    ::chmod(Path("closed/writable.ini").c_str(), 0666);
    const std::u16string readonly = WidePath("open/readonly.ini");
    const std::u16string writable = WidePath("closed/writable.ini");
    const std::u16string allowed = WidePath("open/writable.ini");
    // As the unprivileged user, the read-only file is refused even though its folder is open to
    // all, the writable file in closed is refused, and only open/writable.ini takes the new value.
    EXPECT_TRUE(AsUnprivileged([&] {
        return WritePrivateProfileStringW(u"skin", u"path", u"new", readonly.c_str()) == FALSE &&
               WritePrivateProfileStringW(u"skin", u"path", u"new", writable.c_str()) == FALSE &&
               WritePrivateProfileStringW(u"skin", u"path", u"new", allowed.c_str()) == TRUE;
    }));
    EXPECT_EQ(ReadBytes("open/writable.ini"), "[skin]\npath=new\n");
    EXPECT_EQ(ReadBytes("open/readonly.ini"), "[skin]\npath=old\n");
    EXPECT_EQ(ReadBytes("closed/writable.ini"), "[skin]\npath=old\n");
    // The entry listed in closed is still writable.ini.
    EXPECT_EQ(fs::directory_iterator(Path("closed"))->path().filename(), "writable.ini");
}

}  // namespace
