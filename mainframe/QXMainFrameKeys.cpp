// The main window's keyboard filter: Enter and Escape in the address and search boxes, a close
// request, and the shortcut keys users of every browser expect, wherever the keyboard is.

#include "browser/QXExplorerControlDlg.h"
#include "mainframe/QXMainFrame.h"
#include "platform/base/Strings.h"
#include "platform/webcontrol/WebBrowserDispids.h"
#include "platform/webcontrol/ZoomLevels.h"
#include "res/ResourceIds.h"

namespace {

// The settings menu's command codes the keys run.
constexpr UINT kCodeNewTab = 2001;
constexpr UINT kCodeCloseWindow = 2004;
constexpr UINT kCodeSaveAs = 2005;
constexpr UINT kCodeFind = 2006;
constexpr UINT kCodePrint = 2009;

// The zoom keys: the main keyboard's "=" (with Shift, "+") and "-", and the keypad's.
constexpr UINT kKeyPlus = 0xBB;
constexpr UINT kKeyMinus = 0xBD;
constexpr UINT kKeyAdd = 0x6B;
constexpr UINT kKeySubtract = 0x6D;
constexpr UINT kKeyNumpad0 = 0x60;

bool KeyIsDown(int nVirtualKey) { return (::GetKeyState(nVirtualKey) & 0x8000) != 0; }

}  // namespace

void CQXMainFrame::Zoom(int nSteps) {
    Quietly([&] {
        CQXExplorerControl* pBrowser = CurrentBrowser();
        if (!pBrowser) return;
        VARIANT current;
        ::VariantInit(&current);
        pBrowser->ExecWB(OLECMDID_OPTICAL_ZOOM, OLECMDEXECOPT_DONTPROMPTUSER, nullptr, &current);
        VARIANT wanted;
        ::VariantInit(&wanted);
        wanted.vt = VT_I4;
        wanted.lVal = nSteps == 0 ? qx::web::kDefaultZoomPercent
                                  : qx::web::NextZoomPercent(current.vt == VT_I4 ? current.lVal : 100, nSteps);
        pBrowser->ExecWB(OLECMDID_OPTICAL_ZOOM, OLECMDEXECOPT_DONTPROMPTUSER, &wanted, nullptr);
    });
}

BOOL CQXMainFrame::PreTranslateMessage(MSG* pMsg) {
    if (pMsg->message == WM_KEYDOWN) {
        if (RunShortcut(*pMsg)) return TRUE;
        if (pMsg->wParam == VK_RETURN || pMsg->wParam == VK_ESCAPE) {
            // An edit box wrote its Enter id into the mailbox before this filter saw the key.
            const long nMailbox = qx::WideToLong(GetWindowText());
            if (nMailbox == static_cast<long>(IDC_ADDRESS_EDIT)) {
                OnAddressGo();
                return TRUE;
            }
            if (nMailbox == static_cast<long>(IDC_SEARCH_EDIT)) {
                OnSearchGo();
                return TRUE;
            }
        }
    } else if (pMsg->message == WM_CLOSE) {
        // A close request for this window ends the program the way the close button does;
        // destroying this window alone would leave the skin on the screen with nothing in it.
        OnClose();
        return TRUE;
    }
    return CDialogEx::PreTranslateMessage(pMsg);
}

BOOL CQXMainFrame::RunShortcut(const MSG& msg) {
    const bool bControl = KeyIsDown(VK_CONTROL);
    const bool bShift = KeyIsDown(VK_SHIFT);
    const bool bAlt = KeyIsDown(VK_MENU);
    const auto nKey = static_cast<UINT>(msg.wParam);
    if (bControl && !bAlt) {
        switch (nKey) {
        case 'T': SendMessage(WM_HOTKEY, kCodeNewTab); return TRUE;
        case 'W': SendMessage(WM_HOTKEY, kCodeCloseWindow); return TRUE;
        case 'L': SendMessage(WM_COMMAND, IDC_BTN_PAGE_ICO); return TRUE;
        case 'R': SendMessage(WM_COMMAND, IDC_BTN_REFRESH); return TRUE;
        case 'F': SendMessage(WM_HOTKEY, kCodeFind); return TRUE;
        case 'P': SendMessage(WM_HOTKEY, kCodePrint); return TRUE;
        case 'S': SendMessage(WM_HOTKEY, kCodeSaveAs); return TRUE;
        case VK_TAB: SelectNeighbourTab(bShift ? -1 : 1); return TRUE;
        case kKeyPlus:
        case kKeyAdd: Zoom(1); return TRUE;
        case kKeyMinus:
        case kKeySubtract: Zoom(-1); return TRUE;
        case '0':
        case kKeyNumpad0: Zoom(0); return TRUE;
        default: break;
        }
        return FALSE;
    }
    if (bAlt && !bControl && (nKey == VK_LEFT || nKey == VK_RIGHT)) {
        SendMessage(WM_COMMAND, nKey == VK_LEFT ? IDC_BTN_BACK : IDC_BTN_FORWARD);
        return TRUE;
    }
    if (!bControl && !bAlt && nKey == VK_F5) {
        SendMessage(WM_COMMAND, IDC_BTN_REFRESH);
        return TRUE;
    }
    if (!bControl && !bAlt && nKey == VK_F6) {
        SendMessage(WM_COMMAND, IDC_BTN_PAGE_ICO);
        return TRUE;
    }
    return FALSE;
}
