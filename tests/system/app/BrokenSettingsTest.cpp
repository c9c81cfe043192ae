// A settings database that cannot be used, one row each: empty, corrupt, locked by another
// program, in a program folder that is read-only, a folder in its place. Each time the program
// opens its window with a tab, the settings page's calls answer (an error where the store cannot
// serve them, never an exception out of a handler), and the file is left as it was.

#include "system/BrowserTest.h"

#include <sys/stat.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <sstream>

#include "browser/QXScriptSite.h"
#include "platform/base/Strings.h"
#include "platform/base/UserFiles.h"
#include "platform/webcontrol/ScriptValue.h"
#include "settings/QXSqlDatabase.h"
#include "settings/SettingsTable.h"

namespace qx::systest {
namespace {

namespace fs = std::filesystem;
using web::ScriptCallResult;
using web::ScriptValue;

std::string Contents(const fs::path& path) {
    if (fs::is_directory(path)) return "folder";
    std::ifstream in(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

struct SettingsCase {
    const char* name;
    std::function<void(const fs::path& database)> damage;
    bool lockedMeanwhile;        // another connection holds the file exclusively while the program runs
    bool programFolderWritable;
    bool answers;                // the calls succeed (else each answers an error)
    bool shippedFileUnchanged;
};

class BrokenSettingsTest : public BrowserTest, public ::testing::WithParamInterface<SettingsCase> {
protected:
    void SetUp() override {
        BrowserTest::SetUp();
        m_database = fs::path(Folder()) / "config" / "data" / "config.qxdata";
        fs::create_directories(m_database.parent_path());
        CQXSqlDatabase db;
        db.Open(qx::Utf8ToWide(m_database.string()));
        db.ExecuteStatement(u"CREATE TABLE tbl_setting (set_key TEXT NOT NULL, set_value TEXT)");
        db.ExecuteStatement(u"INSERT INTO tbl_setting VALUES ('startpage', 'http://start.test/')");
        db.Close();
        // The user's copies go to a folder of this test's own.
        const char* previous = std::getenv("XDG_CONFIG_HOME");
        if (previous) m_previousConfigHome = previous;
        ::setenv("XDG_CONFIG_HOME", (Folder() + "user").c_str(), 1);
    }
    void TearDown() override {
        qx::SetProgramFolderWritableForTesting(nullptr);
        if (m_previousConfigHome) {
            ::setenv("XDG_CONFIG_HOME", m_previousConfigHome->c_str(), 1);
        } else {
            ::unsetenv("XDG_CONFIG_HOME");
        }
        BrowserTest::TearDown();
    }

    fs::path m_database;
    std::optional<std::string> m_previousConfigHome;
};

TEST_P(BrokenSettingsTest, TheProgramStartsAndTheSettingsPageGetsAnAnswer) {
    const SettingsCase& c = GetParam();
    WriteConfig("[skin]\r\npath=skin\\Default\\\r\n");
    c.damage(m_database);
    const std::string before = Contents(m_database);
    if (!c.programFolderWritable) qx::SetProgramFolderWritableForTesting([](std::u16string_view) { return false; });
    CQXSqlDatabase holder;
    if (c.lockedMeanwhile) {
        holder.Open(qx::Utf8ToWide(m_database.string()));
        ASSERT_EQ(holder.ExecuteStatement(u"BEGIN EXCLUSIVE"), 0) << qx::WideToUtf8(holder.ErrorText());
    }
    const std::u16string settingsPage = ToolPagesScope() + u"setting.html";
    Web().AddPage(settingsPage, web::ScriptedPage{u"设置选项", 10, 20});

    bool windowUp = false;
    std::optional<ScriptCallResult> stored, read;
    Then([&] {
        windowUp = MainFrame() && ::IsWindowVisible(MainFrame()->GetSafeHwnd()) && EngineOfTab(1) != nullptr;
        if (EngineOfTab(1)) EngineOfTab(1)->Navigate(settingsPage);
    });
    for (int i = 0; i < 5; ++i) Then([&] { Desktop().AdvanceClock(10); });
    Then([&] {
        web::ScriptedWebEngine* engine = EngineOfTab(1);
        if (!engine) return;
        stored = engine->CallExternal(u"QX_setStartPage", {ScriptValue::String(u"http://mine.test/")});
        read = engine->CallExternal(u"QX_getStartPage", {});
    });
    const int exitCode = Run();
    if (c.lockedMeanwhile) holder.Close();

    EXPECT_EQ(exitCode, 0);
    EXPECT_TRUE(windowUp);
    ASSERT_TRUE(stored.has_value()) << "the settings page was not shown";
    ASSERT_TRUE(read.has_value());
    if (c.answers) {
        EXPECT_FALSE(stored->error.has_value()) << qx::WideToUtf8(stored->error.value_or(u""));
        EXPECT_EQ(stored->value, ScriptValue::Boolean(true));
        EXPECT_EQ(read->value, ScriptValue::String(u"http://mine.test/"));
    } else {
        EXPECT_TRUE(stored->error.has_value());
        EXPECT_TRUE(read->error.has_value());
    }
    if (c.shippedFileUnchanged) {
        EXPECT_EQ(Contents(m_database), before);
    }
}

void WriteBytes(const fs::path& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, BrokenSettingsTest,
    ::testing::Values(
        SettingsCase{"Intact", [](const fs::path&) {}, false, true, true, false},
        // An empty file is an empty database: it has no table to read or write.
        SettingsCase{"Empty", [](const fs::path& db) { WriteBytes(db, ""); }, false, true, false, true},
        SettingsCase{"Corrupt",
                     [](const fs::path& db) {
                         std::string bytes;
                         for (int i = 0; i < 8192; ++i) bytes.push_back(static_cast<char>((i * 7919 + 13) % 251));
                         WriteBytes(db, bytes);
                     },
                     false, true, false, true},
        SettingsCase{"TruncatedHeader",
                     [](const fs::path& db) { WriteBytes(db, Contents(db).substr(0, 50)); }, false, true, false, true},
        SettingsCase{"Locked", [](const fs::path&) {}, true, true, false, true},
        // Installed: the shipped file stays as it is, the user's copy takes the setting.
        SettingsCase{"ReadOnlyProgramFolder", [](const fs::path&) {}, false, false, true, true},
        SettingsCase{"AFolder",
                     [](const fs::path& db) {
                         fs::remove(db);
                         fs::create_directory(db);
                     },
                     false, true, false, true}),
    [](const auto& param) { return std::string(param.param.name); });

}  // namespace
}  // namespace qx::systest
