/*
 * Checks where the program keeps files it reads and writes when its own folder may be read-only.
 * ChooseFilePlace is tried as a pure table, GetUserConfigFolder against XDG_CONFIG_HOME and HOME,
 * and PathForReading, PathForWriting and CanWriteInProgramFolder against temporary folders. In
 * those tests the program folder and its writability check come from the ForTesting hooks, which
 * the fixture clears in TearDown. SavedVariable puts changed environment variables back after each
 * test.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>

#include "platform/base/Paths.h"
#include "platform/base/Strings.h"
#include "platform/base/UserFiles.h"
#include "support/TempFolder.h"

namespace {

using qx::FilePlace;

TEST(ChooseFilePlace, WritableProgramFolderKeepsEverythingInPlace) {
    struct Case {
        bool writable;
        bool userCopy;
        bool forWriting;
        FilePlace expected;
    };
    // A writable program folder always wins; when it is read-only, only a read without a user copy
    // stays in the program folder.
    const Case cases[] = {
        {true, false, false, FilePlace::ProgramFolder},
        {true, false, true, FilePlace::ProgramFolder},
        // A copy left from a time the folder was read-only does not take over a writable folder.
        {true, true, false, FilePlace::ProgramFolder},
        {true, true, true, FilePlace::ProgramFolder},
        // Read-only: reads fall back to the shipped file until the user has a copy.
        {false, false, false, FilePlace::ProgramFolder},
        {false, true, false, FilePlace::UserFolder},
        {false, false, true, FilePlace::UserFolder},
        {false, true, true, FilePlace::UserFolder},
    };
    for (const Case& c : cases) {
        // Adds the case's three flags to any failure message.
        SCOPED_TRACE(testing::Message() << "writable " << c.writable << ", copy " << c.userCopy << ", write " << c.forWriting);
        EXPECT_EQ(qx::ChooseFilePlace(c.writable, c.userCopy, c.forWriting), c.expected);
    }
}

// Environment variables a test changes, put back afterwards.
class SavedVariable {
public:
    // An unset variable leaves m_value empty, which is told apart from a variable set to an empty
    // string.
    explicit SavedVariable(const char* name) : m_name(name) {
        if (const char* value = std::getenv(name)) m_value = value;
    }
    // Puts the saved value back, or removes the variable if it was unset, overwriting whatever the
    // test set.
    ~SavedVariable() {
        if (m_value) setenv(m_name, m_value->c_str(), 1);
        else unsetenv(m_name);
    }
    // Not copyable, so the restore runs once per saved variable.
    SavedVariable(const SavedVariable&) = delete;
    SavedVariable& operator=(const SavedVariable&) = delete;

private:
    // Kept as a pointer, so the name must outlive this object; callers pass string literals.
    const char* m_name;
    std::optional<std::string> m_value;
};

TEST(GetUserConfigFolder, FollowsTheXdgRules) {
    SavedVariable config("XDG_CONFIG_HOME");
    SavedVariable home("HOME");
    struct Case {
        const char* xdgConfigHome;  // null: unset
        const char* expected;
    };
    // An absolute value gets one separator before qxbrowser/, so "/srv/conf" and "/srv/conf/"
    // agree; unset, empty or relative values fall back to HOME plus .config.
    const Case cases[] = {
        {"/srv/conf", "/srv/conf/qxbrowser/"},
        {"/srv/conf/", "/srv/conf/qxbrowser/"},
        {nullptr, "/home/ann/.config/qxbrowser/"},
        {"", "/home/ann/.config/qxbrowser/"},
        {"relative/conf", "/home/ann/.config/qxbrowser/"},  // only absolute paths count
    };
    // HOME is fixed so the fallback is known; the SavedVariable home restores it.
    setenv("HOME", "/home/ann", 1);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.xdgConfigHome ? c.xdgConfigHome : "(unset)");
        if (c.xdgConfigHome) setenv("XDG_CONFIG_HOME", c.xdgConfigHome, 1);
        else unsetenv("XDG_CONFIG_HOME");
        EXPECT_EQ(qx::GetUserConfigFolder(), qx::Utf8ToWide(c.expected));
    }
}

// An installed program folder with config.ini and the settings database, read-only to the user;
// the user's configuration folder is a scratch folder of its own.
class ReadOnlyProgramFolderTest : public testing::Test {
protected:
    void SetUp() override {
        // Builds config/data so the shipped database has its folder.
        std::filesystem::create_directories(m_program.Path() / "config" / "data");
        m_program.WriteBytes("config.ini", "[skin]\npath=skin\\Default\\\n");
        m_program.WriteBytes("config/data/config.qxdata", "shipped database");
        qx::SetProgramFolderForTesting(m_program.Folder());
        // Always answers not writable, whatever the temporary folder's real permissions.
        qx::SetProgramFolderWritableForTesting([](std::u16string_view) { return false; });
        // Each test starts as the user whose configuration folder is m_ann.
        UseUser(m_ann);
    }
    void TearDown() override {
        qx::SetProgramFolderWritableForTesting(nullptr);
        qx::SetProgramFolderForTesting(u"");
    }
    // XDG_CONFIG_HOME picks the user: copies made for writing land under that folder's qxbrowser/.
    void UseUser(const qx::test::TempFolder& user) { setenv("XDG_CONFIG_HOME", user.Path().c_str(), 1); }
    static std::string Read(const std::u16string& path) {
        std::ifstream in(qx::ToFileSystemPath(path), std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }

    // Declared first, so it is destroyed last and puts XDG_CONFIG_HOME back after the folders are
    // gone.
    SavedVariable m_saved{"XDG_CONFIG_HOME"};
    qx::test::TempFolder m_program;
    qx::test::TempFolder m_ann;
    qx::test::TempFolder m_bob;
};

TEST_F(ReadOnlyProgramFolderTest, ReadsFallBackToTheShippedFileAndCreateNothing) {
    // Library paths use backslashes and are joined straight onto Folder(), which therefore ends
    // with a separator.
    EXPECT_EQ(qx::PathForReading(u"config\\data\\config.qxdata"), m_program.Folder() + u"config\\data\\config.qxdata");
    EXPECT_EQ(qx::PathForReading(u"config.ini"), m_program.Folder() + u"config.ini");
    // Reading must not create the user's qxbrowser folder.
    EXPECT_FALSE(std::filesystem::exists(m_ann.Path() / "qxbrowser"));
}

TEST_F(ReadOnlyProgramFolderTest, FirstWriteCopiesTheShippedFileForThisUserOnly) {
    const std::u16string annCopy = qx::Utf8ToWide(m_ann.Path("qxbrowser/config/data/config.qxdata"));
    // The first write returns ann's path and copies the shipped file there, creating config/data
    // under qxbrowser.
    EXPECT_EQ(qx::PathForWriting(u"config\\data\\config.qxdata"), qx::Utf8ToWide(m_ann.Path("qxbrowser/")) + u"config\\data\\config.qxdata");
    EXPECT_EQ(Read(annCopy), "shipped database");
    // Changes ann's copy so later reads can tell it apart from the shipped file.
    std::ofstream(qx::ToFileSystemPath(annCopy), std::ios::binary) << "ann's settings";

    // A second write keeps the copy; reads now find it.
    qx::PathForWriting(u"config\\data\\config.qxdata");
    // With a copy present, the second write keeps it and reads go to it, while the shipped file
    // stays unchanged.
    EXPECT_EQ(Read(qx::PathForReading(u"config\\data\\config.qxdata")), "ann's settings");
    EXPECT_EQ(Read(m_program.Folder() + u"config\\data\\config.qxdata"), "shipped database");

    // bob has no copy, so his read sees the shipped file and his first write copies it fresh.
    UseUser(m_bob);
    EXPECT_EQ(Read(qx::PathForReading(u"config\\data\\config.qxdata")), "shipped database");
    EXPECT_EQ(Read(qx::PathForWriting(u"config\\data\\config.qxdata")), "shipped database");
}

TEST_F(ReadOnlyProgramFolderTest, CopyOfAReadOnlyShippedFileIsWritableByItsUser) {
    std::filesystem::permissions(m_program.Path() / "config.ini", std::filesystem::perms::owner_read |
                                 std::filesystem::perms::group_read | std::filesystem::perms::others_read);
    const std::u16string copy = qx::PathForWriting(u"config.ini");
    const auto perms = std::filesystem::status(qx::ToFileSystemPath(copy)).permissions();
    // The copy must gain owner write, or the user could not change the very file copied for
    // writing.
    EXPECT_NE(perms & std::filesystem::perms::owner_write, std::filesystem::perms::none);
    EXPECT_EQ(Read(copy), "[skin]\npath=skin\\Default\\\n");
}

TEST_F(ReadOnlyProgramFolderTest, MissingShippedFileGivesTheUsersPathWithoutACopy) {
    std::filesystem::remove(m_program.Path() / "config.ini");
    // Without a shipped file the user's path is still returned, but no file is made there.
    EXPECT_EQ(qx::PathForWriting(u"config.ini"), qx::Utf8ToWide(m_ann.Path("qxbrowser/config.ini")));
    EXPECT_FALSE(std::filesystem::exists(m_ann.Path("qxbrowser/config.ini")));
}

TEST(ProgramFolderWritable, WritableFolderWritesInPlace) {
    qx::test::TempFolder program;
    program.WriteBytes("config.ini", "[skin]\n");
    qx::SetProgramFolderForTesting(program.Folder());
    // No writability override is set here, so the real check runs on a folder this process
    // created.
    EXPECT_TRUE(qx::CanWriteInProgramFolder(u"config.ini"));
    EXPECT_EQ(qx::PathForWriting(u"config.ini"), program.Folder() + u"config.ini");
    // A folder that does not exist cannot take a file.
    EXPECT_FALSE(qx::CanWriteInProgramFolder(u"config\\data\\config.qxdata"));
    // Clears the program folder so later tests do not inherit it.
    qx::SetProgramFolderForTesting(u"");
}

}  // namespace
