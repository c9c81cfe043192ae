/*
 * Tests of ReadSetting and WriteSetting against tbl_setting in the settings database, with each
 * test using a database file in a scratch program folder. Each test calls the two functions on the
 * fixture's path, or first changes the database through CQXSqlDatabase or the file through the
 * file system. Failures are checked through Raised, which hands back the CQXSqlException an action
 * throws so its code and message can be compared. Two plain tests check the path built from a
 * program folder and the database in the build's program folder.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>

#include "platform/base/Paths.h"
#include "platform/base/Strings.h"
#include "settings/QXSqlDatabase.h"
#include "settings/QXSqlException.h"
#include "settings/SettingsTable.h"
#include "support/ScratchSettings.h"

using qx::test::TempFolder;

namespace {

// A program folder of our own with config/data/ and, unless a test removes it, the settings
// database in the shape the program ships it.
class SettingsTableTest : public testing::Test {
protected:
    // The file system path of the scratch database, for checks and changes made outside SQL.
    std::filesystem::path DatabaseFile() const { return m_settings.DatabaseFile(); }

    // Opens its own connection on each call, so it sees what earlier calls committed.
    int RowCount() {
        CQXSqlDatabase db;
        db.Open(m_strPath);
        return db.QueryInteger(u"SELECT count(*) FROM tbl_setting");
    }

    // Runs the action and returns the exception it throws. If none is thrown, it records a
    // non-fatal failure and returns an exception with code 0 and an empty message, which each
    // caller's code check then also rejects.
    CQXSqlException Raised(const std::function<void()>& action) {
        try {
            action();
        } catch (const CQXSqlException& e) {
            return e;
        }
        ADD_FAILURE() << "no CQXSqlException was raised";
        return CQXSqlException(0, u"");
    }

    qx::test::ScratchSettings m_settings;
    const TempFolder& m_folder = m_settings.Folder();
    // Initialized after m_settings and m_folder by declaration order, so the path is read once the
    // scratch settings exist.
    std::u16string m_strPath = SettingsDatabasePath();
};

}  // namespace

TEST(SettingsDatabasePath, FollowsTheProgramFolder) {
    qx::SetProgramFolderForTesting(u"D:\\apps\\browser\\");
    // The path is the folder followed by config\data\config.qxdata.
    EXPECT_EQ(SettingsDatabasePath(), u"D:\\apps\\browser\\config\\data\\config.qxdata");
    qx::SetProgramFolderForTesting(u"/opt/qx/bin/");
    // The backslash segments are added as they are, even after a folder written with forward
    // slashes.
    EXPECT_EQ(SettingsDatabasePath(), u"/opt/qx/bin/config\\data\\config.qxdata");
    qx::SetProgramFolderForTesting(u"");
}

TEST_F(SettingsTableTest, ReadsTheShippedKeys) {
    EXPECT_TRUE(std::filesystem::exists(DatabaseFile()));
    EXPECT_EQ(ReadSetting(m_strPath, u"startpage"), u"https://start.example/");
    EXPECT_EQ(ReadSetting(m_strPath, u"defaultengine"), u"baidu");
}

TEST_F(SettingsTableTest, WrittenValuesReadBackExactly) {
    const std::u16string values[] = {
        u"https://www.example.org/path?q=1&r=2", u"栎木网络 \U0001F600", u"it's", u"''", u"back\\slash \"quoted\"",
        u"x'; DELETE FROM tbl_setting; --", u"", u"tab\tand\nline", std::u16string(100000, u'页'),
    };
    // Each value overwrites the same key and reads back unchanged: quotes, SQL text, the empty
    // string, control characters and a string of 100000 units.
    for (const std::u16string& value : values) {
        EXPECT_TRUE(WriteSetting(m_strPath, u"startpage", value));
        EXPECT_EQ(ReadSetting(m_strPath, u"startpage"), value) << qx::WideToUtf8(value.substr(0, 40));
    }
    EXPECT_EQ(ReadSetting(m_strPath, u"defaultengine"), u"baidu");
    // Still two rows, so each write updated the existing row instead of adding one.
    EXPECT_EQ(RowCount(), 2);
}

TEST_F(SettingsTableTest, KeyWithoutARowReadsEmptyAndIsStoredOnWrite) {
    EXPECT_EQ(ReadSetting(m_strPath, u"homepage"), u"");
    // A key carrying SQL text is matched as plain text, so no row is found.
    EXPECT_EQ(ReadSetting(m_strPath, u"startpage' OR '1'='1"), u"");

    EXPECT_TRUE(WriteSetting(m_strPath, u"homepage", u"https://home.example/"));
    EXPECT_EQ(ReadSetting(m_strPath, u"homepage"), u"https://home.example/");
    EXPECT_TRUE(WriteSetting(m_strPath, u"homepage", u"second"));  // now an update, not another row
    EXPECT_EQ(ReadSetting(m_strPath, u"homepage"), u"second");

    EXPECT_TRUE(WriteSetting(m_strPath, u"it's", u"quoted key"));
    EXPECT_EQ(ReadSetting(m_strPath, u"it's"), u"quoted key");
    EXPECT_EQ(ReadSetting(m_strPath, u"startpage"), u"https://start.example/");
    // The two shipped rows plus homepage and it's make 4.
    EXPECT_EQ(RowCount(), 4);
}

TEST_F(SettingsTableTest, NullValueReadsEmpty) {
    CQXSqlDatabase db;
    db.Open(m_strPath);
    // Sets the stored value to SQL NULL directly, bypassing WriteSetting.
    db.ExecuteStatement(u"UPDATE tbl_setting SET set_value = NULL WHERE set_key = 'startpage'");
    db.Close();
    EXPECT_EQ(ReadSetting(m_strPath, u"startpage"), u"");
}

TEST_F(SettingsTableTest, SeveralRowsForAKeyReadTheGreatestValue) {
    CQXSqlDatabase db;
    db.Open(m_strPath);
    // With three rows for the key, the read gives the value that sorts last.
    db.ExecuteStatement(u"INSERT INTO tbl_setting VALUES ('defaultengine', 'google'), ('defaultengine', 'ask')");
    db.Close();
    EXPECT_EQ(ReadSetting(m_strPath, u"defaultengine"), u"google");
}

TEST_F(SettingsTableTest, MissingFileIsNotCreatedByAReadAndAWriteFindsNoTable) {
    std::filesystem::remove(DatabaseFile());
    const CQXSqlException read = Raised([&] { ReadSetting(m_strPath, u"startpage"); });
    // Reading a missing file raises code 14 instead of opening an empty database.
    EXPECT_EQ(read.Code(), 14);
    EXPECT_FALSE(std::filesystem::exists(DatabaseFile())) << "no empty database stands in for the shipped one";

    // The write gets past opening and fails on the missing table with code 1.
    const CQXSqlException write = Raised([&] { WriteSetting(m_strPath, u"startpage", u"x"); });
    EXPECT_EQ(write.Code(), 1);
    EXPECT_EQ(write.Message(), u"SQLITE_ERROR[1]: no such table: tbl_setting");
}

TEST_F(SettingsTableTest, MissingFolderRaisesCantOpen) {
    // Removing config also removes config/data and the database in it.
    std::filesystem::remove_all(m_folder.Path() / "config");
    const CQXSqlException e = Raised([&] { ReadSetting(m_strPath, u"startpage"); });
    EXPECT_EQ(e.Code(), 14);
    // The failed read does not recreate the folder.
    EXPECT_FALSE(std::filesystem::exists(m_folder.Path() / "config"));
}

TEST_F(SettingsTableTest, CorruptFileRaisesAndIsLeftAlone) {
    {
        std::ofstream out(DatabaseFile(), std::ios::binary | std::ios::trunc);
        // Overwrites the file with 4096 bytes that do not form a database.
        for (int i = 0; i < 4096; ++i) out.put(static_cast<char>((i * 7919 + 13) & 0xFF));
    }
    for (const auto& action : {std::function<void()>([&] { ReadSetting(m_strPath, u"startpage"); }),
                               std::function<void()>([&] { WriteSetting(m_strPath, u"startpage", u"x"); })}) {
        const CQXSqlException e = Raised(action);
        EXPECT_EQ(e.Code(), 26);
        EXPECT_EQ(e.Message(), u"UNKNOWN_ERROR[26]: file is not a database");
    }
    // Neither failing call truncated or rewrote the file.
    EXPECT_EQ(std::filesystem::file_size(DatabaseFile()), 4096u);
}

TEST_F(SettingsTableTest, LockedFileRaisesBusyInsteadOfLosingTheValue) {
    // A second connection, given the same 50 as the calls it blocks.
    CQXSqlDatabase holder(50);
    holder.Open(m_strPath);
    ASSERT_EQ(holder.ExecuteStatement(u"BEGIN IMMEDIATE"), 0);  // another writer holds the file

    // BEGIN IMMEDIATE holds the write lock but still lets readers in. So this read succeeds while
    // the write below raises code 5.
    EXPECT_EQ(ReadSetting(m_strPath, u"startpage", 50), u"https://start.example/");
    const CQXSqlException busy = Raised([&] { WriteSetting(m_strPath, u"startpage", u"lost?", 50); });
    EXPECT_EQ(busy.Code(), 5);
    EXPECT_EQ(busy.Message(), u"SQLITE_BUSY[5]: database is locked");

    ASSERT_EQ(holder.ExecuteStatement(u"COMMIT"), 0);
    ASSERT_EQ(holder.ExecuteStatement(u"BEGIN EXCLUSIVE"), 0);  // now not even readers get in
    EXPECT_EQ(Raised([&] { ReadSetting(m_strPath, u"startpage", 50); }).Code(), 5);
    ASSERT_EQ(holder.ExecuteStatement(u"COMMIT"), 0);
    holder.Close();

    // The failed write stored nothing: the shipped value is still there.
    EXPECT_EQ(ReadSetting(m_strPath, u"startpage"), u"https://start.example/");
    EXPECT_TRUE(WriteSetting(m_strPath, u"startpage", u"stored", 50));
    EXPECT_EQ(ReadSetting(m_strPath, u"startpage"), u"stored");
}

TEST(ShippedSettingsDatabase, ProgramFolderHoldsBothKeys) {
    // Points the program folder at the build's QX_PROGRAM_DIR only long enough to build the path.
    qx::SetProgramFolderForTesting(qx::Utf8ToWide(QX_PROGRAM_DIR));
    const std::u16string strPath = SettingsDatabasePath();
    qx::SetProgramFolderForTesting(u"");
    ASSERT_TRUE(std::filesystem::exists(qx::ToFileSystemPath(strPath))) << qx::ToFileSystemPath(strPath);

    EXPECT_EQ(ReadSetting(strPath, u"startpage"), u"https://www.baidu.com/");
    EXPECT_EQ(ReadSetting(strPath, u"defaultengine"), u"baidu");
    CQXSqlDatabase db;
    db.Open(strPath);
    // Two rows and two distinct keys, so each key is stored once.
    EXPECT_EQ(db.QueryInteger(u"SELECT count(*) FROM tbl_setting"), 2);
    EXPECT_EQ(db.QueryInteger(u"SELECT count(DISTINCT set_key) FROM tbl_setting"), 2);
}
