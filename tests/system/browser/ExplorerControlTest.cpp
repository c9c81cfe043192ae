// The operations of CQXExplorerControl on the control's automation object: their effects on the
// page, and the dispatch exception when the control cannot do what is asked.

#include "BrowserHostTest.h"

#include "platform/webcontrol/HtmlDocument2.h"
#include "platform/webcontrol/WebBrowserDispids.h"
#include "platform/webcontrol/WebEngineFactory.h"

namespace qx::browser::test {
namespace {

using qx::web::WebCommand;

// The fixture registers two pages, titled "One" and "Two", so each test can move between known
// addresses and read back known titles.
class ExplorerControlTest : public BrowserHostTest {
protected:
    // The pages are registered before any test body runs, so every test can navigate to either
    // address without further setup.
    ExplorerControlTest() {
        web.AddPage(u"http://one.test/", Page(u"One"));
        web.AddPage(u"http://two.test/", Page(u"Two"));
    }

    // Runs the control's operation and gives the dispatch exception it raised.
    template <typename Call>
    static std::optional<COleDispatchException> Raised(Call&& call) {
        // Only a COleDispatchException is caught, and it is returned as a value so a test can read
        // its code after the call. Any other exception still escapes and fails the test. A normal
        // return gives std::nullopt.
        try {
            call();
        } catch (const COleDispatchException& e) {
            return e;
        }
        return std::nullopt;
    }

