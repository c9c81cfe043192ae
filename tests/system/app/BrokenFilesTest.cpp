// Broken files at start-up, one row each: a skin.ini or skin images that cannot draw the window,
// absurd numbers, and a config.ini that is no readable file. Each time the program opens its
// window pair (with the default skin where the chosen one cannot be used, said in one line on
// standard error) and writes nothing but the fall-back its rules write.

#include "system/BrowserTest.h"

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>

#include "platform/base/Paths.h"
#include "platform/base/Strings.h"
#include "skin/SkinFile.h"
#include "support/PngFiles.h"

namespace qx::systest {
namespace {

namespace fs = std::filesystem;

// A title colour different from skin::kTitle, so the title pixel tells whether Mine or Default was
// drawn.
constexpr std::uint32_t kMineTitle = 0xFF0000FF;
constexpr const char* kMineConfig = "[skin]\r\npath=skin\\Mine\\\r\n";

// What is at a path, as far as a write could change it.
std::string Describe(const std::string& path) {
    // lstat describes a link itself instead of following it, so a loop or a link to /dev/zero is
    // reported by its target and never read.
    struct stat st {};
    if (::lstat(path.c_str(), &st) != 0) return "nothing";
    if (S_ISLNK(st.st_mode)) return "link to " + fs::read_symlink(path).string();
    if (S_ISDIR(st.st_mode)) return "folder";
    // A fifo is only named, because opening it to read would wait for a writer.
    if (S_ISFIFO(st.st_mode)) return "fifo";
    std::ifstream in(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    // The mode bits are printed in decimal by to_string, and the full contents are included so any
    // write to the file changes the description.
    return "file, mode " + std::to_string(st.st_mode & 07777) + ": " + bytes.str();
}

// Only .png entries directly in the folder are changed; skin.ini and subfolders are left alone.
void ForEachImage(const std::string& folder, const std::function<void(const std::string&)>& change) {
    for (const auto& entry : fs::directory_iterator(folder)) {
        if (entry.path().extension() == ".png") change(entry.path().string());
    }
}

// Binary mode with truncation, so exactly these bytes end up in the file, even when bytes is
// empty.
void WriteFile(const std::string& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

struct BrokenCase {
    const char* name;
    const char* config;                                  // config.ini before, when it is a file
    std::function<void(const std::string&)> damage;      // given the program folder
    const char* skinUsed;                                // under the program folder
    std::uint32_t title;                                 // the title bar's colour on the screen
    bool fallBack;                                       // said on standard error
    const char* configAfter;                             // null: config.ini as it was
};

class BrokenFilesTest : public BrowserTest, public ::testing::WithParamInterface<BrokenCase> {};

TEST_P(BrokenFilesTest, TheProgramOpensItsWindowAndWritesNothingButTheFallBack) {
    const BrokenCase& c = GetParam();
    // Mine sits beside the Default skin that SetUp wrote, so a fall-back always has a working skin
    // to use.
    WriteSkin("skin/Mine/", {kMineTitle});
    WriteConfig(c.config);
    c.damage(Folder());
    // Taken after the damage, so the check compares against the damaged state and not the config
    // text.
    const std::string configBefore = Describe(Folder() + "config.ini");

    CString strSkinFolder;
    bool bWindowsUp = false;
    std::uint32_t title = 0;
    // The step only records values, and they are checked after Run, once standard error has been
    // captured.
    Then([&] {
        strSkinFolder = CSkinFile::GetInstance().GetSkinFolder();
        bWindowsUp = Background() && MainFrame() && ::IsWindowVisible(Background()->GetSafeHwnd()) &&
                     ::IsWindowVisible(MainFrame()->GetSafeHwnd()) && WindowRect(Background()) == kStartRect;
        // Title tiles start at 8, 18, 28, ..., so x 30 is tile body, not a marker column.
        title = SkinPixel(30, 25);
    });
    ::testing::internal::CaptureStderr();
    const int exitCode = Run();
    const std::string errors = ::testing::internal::GetCapturedStderr();

    EXPECT_EQ(exitCode, 0);
    EXPECT_TRUE(bWindowsUp);
    EXPECT_EQ(strSkinFolder, qx::GetProgramFolder() + qx::Utf8ToWide(c.skinUsed));
    EXPECT_EQ(title, c.title) << std::hex << title;
    std::istringstream lines(errors);
    int said = 0;
    // rfind at position 0 checks for a line that starts with "qxbrowser:"; only such lines are
    // counted.
    for (std::string line; std::getline(lines, line);) said += line.rfind("qxbrowser:", 0) == 0;
    EXPECT_EQ(said, c.fallBack ? 1 : 0) << errors;
    if (c.fallBack) {
        EXPECT_NE(errors.find("using the default skin"), std::string::npos) << errors;
    }
    const std::string configAfter = Describe(Folder() + "config.ini");
    // configAfter is matched as a substring; for example, a missing skin.ini is expected to leave
    // config.ini naming skin\Default\.
    if (c.configAfter) {
        EXPECT_NE(configAfter.find(c.configAfter), std::string::npos) << configAfter;
    } else {
        EXPECT_EQ(configAfter, configBefore);
    }
}

const std::string kMine = "skin/Mine/";

// The name generator gives each row its own name, which is why every name must be unique and
// usable in a test name.
INSTANTIATE_TEST_SUITE_P(
    Cases, BrokenFilesTest,
    ::testing::Values(
        BrokenCase{"SkinIniMissing", kMineConfig, [](const std::string& f) { fs::remove(f + kMine + "skin.ini"); },
                   "skin\\Default\\", skin::kTitle, true, "path=skin\\Default\\"},
        BrokenCase{"SkinIniEmpty", kMineConfig, [](const std::string& f) { WriteFile(f + kMine + "skin.ini", ""); },
                   "skin\\Default\\", skin::kTitle, true, nullptr},
        BrokenCase{"SkinIniRandomBytes", kMineConfig,
                   [](const std::string& f) {
                       std::string bytes;
                       // A fixed sequence of 4096 bytes with values 0 to 250, the same on every
                       // run.
                       for (int i = 0; i < 4096; ++i) bytes.push_back(static_cast<char>((i * 7919 + 13) % 251));
                       WriteFile(f + kMine + "skin.ini", bytes);
                   },
                   "skin\\Default\\", skin::kTitle, true, nullptr},
        BrokenCase{"SkinIniAFolder", kMineConfig,
                   [](const std::string& f) {
                       fs::remove(f + kMine + "skin.ini");
                       // skin.ini is replaced by a folder of the same name.
                       fs::create_directory(f + kMine + "skin.ini");
                   },
                   "skin\\Default\\", skin::kTitle, true, nullptr},
        BrokenCase{"EveryImageMissing", kMineConfig,
                   [](const std::string& f) { ForEachImage(f + kMine, [](const std::string& p) { fs::remove(p); }); },
                   "skin\\Default\\", skin::kTitle, true, nullptr},
        BrokenCase{"EveryImageEmpty", kMineConfig,
                   [](const std::string& f) { ForEachImage(f + kMine, [](const std::string& p) { WriteFile(p, ""); }); },
                   "skin\\Default\\", skin::kTitle, true, nullptr},
        BrokenCase{"EveryImageTruncated", kMineConfig,
                   [](const std::string& f) {
                       ForEachImage(f + kMine, [](const std::string& p) {
                           // A valid 64 x 64 PNG with its last 20 bytes cut off.
                           const std::string png = qx::test::BlackPng(64, 64);
                           WriteFile(p, png.substr(0, png.size() - 20));
                       });
                   },
                   "skin\\Default\\", skin::kTitle, true, nullptr},
        BrokenCase{"EveryImageNotAPng", kMineConfig,
                   [](const std::string& f) {
                       // Every image is replaced by text that starts with a GIF header.
                       ForEachImage(f + kMine, [](const std::string& p) { WriteFile(p, "GIF89a not a png at all"); });
                   },
                   "skin\\Default\\", skin::kTitle, true, nullptr},
        BrokenCase{"EveryImageHuge", kMineConfig,
                   [](const std::string& f) {
                       // A single 16000 x 16000 PNG is made once and written over every image.
                       const std::string huge = qx::test::BlackPng(16000, 16000);
                       ForEachImage(f + kMine, [&](const std::string& p) { WriteFile(p, huge); });
                   },
                   "skin\\Default\\", skin::kTitle, true, nullptr},
        // Tiny images draw the window all the same, tiled.
        BrokenCase{"EveryImageOnePixel", kMineConfig,
                   [](const std::string& f) {
                       // 1 x 1 images still count as drawable, so Mine stays in use and the title
                       // reads opaque black.
                       ForEachImage(f + kMine, [](const std::string& p) { WriteFile(p, qx::test::BlackPng(1, 1)); });
                   },
                   "skin\\Mine\\", 0xFF000000, false, nullptr},
        // Numbers far outside any screen place the elements outside the window; the window stays.
        BrokenCase{"AbsurdNumbers", kMineConfig,
                   [](const std::string& f) {
                       std::ifstream in(f + kMine + "skin.ini");
                       std::stringstream text;
                       text << in.rdbuf();
                       std::string ini = text.str();
                       auto replace = [&ini](const std::string& from, const std::string& to) {
                           const std::size_t at = ini.find(from);
                           // ASSERT inside the lambda only returns from the lambda, but a string
                           // that is not found still fails the test.
                           ASSERT_NE(at, std::string::npos) << from;
                           ini.replace(at, from.size(), to);
                       };
                       replace("ADDRESS_PAGE_INPUT=none.png,120,44,120-310,16,L",
                               "ADDRESS_PAGE_INPUT=none.png,-2147483648,2147483647,2147483647-2147483647,9e99,RR");
                       replace("TITLE_BAR_TEXT=none.png,36,8,36-130,18,T",
                               "TITLE_BAR_TEXT=none.png,1,1,-2147483648--2147483648,--,B");
                       replace("BTN_TITLE_MAX=max.png,80,4,36,26,R", "BTN_TITLE_MAX=max.png,2147483647,-2147483648,99999999999,-5,R");
                       replace("BG_COLOR=FF00FF", "BG_COLOR=FFFFFFFFFFFFFFFFFFFF");
                       // A second [IMG] section is added with a close button given extreme
                       // numbers.
                       ini += "[IMG]\nBTN_TITLE_CLOSE=max.png,-2147483648,2147483647,-1,2147483647,R\n";
                       WriteFile(f + kMine + "skin.ini", ini);
                   },
                   "skin\\Mine\\", kMineTitle, false, nullptr},
        BrokenCase{"ConfigIniAFolder", kMineConfig,
                   [](const std::string& f) {
                       fs::remove(f + "config.ini");
                       // config.ini is replaced by a folder of the same name.
                       fs::create_directory(f + "config.ini");
                   },
                   "skin\\Default\\", skin::kTitle, true, nullptr},
        BrokenCase{"ConfigIniAFifo", kMineConfig,
                   [](const std::string& f) {
                       fs::remove(f + "config.ini");
                       // A fifo with no writer: a plain read of it would wait forever.
                       ASSERT_EQ(::mkfifo((f + "config.ini").c_str(), 0644), 0);
                   },
                   "skin\\Default\\", skin::kTitle, true, nullptr},
        BrokenCase{"ConfigIniALinkToDevZero", kMineConfig,
                   [](const std::string& f) {
                       fs::remove(f + "config.ini");
                       // A link to /dev/zero, which gives endless zero bytes when read.
                       fs::create_symlink("/dev/zero", f + "config.ini");
                   },
                   "skin\\Default\\", skin::kTitle, true, nullptr},
        BrokenCase{"ConfigIniASymlinkLoop", kMineConfig,
                   [](const std::string& f) {
                       fs::remove(f + "config.ini");
                       // Two links that point at each other, so following either one never reaches
                       // a file.
                       fs::create_symlink(f + "loop.ini", f + "config.ini");
                       fs::create_symlink(f + "config.ini", f + "loop.ini");
                   },
                   "skin\\Default\\", skin::kTitle, true, nullptr},
        // Unreadable: as root the program still reads it (and takes the skin it names); as
        // anyone else it reads as missing, and the fall-back cannot be written into it either.
        BrokenCase{"ConfigIniUnreadable", kMineConfig,
                   [](const std::string& f) { fs::permissions(f + "config.ini", fs::perms::none); },
                   ::geteuid() == 0 ? "skin\\Mine\\" : "skin\\Default\\", ::geteuid() == 0 ? kMineTitle : skin::kTitle,
                   ::geteuid() != 0, nullptr}),
    [](const auto& param) { return std::string(param.param.name); });

}  // namespace
}  // namespace qx::systest
