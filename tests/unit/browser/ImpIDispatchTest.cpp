// The script bridge: names and DISPIDs, each method under each combination of call flags, the
// reference count, and the settings store behind it failing.

#include "browser/ImpIDispatch.h"

#include "platform/backend/headless/HeadlessBackend.h"
#include "platform/base/Paths.h"
#include "platform/win/WinApi.h"
#include "settings/QXSqlDatabase.h"
#include "settings/SettingsTable.h"
#include "support/ScratchSettings.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace {

// The three flag sets each method is tried under: property get alone, method call alone, and both
// together.
constexpr WORD kGet = DISPATCH_PROPERTYGET;
constexpr WORD kMethod = DISPATCH_METHOD;
constexpr WORD kBoth = DISPATCH_METHOD | DISPATCH_PROPERTYGET;

// Builds a string VARIANT that owns a freshly allocated BSTR, so someone must VariantClear it:
// Call does so for the arguments it is given.
VARIANT Text(const char16_t* text) {
    VARIANT v;
    v.vt = VT_BSTR;
    v.bstrVal = SysAllocString(text);
    return v;
}

// An integer VARIANT that owns nothing, so clearing it frees nothing.
VARIANT Number(LONG n) {
    VARIANT v;
    v.vt = VT_I4;
    v.lVal = n;
    return v;
}

// What a call left in its result slot, compared as text for readable failures.
std::string Describe(const VARIANT& v) {
    // Any type not listed prints as "vt N", so an unexpected type still names itself in the
    // failure message. Only VARIANT_TRUE (-1) prints as "bool true"; a boolean holding 1 prints as
    // "bool other".
    switch (v.vt) {
    case VT_EMPTY: return "empty";
    case VT_BOOL: return v.boolVal == VARIANT_TRUE ? "bool true" : "bool other";
    case VT_BSTR: return "text '" + qx::WideToUtf8(qx::ole::BstrToString(v.bstrVal)) + "'";
    case VT_I4: return "i4 " + std::to_string(v.lVal);
    default: return "vt " + std::to_string(v.vt);
    }
}

// A program folder of our own holding the settings database as the program ships it, and the
// headless window system for the message box.
class ImpIDispatchTest : public ::testing::Test {
protected:
    // The scratch database file; the store-failure test deletes it to make the bridge's reads
    // fail.
    std::filesystem::path DatabaseFile() const { return m_settings.DatabaseFile(); }
    // Reads a setting straight from the database rather than through the bridge, so a test sees
    // what was really stored.
    std::u16string Stored(const char16_t* key) { return ReadSetting(SettingsDatabasePath(), key); }

    // The HRESULT is ignored and id starts at 0. An unknown name therefore reaches Invoke with
    // whatever id the bridge wrote, which the name test shows is -1.
    DISPID IdOf(const char16_t* name) {
        // Copied into a mutable string because GetIDsOfNames takes non-const LPOLESTR pointers.
        std::u16string text(name);
        LPOLESTR names[] = {text.data()};
        DISPID id = 0;
        bridge.GetIDsOfNames(IID_NULL, names, 1, LOCALE_USER_DEFAULT, &id);
        return id;
    }

    // hr is Invoke's answer, result is the described result slot, and error is the EXCEPINFO
    // description ("" when none was set).
    struct Outcome {
        HRESULT hr = S_OK;
        std::string result;
        std::u16string error;
    };
    // Calls the method with args (first argument first); the result slot starts as i4 42 so
    // that a call that leaves it alone shows.
    Outcome Call(const char16_t* method, WORD flags, std::vector<VARIANT> args = {}) {
        // IDispatch passes arguments last-first, so the list is reversed: args {a, b} become
        // rgvarg[0] = b and rgvarg[1] = a.
        std::vector<VARIANT> reversed(args.rbegin(), args.rend());
        DISPPARAMS params;
        params.rgvarg = reversed.empty() ? nullptr : reversed.data();
        params.cArgs = static_cast<UINT>(reversed.size());
        // A result slot that a call never touches still reads "i4 42" afterwards, unlike a slot
        // the call set to empty.
        VARIANT result = Number(42);
        EXCEPINFO excep;
        UINT argErr = 0;
        Outcome outcome;
        // Call owns the VARIANTs it is handed. The reversed copies share their BSTRs with args,
        // and only the copies are cleared, which frees each string once.
        outcome.hr = bridge.Invoke(IdOf(method), IID_NULL, LOCALE_USER_DEFAULT, flags, &params, &result, &excep, &argErr);
        outcome.result = Describe(result);
        // The description is copied out before both EXCEPINFO strings are freed below.
        outcome.error = qx::ole::BstrToString(excep.bstrDescription);
        VariantClear(&result);
        for (VARIANT& v : reversed) VariantClear(&v);
        SysFreeString(excep.bstrSource);
        SysFreeString(excep.bstrDescription);
        return outcome;
    }