    // Balances its own QueryInterface with a Release and frees the title BSTR, so the caller's
    // reference on the document is left as it was and must still be released by the caller.
    static CString TitleOf(IDispatch* document) {
        void* found = nullptr;
        EXPECT_EQ(document->QueryInterface(IID_IHTMLDocument2, &found), S_OK);
        auto* html = static_cast<IHTMLDocument2*>(found);
        BSTR title = nullptr;
        EXPECT_EQ(html->get_title(&title), S_OK);
        CString text = qx::ole::BstrToString(title);
        SysFreeString(title);
        html->Release();
        return text;
    }
};

// Nothing has been navigated yet, so the history is empty in both directions. GoBack is checked
// for E_FAIL and a message text; GoForward is checked only for raising.
TEST_F(ExplorerControlTest, GoingBackOrForwardOnAFreshControlRaisesTheDispatchException) {
    CQXExplorerControl& browser = OpenPage(1).m_wndBrowser;

    const auto back = Raised([&] { browser.GoBack(); });
    ASSERT_TRUE(back.has_value());
    EXPECT_EQ(back->m_scError, E_FAIL);
    EXPECT_FALSE(back->GetErrorText().empty());
    EXPECT_TRUE(Raised([&] { browser.GoForward(); }).has_value());
}

TEST_F(ExplorerControlTest, BackAndForwardWalkTheHistoryOfTwoNavigations) {
    CQXExplorerControl& browser = OpenPage(1).m_wndBrowser;
    // pages.back() is the dialog that OpenPage just created. Advancing the clock by 1000 between
    // navigations lets each load finish, so the history becomes [one, two].
    Navigate(*pages.back(), u"http://one.test/");
    clock.Advance(1000);
    Navigate(*pages.back(), u"http://two.test/");
    clock.Advance(1000);
    ASSERT_EQ(browser.get_LocationURL(), u"http://two.test/");

    browser.GoBack();
    clock.Advance(1000);
    EXPECT_EQ(browser.get_LocationURL(), u"http://one.test/");
    // With the history at its first entry, a second GoBack has nothing to go to and raises instead
    // of staying put silently.
    EXPECT_TRUE(Raised([&] { browser.GoBack(); }).has_value()) << "nothing before the first page";

    browser.GoForward();
    clock.Advance(1000);
    EXPECT_EQ(browser.get_LocationURL(), u"http://two.test/");
    EXPECT_TRUE(Raised([&] { browser.GoForward(); }).has_value());
}

TEST_F(ExplorerControlTest, PropertiesDescribeThePageShownNow) {
    CQXExplorerControlDlg& page = OpenPage(1);
    CQXExplorerControl& browser = page.m_wndBrowser;
    EXPECT_EQ(browser.get_Document(), nullptr) << "no document before the first page";
    EXPECT_FALSE(browser.get_Busy());

    Navigate(page, u"http://one.test/");
    clock.Advance(1000);
    Navigate(page, u"http://two.test/");
    // Only 50 of the load's time has passed, so the second navigation is still in flight. Busy is
    // true and the location is still the first page.
    clock.Advance(50);
    EXPECT_TRUE(browser.get_Busy());
    EXPECT_EQ(browser.get_LocationURL(), u"http://one.test/") << "the page shown, not the one requested";

    clock.Advance(1000);
    EXPECT_FALSE(browser.get_Busy());
    EXPECT_EQ(browser.get_LocationURL(), u"http://two.test/");
    // get_Document hands out a reference that this test releases at its end.
    IDispatch* document = browser.get_Document();
    ASSERT_NE(document, nullptr);
    EXPECT_EQ(TitleOf(document), u"Two");
    // The title is changed through the engine but read through the document pointer taken earlier.
    // The new title shows there, so the pointer reaches the current page, not a copy.
    EngineOf(page).SetDocumentTitle(u"Renamed");
    EXPECT_EQ(TitleOf(document), u"Renamed") << "the document is the live page";

    // The title is also a property of the document's IDispatch.
    DISPPARAMS none;
    VARIANT title;
    // The title's DISPID is read with DISPATCH_PROPERTYGET and no arguments. The result arrives as
    // a VT_BSTR in title, which VariantClear frees.
    EXPECT_EQ(document->Invoke(DISPID_IHTMLDOCUMENT2_TITLE, IID_NULL, 0, DISPATCH_PROPERTYGET, &none, &title, nullptr,
                               nullptr),
              S_OK);
    EXPECT_EQ(title.vt, VT_BSTR);
    EXPECT_EQ(qx::ole::BstrToString(title.bstrVal), u"Renamed");
    VariantClear(&title);
    document->Release();
}

TEST_F(ExplorerControlTest, ApplicationIsTheControlsOwnAutomationObject) {
    CQXExplorerControl& browser = OpenPage(1).m_wndBrowser;
    // Both calls give the same pointer. Only the one from get_Application is released here.
    IDispatch* application = browser.get_Application();
    EXPECT_EQ(application, browser.GetControlDispatch());
    application->Release();
}

TEST_F(ExplorerControlTest, CommandsRunThePagesOwnUserInterface) {
    CQXExplorerControlDlg& page = OpenPage(1);
    CQXExplorerControl& browser = page.m_wndBrowser;
    // Before any page has loaded, SAVEAS raises OLECMDERR_E_DISABLED rather than reaching the
    // engine.
    const auto saveAs = Raised([&] { browser.ExecWB(OLECMDID_SAVEAS, OLECMDEXECOPT_DODEFAULT, nullptr, nullptr); });
    ASSERT_TRUE(saveAs.has_value()) << "nothing to save yet";
    EXPECT_EQ(saveAs->m_scError, OLECMDERR_E_DISABLED);

    Navigate(page, u"http://one.test/");
    clock.Advance(1000);
    browser.ExecWB(OLECMDID_SAVEAS, OLECMDEXECOPT_DODEFAULT, nullptr, nullptr);
    browser.ExecWB(OLECMDID_FIND, OLECMDEXECOPT_DODEFAULT, nullptr, nullptr);
    browser.ExecWB(OLECMDID_PRINT, OLECMDEXECOPT_DODEFAULT, nullptr, nullptr);
    // After a load, each command reaches the engine once, in the order it was issued.
    EXPECT_EQ(EngineOf(page).ExecutedCommands(),
              (std::vector<WebCommand>{WebCommand::SaveAs, WebCommand::Find, WebCommand::Print}));

    // A command id outside the known ones raises OLECMDERR_E_NOTSUPPORTED.
    const auto unknown = Raised([&] { browser.ExecWB(99, OLECMDEXECOPT_DODEFAULT, nullptr, nullptr); });
    ASSERT_TRUE(unknown.has_value());
    EXPECT_EQ(unknown->m_scError, OLECMDERR_E_NOTSUPPORTED);
}

TEST_F(ExplorerControlTest, OpticalZoomSetsAndAnswersTheZoomOfEachPage) {
    CQXExplorerControlDlg& first = OpenPage(1);
    CQXExplorerControlDlg& second = OpenPage(2);
    VARIANT in;
    VariantInit(&in);
    VARIANT out;
    VariantInit(&out);
    // With no input, the zoom command only reports. It writes the current value, 100, into out as
    // a VT_I4.
    first.m_wndBrowser.ExecWB(OLECMDID_OPTICAL_ZOOM, OLECMDEXECOPT_DONTPROMPTUSER, nullptr, &out);
    EXPECT_EQ(out.vt, VT_I4);
    EXPECT_EQ(out.lVal, 100);

    in.vt = VT_I4;
    in.lVal = 150;
    // An input of 150 sets the first page's zoom and is echoed in out. The second page keeps its
    // own 100.
    first.m_wndBrowser.ExecWB(OLECMDID_OPTICAL_ZOOM, OLECMDEXECOPT_DONTPROMPTUSER, &in, &out);
    EXPECT_EQ(out.lVal, 150);
    EXPECT_EQ(EngineOf(first).ZoomPercent(), 150);
    EXPECT_EQ(EngineOf(second).ZoomPercent(), 100) << "zoom is per page";

    // 5000 is above the range the control accepts, and the engine ends at 500. No output variant
    // is passed this time.
    in.lVal = 5000;
    first.m_wndBrowser.ExecWB(OLECMDID_OPTICAL_ZOOM, OLECMDEXECOPT_DONTPROMPTUSER, &in, nullptr);
    EXPECT_EQ(EngineOf(first).ZoomPercent(), 500);

    in.vt = VT_BSTR;
    in.bstrVal = SysAllocString(u"big");
    // A string where a number is expected raises DISP_E_TYPEMISMATCH. VariantClear then frees the
    // BSTR placed in the input.
    const auto wrong = Raised([&] { first.m_wndBrowser.ExecWB(OLECMDID_OPTICAL_ZOOM, 0, &in, nullptr); });
    ASSERT_TRUE(wrong.has_value());
    EXPECT_EQ(wrong->m_scError, DISP_E_TYPEMISMATCH);
    VariantClear(&in);
}

TEST_F(ExplorerControlTest, StopEndsTheLoadAndRefreshLoadsAgain) {
    CQXExplorerControlDlg& page = OpenPage(1);
    Navigate(page, u"http://one.test/");
    clock.Advance(150);
    // After 150 of the load, the notices are cleared so that only those caused by Stop are
    // checked.
    frame.notices.clear();

    page.m_wndBrowser.Stop();
    EXPECT_FALSE(page.m_wndBrowser.get_Busy());
    // Stop produces exactly one PN_LOADCOMPLETE, and its address is empty.
    ASSERT_EQ(frame.Codes(), std::vector<UINT>{PN_LOADCOMPLETE});
    EXPECT_EQ(frame.notices[0].url, u"") << "a stopped load has no complete document";

    page.m_wndBrowser.Refresh();
    clock.Advance(1000);
    // Refresh requests the same address again, so the web records two identical requests.
    EXPECT_EQ(web.Requests(), (std::vector<std::u16string>{u"http://one.test/", u"http://one.test/"}));
}

TEST_F(ExplorerControlTest, ControlMadeInCodeWorksLikeTheTemplatesOne) {
    CQXExplorerControl browser;
    // Creates the control directly with id 2000 as a child of the frame, instead of through the
    // page dialog.
    ASSERT_TRUE(browser.Create(nullptr, u"", WS_CHILD | WS_VISIBLE, RECT{0, 0, 300, 200}, &frame, 2000));
    browser.Navigate(u"http://one.test/", nullptr, nullptr, nullptr, nullptr);
    clock.Advance(1000);
    EXPECT_EQ(browser.get_LocationURL(), u"http://one.test/");
}

TEST_F(ExplorerControlTest, CallsOnAControlThatIsGoneFailWithoutHarm) {
    CQXExplorerControlDlg& page = OpenPage(1);
    Navigate(page, u"http://one.test/");
    clock.Advance(1000);
    IDispatch* application = page.m_wndBrowser.get_Application();
    IDispatch* document = page.m_wndBrowser.get_Document();
    // The application and document references are taken before the window is destroyed. This shows
    // how the objects behave once their control is gone.
    page.m_wndBrowser.DestroyWindow();

    EXPECT_TRUE(Raised([&] { page.m_wndBrowser.get_LocationURL(); }).has_value());
    DISPPARAMS none;
    // Through the held automation object the failure comes back as an HRESULT, not as an
    // exception.
    const HRESULT hr = application->Invoke(DISPID_GOBACK, IID_NULL, 0, DISPATCH_METHOD, &none, nullptr, nullptr, nullptr);
    EXPECT_TRUE(FAILED(hr));
    void* html = nullptr;
    ASSERT_EQ(document->QueryInterface(IID_IHTMLDocument2, &html), S_OK);
    BSTR title = nullptr;
    // The document object still answers QueryInterface, but reading its title fails after the
    // control is gone. All three held references are still released afterwards.
    EXPECT_TRUE(FAILED(static_cast<IHTMLDocument2*>(html)->get_title(&title)));
    static_cast<IHTMLDocument2*>(html)->Release();
    document->Release();
    application->Release();

    // A control that was never created also raises, here on Refresh.
    CQXExplorerControl unbound;
    EXPECT_TRUE(Raised([&] { unbound.Refresh(); }).has_value());
}

TEST_F(ExplorerControlTest, AutomationRefusesCallsItDoesNotKnow) {
    CQXExplorerControl& browser = OpenPage(1).m_wndBrowser;
    IDispatch* control = browser.GetControlDispatch();
    VARIANT number;
    number.vt = VT_I4;
    number.lVal = 5;
    // DISPPARAMS is laid out as {arguments, named-argument ids, argument count, named count}. A
    // property put must name its value DISPID_PROPERTYPUT, which namedPut does and oneNumber does
    // not.
    DISPPARAMS oneNumber{&number, nullptr, 1, 0};
    DISPPARAMS none;
    DISPID put = DISPID_PROPERTYPUT;
    DISPPARAMS namedPut{&number, &put, 1, 1};
    struct Call {
        const char* name;
        DISPID dispid;
        WORD kind;
        DISPPARAMS* params;
        HRESULT expected;
    } calls[] = {
        {"unknown member", 9999, DISPATCH_METHOD, &none, DISP_E_MEMBERNOTFOUND},
        {"a property called as a method", DISPID_LOCATIONURL, DISPATCH_METHOD, &none, DISP_E_MEMBERNOTFOUND},
        {"too many arguments", DISPID_GOBACK, DISPATCH_METHOD, &oneNumber, DISP_E_BADPARAMCOUNT},
        {"too few arguments", DISPID_NAVIGATE, DISPATCH_METHOD, &none, DISP_E_BADPARAMCOUNT},
        {"an address that is a number", DISPID_NAVIGATE, DISPATCH_METHOD, &oneNumber, DISP_E_TYPEMISMATCH},
        {"a put without its named argument", DISPID_SILENT, DISPATCH_PROPERTYPUT, &oneNumber, DISP_E_PARAMNOTFOUND},
        {"a put", DISPID_SILENT, DISPATCH_PROPERTYPUT, &namedPut, S_OK},
    };
    for (const Call& c : calls) {
        SCOPED_TRACE(c.name);
        // Each case runs under its own trace name, so a failing row identifies itself. Results go
        // to a null pointer because none is checked.
        EXPECT_EQ(control->Invoke(c.dispid, IID_NULL, 0, c.kind, c.params, nullptr, nullptr, nullptr), c.expected);
    }
}

TEST_F(ExplorerControlTest, WithoutAnEngineThePageHasNoControlAndCallsRaise) {
    // With no engine factory set, the page dialog is still created and sized, but its control
    // never gets a window.
    qx::web::SetWebEngineFactory(nullptr);
    CQXExplorerControlDlg page;
    page.m_nNotifyId = IDC_PAGE_AREA;
    ASSERT_TRUE(page.Create(CQXExplorerControlDlg::IDD, &frame));
    page.MoveWindow(0, 0, 100, 100);

    EXPECT_EQ(page.m_wndBrowser.m_hWnd, nullptr);
    // Any call on that windowless control, here put_Silent, raises.
    EXPECT_TRUE(Raised([&] { page.m_wndBrowser.put_Silent(TRUE); }).has_value());
}

}  // namespace
}  // namespace qx::browser::test
