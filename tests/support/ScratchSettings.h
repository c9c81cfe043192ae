#pragma once
// A program folder of a test's own: config/data/ with the settings database in the shape the
// program ships it (startpage https://start.example/, defaultengine baidu), made the program
// folder until the object goes.

#include "platform/base/Paths.h"
#include "settings/QXSqlDatabase.h"
#include "settings/SettingsTable.h"
#include "support/TempFolder.h"

#include <filesystem>

namespace qx::test {

class ScratchSettings {
public:
    ScratchSettings() {
        std::filesystem::create_directories(m_folder.Path() / "config" / "data");
        qx::SetProgramFolderForTesting(m_folder.Folder());
        CQXSqlDatabase db;
        db.Open(SettingsDatabasePath());
        db.ExecuteStatement(u"CREATE TABLE tbl_setting (set_key TEXT NOT NULL, set_value TEXT)");
        db.ExecuteStatement(u"INSERT INTO tbl_setting VALUES ('startpage', 'https://start.example/')");
        db.ExecuteStatement(u"INSERT INTO tbl_setting VALUES ('defaultengine', 'baidu')");
        db.Close();
    }
    ~ScratchSettings() { qx::SetProgramFolderForTesting(u""); }
    ScratchSettings(const ScratchSettings&) = delete;
    ScratchSettings& operator=(const ScratchSettings&) = delete;

    const TempFolder& Folder() const { return m_folder; }
    std::filesystem::path DatabaseFile() const { return m_folder.Path() / "config" / "data" / "config.qxdata"; }

private:
    TempFolder m_folder;
};

}  // namespace qx::test