    // Members are built in this order and destroyed in reverse. The settings folder exists before
    // the backend, the scope installs the backend before the bridge is built, and the bridge is
    // gone before any of them.
    qx::test::ScratchSettings m_settings;
    qx::backend::HeadlessBackend backend;
    qx::win::WindowSystemScope scope{backend};
    CImpIDispatch bridge;
};

// Lookup is case-sensitive. With several names every one is resolved: unknown names get -1, and
// the call returns DISP_E_UNKNOWNNAME even when others resolve. An over-long name is unknown, and
// a name is read only up to its first zero.
TEST_F(ImpIDispatchTest, NamesAreLookedUpExactlyAndUnknownOnesAreMarked) {
    const struct {
        std::vector<std::u16string> names;
        std::vector<DISPID> ids;
        HRESULT hr;
    } cases[] = {
        {{u"QX_getStartPage"}, {1}, S_OK},
        {{u"QX_setStartPage"}, {2}, S_OK},
        {{u"QX_getDefaultSearch"}, {3}, S_OK},
        {{u"QX_setDefaultSearch"}, {4}, S_OK},
        {{u"QX_setDefaultBS"}, {5}, S_OK},
        {{u"qx_setdefaultsearch"}, {-1}, DISP_E_UNKNOWNNAME},
        {{u"QX_setDefaultSearch", u"QX_nothing"}, {4, -1}, DISP_E_UNKNOWNNAME},
        {{u"QX_nothing", u"QX_setDefaultBS"}, {-1, 5}, DISP_E_UNKNOWNNAME},
        {{u""}, {-1}, DISP_E_UNKNOWNNAME},
        {{u"QX_getStartPage" + std::u16string(300, u'x')}, {-1}, DISP_E_UNKNOWNNAME},
        {{std::u16string(u"QX_getStartPage\0x", 17)}, {1}, S_OK},  // a name ends at its zero
    };
    for (const auto& c : cases) {
        std::vector<std::u16string> names = c.names;
        std::vector<LPOLESTR> pointers;
        for (std::u16string& n : names) pointers.push_back(n.data());
        // Ids start at 99, so an entry the bridge never writes cannot pass as a real id.
        std::vector<DISPID> ids(names.size(), 99);
        EXPECT_EQ(bridge.GetIDsOfNames(IID_NULL, pointers.data(), static_cast<UINT>(names.size()), 0, ids.data()), c.hr)
            << qx::WideToUtf8(names[0].substr(0, 30));
        EXPECT_EQ(ids, c.ids) << qx::WideToUtf8(names[0].substr(0, 30));
    }
    // A count of zero with null arrays answers S_OK.
    EXPECT_EQ(bridge.GetIDsOfNames(IID_NULL, nullptr, 0, 0, nullptr), S_OK) << "a count of zero";
}

// Ids outside 1 to 5 answer S_OK, leave the result slot at 42, store nothing and show no box, even
// with a string argument present.
TEST_F(ImpIDispatchTest, UnknownDispidsDoNothingAndAnswerOk) {
    for (DISPID id : {0, 6, -1, 1000}) {
        VARIANT result = Number(42);
        VARIANT arg = Text(u"https://changed.example/");
        DISPPARAMS params;
        params.rgvarg = &arg;
        params.cArgs = 1;
        EXPECT_EQ(bridge.Invoke(id, IID_NULL, 0, kBoth, &params, &result, nullptr, nullptr), S_OK);
        EXPECT_EQ(Describe(result), "i4 42") << id;
        VariantClear(&arg);
    }
    EXPECT_EQ(Stored(u"startpage"), u"https://start.example/");
    EXPECT_TRUE(backend.MessageBoxes().empty());
}

