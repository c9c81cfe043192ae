// Hosted controls: a dialog template's control with a class id gets a site; data exchange binds
// its automation object to the member; the events the control fires reach the dialog's event
// sink table by control id and DISPID, with their arguments unpacked and by-reference flags
// written back.

#include "FakeDispatch.h"
#include "FrameworkTest.h"

#include <memory>
#include <string>

namespace qx::fw::test {
namespace {

// Builds a dialog from an in-memory template whose only item, id 1038, uses a window class
// registered here, then drives it through a fake control. FakeControlProc reaches the fixture's
// FakeControl through the global g_control: it hands out the control's automation object and
// stores, with one reference each, the event sink and external object the framework sends it.
// Tests fire events with FakeControl::Fire, which calls the stored sink's Invoke, then check which
// CPageDialog handler ran, what it wrote back through by-reference arguments and what Invoke
// returned. g_control must be set before the dialog is created, because the window handle is only
// recorded on WM_NCCREATE while it is set.
constexpr const char16_t* kControlClass = u"QXTestControl";

// A control window as a control layer would make one: it hands out its automation object and
// keeps the sink it fires its events into.
struct FakeControl {
    // Handed out on WM_QX_GETCONTROLDISPATCH; tests read its recorded calls and its reference
    // count.
    FakeDispatch object;
    // One reference held; replaced on each WM_QX_SETCONTROLEVENTSINK, and while null Fire returns
    // E_FAIL.
    IDispatch* sink = nullptr;
    IDispatch* external = nullptr;  // one reference held, as a control keeps it
    CString externalScope;
    // Recorded on WM_NCCREATE so a test can compare it with the member bound by data exchange.
    HWND hwnd = nullptr;

