/*
 * Tests for how the program picks its skin folder at start. ResolveSkinFolder reads the [skin]
 * path from config.ini, accepts it only if the folder under the program folder holds a skin.ini
 * that can draw the window, and otherwise falls back to skin\Default\; CSkinFile and CConfigFile
 * must then report the same folder. When the stored path is unusable, config.ini is rewritten to
 * the default in the file's own line endings and encoding. When only the skin is broken,
 * config.ini is left alone. SetSkinFolder stores the folder relative to the program folder. Each
 * case starts from a fresh folder and freshly reset readers, because both readers are
 * process-wide.
 */
#include <algorithm>
#include <optional>

#include "platform/base/Profile.h"
#include "skin/ConfigFile.h"
#include "skin/SkinFile.h"
#include "skin/SkinFolder.h"
#include "unit/skin/SkinTestFolder.h"

using namespace std::string_literals;

namespace {

class SkinFolderTest : public SkinTestFolder {
protected:
    CString ConfigPath() const {
        WCHAR buffer[260];
        GetPrivateProfileStringW(u"skin", u"path", u"<none>", buffer, 260, (ProgramFolder() + u"config.ini").c_str());
        return buffer;
    }
};

TEST_F(SkinFolderTest, ResolutionCases) {
    struct Case {
        const char* name;
        std::optional<std::string> config;         // config.ini before; none: missing
        std::vector<CString> skins;                // folders that hold a skin.ini
        CString expectedFolder;                    // relative to the program folder
        std::optional<std::string> expectedConfig; // config.ini after; none: unchanged
    };
    const CString kBlue = u"skin\\Blue\\";
    const CString kDefault = u"skin\\Default\\";
    // The cases show that a rewrite keeps comments and other keys, appends the missing key or
    // section, and rejects a path with no trailing backslash as well as an absolute path.
    const Case cases[] = {
        {"good config", "; my skin\r\n[skin]\r\npath=skin\\Blue\\\r\n", {kBlue, kDefault}, kBlue, std::nullopt},
        {"missing key", "; my skin\r\n[skin]\r\nother=1\r\n", {kBlue, kDefault}, kDefault,
         "; my skin\r\n[skin]\r\nother=1\r\npath=skin\\Default\\\r\n"},
        {"missing section", "[x]\ny=1\n", {kDefault}, kDefault, "[x]\ny=1\n[skin]\npath=skin\\Default\\\n"},
        {"folder without skin.ini", "[skin]\r\npath=skin\\Empty\\\r\n", {kDefault}, kDefault,
         "[skin]\r\npath=skin\\Default\\\r\n"},
        {"path without trailing backslash", "[skin]\npath=skin\\Blue\n", {kBlue, kDefault}, kDefault,
         "[skin]\npath=skin\\Default\\\n"},
        {"absolute path", "[skin]\npath=/usr/share/skin/\n", {kDefault}, kDefault, "[skin]\npath=skin\\Default\\\n"},
        {"config.ini missing", std::nullopt, {kBlue, kDefault}, kDefault, "[skin]\npath=skin\\Default\\\n"},
        {"UTF-16 config kept UTF-16", "\xFF\xFE[\0s\0k\0i\0n\0]\0\n\0"s, {kDefault}, kDefault,
         "\xFF\xFE[\0s\0k\0i\0n\0]\0\n\0p\0a\0t\0h\0=\0s\0k\0i\0n\0\\\0D\0e\0f\0a\0u\0l\0t\0\\\0\n\0"s},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // TearDown then SetUp gives each case a new folder and new readers; otherwise the
        // singletons would keep the previous case's folder.
        TearDown();
        SetUp();
        // skin\Empty exists in every case but never has a skin.ini, which is what the "folder
        // without skin.ini" case points at.
        MakeFolder(u"skin\\Empty");
        for (const CString& skin : c.skins) WriteUsableSkin(skin);
        if (c.config) WriteFile(u"config.ini", *c.config);

        EXPECT_EQ(ResolveSkinFolder(), ProgramFolder() + c.expectedFolder);
        EXPECT_EQ(CSkinFile::GetInstance().GetSkinFolder(), ProgramFolder() + c.expectedFolder);
        EXPECT_EQ(CConfigFile::GetInstance().GetSkinFolder(), ProgramFolder() + c.expectedFolder);
        // With no expected text, the file must be byte-for-byte as before; a missing config.ini
        // with nothing expected compares as "".
        EXPECT_EQ(ReadFile(u"config.ini"), c.expectedConfig.value_or(c.config.value_or("")));
    }
}

// A skin.ini that is there but cannot draw the window: the default skin for this run, and
// config.ini keeps naming the chosen skin, so that it is back once mended.
TEST_F(SkinFolderTest, ASkinThatCannotDrawTheWindowGivesTheDefaultForThisRunOnly) {
    struct Case {
        const char* name;
        std::optional<std::string> skinIni;  // none: a usable skin.ini whose frame image is missing
    };
    const Case cases[] = {
        {"empty", ""},
        {"no frame areas", "[IMG]\nBG_IMAGE=frame.png\n"},
        {"frame image missing", std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        WriteUsableSkin(u"skin\\Default\\");
        WriteUsableSkin(u"skin\\Blue\\");
        // Blue is spoiled either by replacing its skin.ini or by deleting the one image its usable
        // skin.ini draws from.
        if (c.skinIni) WriteFile(u"skin\\Blue\\skin.ini", *c.skinIni);
        else std::filesystem::remove(FileSystemPath(u"skin\\Blue\\frame.png"));
        const std::string config = "[skin]\npath=skin\\Blue\\\n";
        WriteFile(u"config.ini", config);
        ::testing::internal::CaptureStderr();
        // The fallback has to print exactly one line naming the unusable folder, and config.ini
        // stays naming Blue.
        EXPECT_EQ(ResolveSkinFolder(), ProgramFolder() + u"skin\\Default\\");
        const std::string said = ::testing::internal::GetCapturedStderr();
        EXPECT_EQ(CSkinFile::GetInstance().GetSkinFolder(), ProgramFolder() + u"skin\\Default\\");
        EXPECT_EQ(ReadFile(u"config.ini"), config);
        EXPECT_NE(said.find("skin\\Blue\\ cannot be used"), std::string::npos) << said;
        EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;
    }
}

// No skin exists at all: resolution still returns the default and writes it to config.ini, but
// CSkinFile reports an empty folder, colour 0, an empty image, and a button location of zero width
// instead of null.
TEST_F(SkinFolderTest, MissingDefaultSkinStillStartsWithEmptyElements) {
    WriteFile(u"config.ini", "[skin]\npath=skin\\Gone\\\n");
    EXPECT_EQ(ResolveSkinFolder(), ProgramFolder() + u"skin\\Default\\");
    EXPECT_EQ(ConfigPath(), u"skin\\Default\\");
    CSkinFile& skin = CSkinFile::GetInstance();
    EXPECT_EQ(skin.GetSkinFolder(), u"");
    EXPECT_EQ(skin.GetBackgroundColor(), 0u);
    EXPECT_EQ(skin.ReadButtonLocation(u"BTN_BACK")->m_nWidth, 0);
    EXPECT_EQ(skin.GetBackgroundImage(), u"");
}

// CConfigFile caches the first read; a later edit to config.ini is not seen until the readers are
// reset.
TEST_F(SkinFolderTest, ConfiguredFolderIsReadOnce) {
    WriteFile(u"config.ini", "[skin]\npath=skin\\Blue\\\n");
    CConfigFile& config = CConfigFile::GetInstance();
    EXPECT_EQ(config.GetSkinFolder(), ProgramFolder() + u"skin\\Blue\\");
    WriteFile(u"config.ini", "[skin]\npath=skin\\Red\\\n");
    EXPECT_EQ(config.GetSkinFolder(), ProgramFolder() + u"skin\\Blue\\");
}

// Without config.ini the folder is the program folder itself; a usable skin there is kept, and no
// config.ini is written.
TEST_F(SkinFolderTest, MissingConfigMeansTheProgramFolder) {
    EXPECT_EQ(CConfigFile::GetInstance().GetSkinFolder(), ProgramFolder());
    WriteUsableSkin(u"");
    EXPECT_EQ(ResolveSkinFolder(), ProgramFolder());
    EXPECT_FALSE(Exists(u"config.ini"));
}

TEST_F(SkinFolderTest, FolderOutsideTheProgramFolderIsStoredUnchanged) {
    WriteFile(u"config.ini", "[skin]\npath=skin\\Blue\\\n");
    // A folder that does not start with the program folder is stored exactly as given.
    CConfigFile::GetInstance().SetSkinFolder(u"/elsewhere/skin/");
    EXPECT_EQ(ConfigPath(), u"/elsewhere/skin/");
    EXPECT_EQ(CConfigFile::GetInstance().GetSkinFolder(), u"/elsewhere/skin/");

    // The next start joins it after the program folder, finds nothing and falls back.
    ResetReaders();
    // An empty skin.ini in Default is enough for the fallback target, so falling back does not
    // require the default to be drawable.
    WriteFile(u"skin\\Default\\skin.ini", "");
    EXPECT_EQ(ResolveSkinFolder(), ProgramFolder() + u"skin\\Default\\");
    EXPECT_EQ(ConfigPath(), u"skin\\Default\\");
}

TEST_F(SkinFolderTest, SkinFolderGoesToConfigIniNotToTheCurrentFile) {
    WriteFile(u"skin\\Blue\\skin.ini", "[COLOR]\nBG_COLOR=FF00FF\n");
    // The current profile file is switched to a skin's skin.ini; SetSkinFolder must still write
    // config.ini and leave that as the current profile file.
    SelectProfileFile(ProgramFolder() + u"skin\\Blue\\skin.ini");
    CConfigFile::GetInstance().SetSkinFolder(ProgramFolder() + u"skin\\Default\\");
    EXPECT_EQ(ReadFile(u"skin\\Blue\\skin.ini"), "[COLOR]\nBG_COLOR=FF00FF\n");
    EXPECT_EQ(ReadFile(u"config.ini"), "[skin]\npath=skin\\Default\\\n");
    EXPECT_EQ(GetCurrentProfileFile(), ProgramFolder() + u"config.ini");
}

TEST_F(SkinFolderTest, ProgramFolderTextIsRemovedWherever) {
    // The relative form drops every exact occurrence of the program folder's text.
    CConfigFile::GetInstance().SetSkinFolder(ProgramFolder() + u"skin\\" + ProgramFolder() + u"x\\");
    // Both occurrences are removed: program folder + "skin\" + program folder + "x\" becomes
    // "skin\x\".
    EXPECT_EQ(ConfigPath(), u"skin\\x\\");
}

}  // namespace
