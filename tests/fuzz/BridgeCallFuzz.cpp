// The script bridge's argument handling: any method name and any arguments a page passes reach
// the bridge and come back as a value or an error, never a fault; a setting stored with one
// text argument reads back exactly.

#include "browser/ImpIDispatch.h"
#include "platform/base/Paths.h"
#include "platform/webcontrol/ExternalCall.h"
#include "settings/QXSqlDatabase.h"
#include "settings/SettingsTable.h"
#include "tests/fuzz/FuzzInput.h"

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

using qx::web::ScriptCallResult;
using qx::web::ScriptValue;

// A program folder of the run's own, with the settings table, in memory where the system has it.
void PrepareSettings() {
    static bool prepared = false;
    if (prepared) return;
    prepared = true;
    const std::string base = std::filesystem::exists("/dev/shm") ? "/dev/shm" : "/tmp";
    std::string pattern = base + "/qx-fuzz-bridge-XXXXXX";
    if (!::mkdtemp(pattern.data())) std::abort();
    std::filesystem::create_directories(pattern + "/config/data");
    qx::SetProgramFolderForTesting(qx::Utf8ToWide(pattern + "/"));
    CQXSqlDatabase db;
    db.Open(SettingsDatabasePath());
    db.ExecuteStatement(u"CREATE TABLE tbl_setting (set_key TEXT NOT NULL, set_value TEXT)");
    db.Close();
}

ScriptValue NextValue(qx::fuzz::FuzzInput& input) {
    switch (input.Byte() % 6) {
    case 0: return ScriptValue();
    case 1: return ScriptValue::Null();
    case 2: return ScriptValue::Boolean(input.Byte() & 1);
    case 3: {
        const std::uint64_t bits = static_cast<std::uint64_t>(static_cast<std::uint32_t>(input.Number())) << 32 |
                                   static_cast<std::uint32_t>(input.Number());
        double number;
        std::memcpy(&number, &bits, sizeof number);
        return ScriptValue::Number(number);
    }
    case 4: return ScriptValue::String(input.TextField());
    default: return ScriptValue::Object();
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    PrepareSettings();
    static CImpIDispatch bridge;
    qx::fuzz::FuzzInput input(data, size);
    static const char16_t* const kMethods[] = {u"QX_getStartPage", u"QX_setStartPage", u"QX_getDefaultSearch",
                                               u"QX_setDefaultSearch"};
    const std::uint8_t pick = input.Byte();
    std::u16string method = pick < 200 ? kMethods[pick % 4] : input.TextField();
    // The one method that asks the user (a message box) has nothing to parse.
    if (method == u"QX_setDefaultBS") return 0;
    std::vector<ScriptValue> args;
    for (int count = input.Byte() % 4; count > 0; --count) args.push_back(NextValue(input));

    const ScriptCallResult result = qx::web::CallExternalObject(&bridge, method, args);
    const bool setter = method == u"QX_setStartPage" || method == u"QX_setDefaultSearch";
    const bool oneText = args.size() == 1 && args[0].kind == ScriptValue::Kind::String;
    if (setter && oneText) {
        if (result.error) std::abort();
        const std::u16string getter = method == u"QX_setStartPage" ? u"QX_getStartPage" : u"QX_getDefaultSearch";
        const ScriptCallResult back = qx::web::CallExternalObject(&bridge, getter, {});
        if (back.error || back.value.kind != ScriptValue::Kind::String || back.value.text != args[0].text) std::abort();
    } else if (setter && !result.error) {
        std::abort();  // anything but one text must be refused
    }
    return 0;
}
