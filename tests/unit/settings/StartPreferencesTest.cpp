// The start-up read of the settings store: the start page and the engine, and the empty record
// for every way the store can be unusable, quickly and without leaving a file behind.

#include "settings/StartPreferences.h"

#include "platform/base/Paths.h"
#include "settings/QXSqlDatabase.h"
#include "settings/SettingsTable.h"
#include "support/ScratchSettings.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>

namespace {

using qx::test::TempFolder;

// Each test gets its own scratch settings store; m_folder refers into m_settings, so it has to
// stay declared after m_settings to be bound to a constructed object.
class StartPreferencesTest : public ::testing::Test {
protected:
    std::filesystem::path DatabaseFile() const { return m_settings.DatabaseFile(); }

    // The empty record is an empty start page with engine 0; every test where the store cannot be
    // used expects exactly this.
    static void ExpectEmpty(const StartPreferences& prefs) {
        EXPECT_EQ(prefs.strStartPage, u"");
        EXPECT_EQ(prefs.nSearchEngine, 0);
    }

    qx::test::ScratchSettings m_settings;
    const TempFolder& m_folder = m_settings.Folder();
};

TEST_F(StartPreferencesTest, ReadsTheStoredStartPageAndEngine) {
    // The first read sees the values the scratch store was seeded with, so the start page and
    // engine 2 come straight from that seed.
    const StartPreferences prefs = ReadStartPreferences();
    EXPECT_EQ(prefs.strStartPage, u"https://start.example/");
    EXPECT_EQ(prefs.nSearchEngine, 2);

    // The stored page has leading spaces and a trailing newline; the read trims both, and "google"
    // maps to engine 1.
    WriteSetting(SettingsDatabasePath(), u"startpage", u"  http://127.0.0.1:8080/home \n");
    WriteSetting(SettingsDatabasePath(), u"defaultengine", u"google");
    const StartPreferences changed = ReadStartPreferences();
    EXPECT_EQ(changed.strStartPage, u"http://127.0.0.1:8080/home");
    EXPECT_EQ(changed.nSearchEngine, 1);
}

TEST_F(StartPreferencesTest, EngineValuesAndBlankStartPages) {
    // Matching ignores case and surrounding spaces but needs the whole word: "googles", "1",
    // "bing" and an empty value all give 0.
    const struct {
        const char16_t* stored;
        int engine;
    } engines[] = {{u"google", 1}, {u"baidu", 2}, {u" Google ", 1}, {u"BAIDU", 2}, {u"", 0},
                   {u"bing", 0},   {u"1", 0},     {u"googles", 0}};
    for (const auto& e : engines) {
        EXPECT_EQ(SearchEngineFromSetting(e.stored), e.engine) << qx::WideToUtf8(e.stored);
    }
    // A start page made only of whitespace reads as empty, the same as no page.
    for (const char16_t* blank : {u"", u"   ", u"\t\n"}) {
        WriteSetting(SettingsDatabasePath(), u"startpage", blank);
        EXPECT_EQ(ReadStartPreferences().strStartPage, u"");
    }
}

TEST_F(StartPreferencesTest, AMissingDatabaseGivesTheEmptyRecordAndStaysMissing) {
    // The read must not create the database file, nor, with the config folder removed as well,
    // that folder.
    std::filesystem::remove(DatabaseFile());
    ExpectEmpty(ReadStartPreferences());
    EXPECT_FALSE(std::filesystem::exists(DatabaseFile()));
    std::filesystem::remove_all(m_folder.Path() / "config");
    ExpectEmpty(ReadStartPreferences());
    EXPECT_FALSE(std::filesystem::exists(m_folder.Path() / "config"));
}

TEST_F(StartPreferencesTest, ACorruptOrTablelessDatabaseGivesTheEmptyRecord) {
    {
        // A separate connection drops the table and is closed before the read, so no lock stands
        // in the way and only the missing table is under test.
        CQXSqlDatabase db;
        db.Open(SettingsDatabasePath());
        db.ExecuteStatement(u"DROP TABLE tbl_setting");
        db.Close();
    }
    ExpectEmpty(ReadStartPreferences());
    {
        // Overwriting the file with 4096 bytes that are no database; the size check afterwards
        // shows that the read neither rewrote nor truncated it.
        std::ofstream out(DatabaseFile(), std::ios::binary | std::ios::trunc);
        for (int i = 0; i < 4096; ++i) out.put(static_cast<char>((i * 7919 + 13) & 0xFF));
    }
    ExpectEmpty(ReadStartPreferences());
    EXPECT_EQ(std::filesystem::file_size(DatabaseFile()), 4096u);
}

TEST_F(StartPreferencesTest, ALockedDatabaseGivesTheEmptyRecordAtOnce) {
    CQXSqlDatabase holder(50);
    holder.Open(SettingsDatabasePath());
    // An exclusive transaction with a pending update keeps the lock held while the read runs; the
    // read has to give up in under 500 ms rather than wait, and the rollback leaves the seeded
    // value in place.
    ASSERT_EQ(holder.ExecuteStatement(u"BEGIN EXCLUSIVE"), 0);
    ASSERT_EQ(holder.ExecuteStatement(u"UPDATE tbl_setting SET set_value='x' WHERE set_key='startpage'"), 0);
    const auto started = std::chrono::steady_clock::now();
    ExpectEmpty(ReadStartPreferences());
    EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::milliseconds(500));
    ASSERT_EQ(holder.ExecuteStatement(u"ROLLBACK"), 0);
}

}  // namespace