    // IDispatch takes arguments last-first in rgvarg, so the list is reversed: Fire(108, {I4(30),
    // I4(100)}) puts 100 at rgvarg[0] and 30 at rgvarg[1]. By-reference entries still point at the
    // caller's variables, so handler writes are visible after the call.
    HRESULT Fire(DISPID dispid, std::vector<VARIANT> args) {
        std::vector<VARIANT> reversed(args.rbegin(), args.rend());
        DISPPARAMS params;
        // An empty list passes a null array with a count of zero, as for DownloadBegin.
        params.rgvarg = reversed.empty() ? nullptr : reversed.data();
        params.cArgs = static_cast<UINT>(reversed.size());
        return sink ? sink->Invoke(dispid, IID_NULL, 0, DISPATCH_METHOD, &params, nullptr, nullptr, nullptr) : E_FAIL;
    }
    // Releases the held reference; with no sink it only leaves the pointer null.
    void DropSink() {
        if (sink) sink->Release();
        sink = nullptr;
    }
    // The scope is cleared with the object, so a later external given without a scope keeps none
    // from before.
    void DropExternal() {
        if (external) external->Release();
        external = nullptr;
        externalScope.clear();
    }
};
// The window procedure is a plain function, so it reaches the fixture's control through this;
// while null every message goes straight to DefWindowProcW.
FakeControl* g_control = nullptr;

LRESULT FakeControlProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    if (g_control && message == WM_NCCREATE) g_control->hwnd = hwnd;
    if (g_control && message == WM_QX_GETCONTROLDISPATCH) {
        // The reference added here belongs to the receiver;
        // EventsAfterTheContainerIsGoneReachNothing expects the count back at 1 once the page is
        // destroyed.
        g_control->object.AddRef();
        *reinterpret_cast<IDispatch**>(lParam) = &g_control->object;
        return TRUE;
    }
    if (g_control && message == WM_QX_SETCONTROLEVENTSINK) {
        auto* sink = reinterpret_cast<IDispatch*>(lParam);
        // The new sink gets its reference before the old one is dropped, so passing the sink
        // already held does not release it between the two steps.
        if (sink) sink->AddRef();
        g_control->DropSink();
        g_control->sink = sink;
        return TRUE;
    }
    if (g_control && message == WM_QX_SETCONTROLEXTERNAL) {
        auto* external = reinterpret_cast<IDispatch*>(lParam);
        if (external) external->AddRef();
        g_control->DropExternal();
        g_control->external = external;
        // The scope travels in wParam and is copied only when both it and the object are non-null.
        if (external && wParam) g_control->externalScope = reinterpret_cast<LPCWSTR>(wParam);
        return TRUE;
    }
    return ::DefWindowProcW(hwnd, message, wParam, lParam);
}

// Id 1038 is the one DDX_Control and every ON_EVENT entry name; the class id is what makes the
// framework create a site for the item.
constexpr DialogItemTemplate kPageItems[] = {
    {1038, kControlClass, u"", 0x50010000, 0, 7, 7, 437, 176, &CLSID_WebBrowser},
};
constexpr DialogTemplate kPageTemplate = {105, 0x40080048, 0, 0, 0, 451, 191, u"", u"MS Shell Dlg", 9, kPageItems};

// Stores the BSTR pointer without copying: the caller keeps it and frees it. Bstr(nullptr) gives a
// VT_BSTR holding null.
VARIANT Bstr(BSTR text) {
    VARIANT v;
    v.vt = VT_BSTR;
    v.bstrVal = text;
    return v;
}
// The vt parameter lets the same value go out as VT_UI4, which NewWindow3's VTS_UI4 entry expects.
VARIANT I4(LONG n, VARTYPE vt = VT_I4) {
    VARIANT v;
    v.vt = vt;
    v.lVal = n;
    return v;
}
// Ref, BoolRef and DispatchRef point at the caller's storage, so what a handler stores comes back
// to the test.
VARIANT Ref(VARIANT* target) {
    VARIANT v;
    v.vt = VT_VARIANT | VT_BYREF;
    v.pvarVal = target;
    return v;
}
VARIANT BoolRef(VARIANT_BOOL* target) {
    VARIANT v;
    v.vt = VT_BOOL | VT_BYREF;
    v.pboolVal = target;
    return v;
}
VARIANT DispatchRef(IDispatch** target) {
    VARIANT v;
    v.vt = VT_DISPATCH | VT_BYREF;
    v.ppdispVal = target;
    return v;
}

// Each handler appends one entry to m_log, so tests check both which handlers ran and in what
// order.
class CPageDialog : public CDialog {
public:
    CWnd m_wndBrowser;
    std::vector<std::string> m_log;
    CString m_strUrl;
    IDispatch* m_pHost = nullptr;
    bool m_bThrow = false;

protected:
    void DoDataExchange(CDataExchange* pDX) override { DDX_Control(pDX, 1038, m_wndBrowser); }
    // Setting Cancel through BOOL* must reach the VT_BOOL by-reference argument as VARIANT_TRUE.
    void OnBeforeNavigate2(LPDISPATCH, VARIANT* URL, VARIANT*, VARIANT*, VARIANT*, VARIANT*, BOOL* Cancel) {
        m_log.push_back("BeforeNavigate2");
        m_strUrl = URL && URL->vt == VT_BSTR ? qx::ole::BstrToString(URL->bstrVal) : u"";
        *Cancel = TRUE;
    }
    // With dwFlags 6 and a non-null last string this logs "NewWindow3 6 url"; the AddRef gives the
    // caller a reference it releases itself.
    void OnNewWindow3(LPDISPATCH* ppDisp, BOOL* Cancel, unsigned long dwFlags, LPCOLESTR, LPCOLESTR bstrUrl) {
        m_log.push_back("NewWindow3 " + std::to_string(dwFlags) + (bstrUrl ? " url" : " null"));
        if (m_pHost) m_pHost->AddRef();
        *ppDisp = m_pHost;
        *Cancel = FALSE;
    }
    void OnProgressChange(long nProgress, long nProgressMax) {
        // Lets a test check that a thrown dispatch exception makes Invoke return DISP_E_EXCEPTION
        // and shows its text in a message box.
        if (m_bThrow) throw COleDispatchException(E_FAIL, u"busy check failed");
        m_log.push_back("ProgressChange " + std::to_string(nProgress) + "/" + std::to_string(nProgressMax));
    }
    void OnDownloadBegin() { m_log.push_back("DownloadBegin"); }
    DECLARE_EVENTSINK_MAP()
};

// Invoke checks each event against its entry: 108 with one argument gives DISP_E_BADPARAMCOUNT,
// with a BSTR in place of the second VTS_I4 DISP_E_TYPEMISMATCH, and an unlisted DISPID such as
// 999 DISP_E_MEMBERNOTFOUND.
BEGIN_EVENTSINK_MAP(CPageDialog, CDialog)
    ON_EVENT(CPageDialog, 1038, 250, CPageDialog::OnBeforeNavigate2,
             VTS_DISPATCH VTS_PVARIANT VTS_PVARIANT VTS_PVARIANT VTS_PVARIANT VTS_PVARIANT VTS_PBOOL)
    ON_EVENT(CPageDialog, 1038, 273, CPageDialog::OnNewWindow3, VTS_PDISPATCH VTS_PBOOL VTS_UI4 VTS_BSTR VTS_BSTR)
    ON_EVENT(CPageDialog, 1038, 108, CPageDialog::OnProgressChange, VTS_I4 VTS_I4)
    ON_EVENT(CPageDialog, 1038, 106, CPageDialog::OnDownloadBegin, VTS_NONE)
END_EVENTSINK_MAP()

// A site that offers page script an object, as a control-site factory could.
class CExternalSite : public COleControlSite {
public:
    using COleControlSite::COleControlSite;
    // Must be set before a page using this site is created; each GetExternal call adds a reference
    // the caller owns.
    static inline FakeDispatch* s_external = nullptr;
    IDispatch* GetExternal() override {
        s_external->AddRef();
        return s_external;
    }
    CString GetExternalScope() override { return u"file:///opt/tools/"; }
};

class CRecordingOccManager : public COccManager {
public:
    // Counts CreateSite calls; s_supply chooses between a CExternalSite and null, after which the
    // test expects a site that offers no external object.
    static inline int s_asked = 0;
    static inline bool s_supply = false;
    std::unique_ptr<COleControlSite> CreateSite(COleControlContainer* pCtrlCont) override {
        ++s_asked;
        return s_supply ? std::make_unique<CExternalSite>(pCtrlCont) : nullptr;
    }
};

class EventSinkTest : public FrameworkTest {
protected:
    // g_control is set before the class is registered and any window made, so WM_NCCREATE reaches
    // the control.
    EventSinkTest() {
        g_control = &control;
        WNDCLASSW wc;
        wc.lpfnWndProc = &FakeControlProc;
        wc.lpszClassName = kControlClass;
        ::RegisterClassW(&wc);
        parent.CreateEx(0, nullptr, u"", WS_POPUP | WS_VISIBLE, 0, 0, 800, 600, nullptr, nullptr);
    }
    // The page goes first so its site takes back the sink and external object; then what the
    // control still holds is released, and g_control and the installed manager are reset for the
    // next test.
    ~EventSinkTest() override {
        page.DestroyWindow();
        control.DropSink();
        control.DropExternal();
        g_control = nullptr;
        AfxEnableControlContainer(nullptr);
    }