// Rows run in order, and each expects the settings that earlier rows left. After the kBoth row
// sets b.example, later rows still see it. kGet alone never runs a method: it answers bool true
// and changes nothing.
TEST_F(ImpIDispatchTest, EachMethodUnderEachCombinationOfFlags) {
    struct Case {
        const char16_t* method;
        WORD flags;
        const char16_t* arg;  // null: no argument
        std::string result;
        std::u16string startpage;
        std::u16string engine;
        std::size_t boxes;
    };
    const std::u16string start = u"https://start.example/";
    const Case cases[] = {
        {u"QX_getStartPage", kGet, nullptr, "bool true", start, u"baidu", 0},
        {u"QX_getStartPage", kMethod, nullptr, "text 'https://start.example/'", start, u"baidu", 0},
        {u"QX_getStartPage", kBoth, nullptr, "text 'https://start.example/'", start, u"baidu", 0},
        {u"QX_setStartPage", kGet, u"https://a.example/", "bool true", start, u"baidu", 0},
        {u"QX_setStartPage", kMethod, u"https://a.example/", "bool true", u"https://a.example/", u"baidu", 0},
        {u"QX_setStartPage", kBoth, u"https://b.example/", "bool true", u"https://b.example/", u"baidu", 0},
        {u"QX_getDefaultSearch", kGet, nullptr, "bool true", u"https://b.example/", u"baidu", 0},
        {u"QX_getDefaultSearch", kMethod, nullptr, "text 'baidu'", u"https://b.example/", u"baidu", 0},
        {u"QX_getDefaultSearch", kBoth, nullptr, "text 'baidu'", u"https://b.example/", u"baidu", 0},
        {u"QX_setDefaultSearch", kGet, u"google", "bool true", u"https://b.example/", u"baidu", 0},
        {u"QX_setDefaultSearch", kMethod, u"google", "bool true", u"https://b.example/", u"google", 0},
        {u"QX_setDefaultSearch", kBoth, u"baidu", "bool true", u"https://b.example/", u"baidu", 0},
        {u"QX_setDefaultBS", kGet, nullptr, "bool true", u"https://b.example/", u"baidu", 0},
        {u"QX_setDefaultBS", kMethod, nullptr, "i4 42", u"https://b.example/", u"baidu", 1},
        {u"QX_setDefaultBS", kBoth, nullptr, "bool true", u"https://b.example/", u"baidu", 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(qx::WideToUtf8(c.method) + " flags " + std::to_string(c.flags));
        // The argument, when there is one, is a fresh BSTR that Call frees.
        const Outcome outcome = Call(c.method, c.flags, c.arg ? std::vector<VARIANT>{Text(c.arg)} : std::vector<VARIANT>{});
        EXPECT_EQ(outcome.hr, S_OK);
        EXPECT_EQ(outcome.result, c.result);
        EXPECT_EQ(Stored(u"startpage"), c.startpage);
        EXPECT_EQ(Stored(u"defaultengine"), c.engine);
        // The box count is cumulative: 0 until QX_setDefaultBS, then 1 after kMethod and 2 after
        // kBoth. ASSERT stops the loop before the [0] lookups below run against too few boxes.
        ASSERT_EQ(backend.MessageBoxes().size(), c.boxes);
    }
    EXPECT_EQ(backend.MessageBoxes()[0].text, u"还没有实现");
    EXPECT_EQ(backend.MessageBoxes()[0].type, static_cast<UINT>(MB_OK));
}

// With every row deleted, both getters answer empty text rather than an error.
TEST_F(ImpIDispatchTest, AMissingRowReadsAsEmptyText) {
    CQXSqlDatabase db;
    db.Open(SettingsDatabasePath());
    db.ExecuteStatement(u"DELETE FROM tbl_setting");
    db.Close();
    EXPECT_EQ(Call(u"QX_getStartPage", kBoth).result, "text ''");
    EXPECT_EQ(Call(u"QX_getDefaultSearch", kBoth).result, "text ''");
}

// A setter needs exactly one VT_BSTR argument. None or two give DISP_E_BADPARAMCOUNT; a number or
// an empty VARIANT gives DISP_E_TYPEMISMATCH. In every case the result slot is set to empty rather
// than left at 42.
TEST_F(ImpIDispatchTest, SettersStoreNothingWithoutExactlyOneString) {
    const struct {
        std::vector<VARIANT> args;
        HRESULT hr;
    } cases[] = {
        {{}, DISP_E_BADPARAMCOUNT},
        {{Number(7)}, DISP_E_TYPEMISMATCH},
        {{VARIANT()}, DISP_E_TYPEMISMATCH},
        {{Text(u"a"), Text(u"b")}, DISP_E_BADPARAMCOUNT},
    };
    for (const auto& c : cases) {
        for (const char16_t* method : {u"QX_setStartPage", u"QX_setDefaultSearch"}) {
            std::vector<VARIANT> args;
            // Each call gets its own copies because Call clears what it is given. The originals in
            // cases are cleared once, after both loops.
            for (const VARIANT& v : c.args) {
                VARIANT copy;
                VariantCopy(&copy, &v);
                args.push_back(copy);
            }
            const Outcome outcome = Call(method, kBoth, args);
            EXPECT_EQ(outcome.hr, c.hr) << qx::WideToUtf8(method) << " with " << c.args.size();
            EXPECT_EQ(outcome.result, "empty");
            EXPECT_FALSE(outcome.error.empty()) << "the page is told why";
        }
    }
    for (const auto& c : cases) {
        // v is a struct copy that shares the original's BSTR, so clearing it frees the table's
        // string.
        for (VARIANT v : c.args) VariantClear(&v);
    }
    EXPECT_EQ(Stored(u"startpage"), u"https://start.example/");
    EXPECT_EQ(Stored(u"defaultengine"), u"baidu");
}

// With the database file gone, each getter answers DISP_E_EXCEPTION with an SQLITE_ code in the
// description. The read also creates no database file.
TEST_F(ImpIDispatchTest, AStoreFailureBecomesAnErrorResultInsteadOfAnException) {
    std::filesystem::remove(DatabaseFile());
    for (const char16_t* method : {u"QX_getStartPage", u"QX_getDefaultSearch"}) {
        const Outcome outcome = Call(method, kBoth);
        EXPECT_EQ(outcome.hr, DISP_E_EXCEPTION) << qx::WideToUtf8(method);
        EXPECT_EQ(outcome.result, "empty");
        EXPECT_NE(outcome.error.find(u"SQLITE_"), std::u16string::npos) << qx::WideToUtf8(outcome.error);
    }
    EXPECT_FALSE(std::filesystem::exists(DatabaseFile())) << "a read leaves no empty database behind";
}

TEST_F(ImpIDispatchTest, ALockedStoreAnswersAnErrorSoonAndKeepsTheValue) {
    CQXSqlDatabase holder(50);
    holder.Open(SettingsDatabasePath());
    // A second connection takes the write lock until the COMMIT below, so the bridge's write has
    // to fail.
    ASSERT_EQ(holder.ExecuteStatement(u"BEGIN EXCLUSIVE"), 0);
    const auto started = std::chrono::steady_clock::now();
    const Outcome outcome = Call(u"QX_setStartPage", kBoth, {Text(u"https://lost.example/")});
    const auto waited = std::chrono::steady_clock::now() - started;
    EXPECT_EQ(outcome.hr, DISP_E_EXCEPTION);
    EXPECT_EQ(outcome.error, u"SQLITE_BUSY[5]: database is locked");
    // The failure must come within two seconds rather than after a long busy wait.
    EXPECT_LT(waited, std::chrono::seconds(2)) << "the window is not held for the store's usual minute";
    ASSERT_EQ(holder.ExecuteStatement(u"COMMIT"), 0);
    holder.Close();
    EXPECT_EQ(Stored(u"startpage"), u"https://start.example/");
}

// QueryInterface for IDispatch or IUnknown adds one reference each. Release down to zero never
// destroys the object, which lives as a fixture member, so it can be AddRef'd and called again
// afterwards.
TEST_F(ImpIDispatchTest, QueryInterfaceCountsAndReleaseNeverDeletes) {
    void* object = nullptr;
    EXPECT_EQ(bridge.QueryInterface(IID_IDispatch, &object), S_OK);
    EXPECT_EQ(object, static_cast<IDispatch*>(&bridge));
    EXPECT_EQ(bridge.RefCount(), 1u);
    EXPECT_EQ(bridge.QueryInterface(IID_IUnknown, &object), S_OK);
    EXPECT_EQ(bridge.RefCount(), 2u);
    // object is pointed somewhere first so that the failed query visibly sets it back to null.
    object = &bridge;
    // An IID the bridge does not implement.
    const IID other = {0x12345678, 0, 0, {0, 0, 0, 0, 0, 0, 0, 1}};
    EXPECT_EQ(bridge.QueryInterface(other, &object), E_NOINTERFACE);
    EXPECT_EQ(object, nullptr);
    EXPECT_EQ(bridge.RefCount(), 2u);
    EXPECT_EQ(bridge.Release(), 1u);
    EXPECT_EQ(bridge.Release(), 0u);
    EXPECT_EQ(bridge.AddRef(), 1u);
    EXPECT_EQ(bridge.Release(), 0u);
    EXPECT_EQ(Call(u"QX_getStartPage", kBoth).result, "text 'https://start.example/'") << "still usable at zero";
    // count is preset so the test is not relying on a zero that the call itself wrote.
    UINT count = 7;
    EXPECT_EQ(bridge.GetTypeInfoCount(&count), E_NOTIMPL);
    EXPECT_EQ(bridge.GetTypeInfo(0, 0, nullptr), E_NOTIMPL);
}

}  // namespace