    // Declared before parent and page, so it is destroyed after them.
    FakeControl control;
    CWnd parent;
    CPageDialog page;
};

TEST_F(EventSinkTest, DataExchangeBindsTheHostedControlsAutomationObject) {
    ASSERT_TRUE(page.CreateIndirect(kPageTemplate, &parent));
    EXPECT_EQ(page.m_wndBrowser.m_hWnd, control.hwnd);
    EXPECT_EQ(page.m_wndBrowser.GetControlDispatch(), &control.object);
    page.m_wndBrowser.InvokeHelper(106, DISPATCH_METHOD, VT_EMPTY, nullptr, nullptr);
    ASSERT_EQ(control.object.calls.size(), 1u);
    EXPECT_EQ(control.object.calls[0].dispid, 106);
    EXPECT_NE(control.sink, nullptr) << "the control was given a sink for its events";
}

TEST_F(EventSinkTest, EventsReachTheirHandlersWithUnpackedArgumentsAndFlagsComeBack) {
    ASSERT_TRUE(page.CreateIndirect(kPageTemplate, &parent));
    BSTR url = SysAllocString(u"http://127.0.0.1/next");
    VARIANT urlValue = Bstr(url);
    VARIANT empty;
    VARIANT_BOOL cancel = VARIANT_FALSE;
    EXPECT_EQ(control.Fire(250, {VARIANT{}, Ref(&urlValue), Ref(&empty), Ref(&empty), Ref(&empty), Ref(&empty),
                                 BoolRef(&cancel)}),
              S_OK);
    EXPECT_EQ(page.m_strUrl, u"http://127.0.0.1/next");
    EXPECT_EQ(cancel, VARIANT_TRUE) << "TRUE set through BOOL* comes back as VARIANT_TRUE";

    FakeDispatch host;
    page.m_pHost = &host;
    IDispatch* newHost = nullptr;
    cancel = VARIANT_TRUE;
    // Cancel starts TRUE so the handler's FALSE shows; the fourth argument, a null BSTR, reaches
    // the handler as a null string.
    EXPECT_EQ(control.Fire(273, {DispatchRef(&newHost), BoolRef(&cancel), I4(6, VT_UI4), Bstr(nullptr), Bstr(url)}), S_OK);
    EXPECT_EQ(newHost, &host);
    EXPECT_EQ(cancel, VARIANT_FALSE);
    // Releases the reference OnNewWindow3 added for the caller.
    newHost->Release();

    EXPECT_EQ(control.Fire(108, {I4(30), I4(100)}), S_OK);
    EXPECT_EQ(control.Fire(106, {}), S_OK);
    EXPECT_EQ(page.m_log, (std::vector<std::string>{"BeforeNavigate2", "NewWindow3 6 url", "ProgressChange 30/100",
                                                    "DownloadBegin"}));
    SysFreeString(url);
}

TEST_F(EventSinkTest, EventsThatDoNotMatchTheirEntryAreRefusedWithoutCallingAHandler) {
    ASSERT_TRUE(page.CreateIndirect(kPageTemplate, &parent));
    EXPECT_EQ(control.Fire(108, {I4(30)}), DISP_E_BADPARAMCOUNT);
    EXPECT_EQ(control.Fire(108, {I4(30), Bstr(nullptr)}), DISP_E_TYPEMISMATCH);
    EXPECT_EQ(control.Fire(999, {}), DISP_E_MEMBERNOTFOUND);
    EXPECT_TRUE(page.m_log.empty());
}

TEST_F(EventSinkTest, AnExceptionInAnEventHandlerGetsTheStandardReport) {
    ASSERT_TRUE(page.CreateIndirect(kPageTemplate, &parent));
    page.m_bThrow = true;
    EXPECT_EQ(control.Fire(108, {I4(1), I4(2)}), DISP_E_EXCEPTION);
    ASSERT_EQ(backend.MessageBoxes().size(), 1u);
    EXPECT_EQ(backend.MessageBoxes()[0].text, u"busy check failed");
}

TEST_F(EventSinkTest, EventsAfterTheContainerIsGoneReachNothing) {
    ASSERT_TRUE(page.CreateIndirect(kPageTemplate, &parent));
    // An own reference keeps the sink alive after the site releases it; putting it back into
    // control.sink lets the fixture's destructor release that reference.
    IDispatch* kept = control.sink;
    kept->AddRef();
    page.DestroyWindow();
    EXPECT_EQ(control.sink, nullptr) << "the site took its sink back";
    control.sink = kept;
    EXPECT_EQ(control.Fire(106, {}), S_OK);
    EXPECT_TRUE(page.m_log.empty());
    EXPECT_EQ(control.object.refs, 1u) << "the site and the member let go of the control's object";
}

TEST_F(EventSinkTest, TheInstalledManagerIsAskedForEachSiteAndMaySupplyOne) {
    CRecordingOccManager::s_asked = 0;
    CRecordingOccManager::s_supply = false;
    AfxEnableControlContainer(new CRecordingOccManager);
    ASSERT_TRUE(page.CreateIndirect(kPageTemplate, &parent));
    EXPECT_EQ(CRecordingOccManager::s_asked, 1);
    EXPECT_EQ(control.external, nullptr) << "the default site offers the control no external object";
    page.DestroyWindow();

    FakeDispatch bridge;
    CExternalSite::s_external = &bridge;
    CRecordingOccManager::s_supply = true;
    CPageDialog second;
    ASSERT_TRUE(second.CreateIndirect(kPageTemplate, &parent));
    EXPECT_EQ(control.external, &bridge) << "the supplied site handed its object to the control";
    EXPECT_EQ(control.externalScope, u"file:///opt/tools/");
    // Two references: the one the object starts with in the test and the control's; the site keeps
    // none once it has handed it over.
    EXPECT_EQ(bridge.refs, 2u) << "the control's reference only";
    second.DestroyWindow();
    EXPECT_EQ(control.external, nullptr) << "taken back when the container goes";
    EXPECT_EQ(bridge.refs, 1u);
}

TEST_F(EventSinkTest, AControlThatCannotBeMadeLeavesItsMemberUnboundAndItsCallsFail) {
    // No window class has this name, so the item's window cannot be made while the dialog itself
    // still is.
    static constexpr DialogItemTemplate items[] = {{1038, u"NoSuchControl", u"", 0x50010000, 0, 7, 7, 437, 176,
                                             &CLSID_WebBrowser}};
    static constexpr DialogTemplate tpl = {105, 0x40080048, 0, 0, 0, 451, 191, u"", u"MS Shell Dlg", 9, items};
    ASSERT_TRUE(page.CreateIndirect(tpl, &parent));
    EXPECT_EQ(page.m_wndBrowser.m_hWnd, nullptr);
    EXPECT_THROW(page.m_wndBrowser.InvokeHelper(104, DISPATCH_METHOD, VT_EMPTY, nullptr, VTS_BSTR, u"x"),
                 COleDispatchException);
}

}  // namespace
}  // namespace qx::fw::test
