// The window procedure of framework windows and the dispatch through the message tables.

#include "platform/framework/ControlHosting.h"
#include "platform/framework/Exception.h"
#include "platform/framework/OccManager.h"
#include "platform/framework/Wnd.h"
#include "platform/framework/WndInternal.h"
#include "platform/framework/WndMap.h"

namespace qx::fw {
namespace {

// The message being handled, for Default(); nested sends save and restore it.
struct CurrentMessage {
    UINT message = 0;
    WPARAM wParam = 0;
    LPARAM lParam = 0;
};
CurrentMessage g_current;

// Saves the outer message on entry and puts it back on exit, also when the handler throws, so once
// a nested send returns, Default() in the outer handler again sees the outer message.
class CurrentMessageScope {
public:
    CurrentMessageScope(UINT message, WPARAM wParam, LPARAM lParam) : m_saved(g_current) {
        g_current = {message, wParam, lParam};
    }
    ~CurrentMessageScope() { g_current = m_saved; }

private:
    CurrentMessage m_saved;
};

// An exception never leaves the window procedure: it is reported, and the result is then chosen by
// the message.
LRESULT CallWndProc(CWnd* pWnd, HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    CurrentMessageScope scope(message, wParam, lParam);
    HandlerScope running;
    try {
        return pWnd->WindowProc(message, wParam, lParam);
    } catch (...) {
        ReportCurrentException();
        // Returning -1 from WM_CREATE makes the window's creation fail.
        if (message == WM_CREATE) return -1;
        // An unpainted region left invalid would make the system send WM_PAINT again and again.
        if (message == WM_PAINT) ::ValidateRect(hwnd, nullptr);
        return 0;
    }
}

// Calls each matching entry, the class's own table first, until one takes the message. The
// thunk may destroy the object: once one has taken the message nothing of it is touched again.
template <typename Match>
BOOL DispatchEntries(CWnd& w, const MsgCall& call, Match match, LRESULT* pResult) {
    // The class's own table comes first, then each base table reached through pfnGetBaseMap; a
    // null base ends the walk.
    for (const AFX_MSGMAP* map = w.GetMessageMap(); map; map = map->pfnGetBaseMap ? map->pfnGetBaseMap() : nullptr) {
        // A table ends at its first entry with a null pfn.
        for (const AFX_MSGMAP_ENTRY* e = map->lpEntries; e->pfn; ++e) {
            if (!match(*e)) continue;
            // Each entry gets a fresh copy of the call, so a result written by an entry that
            // declines never reaches the next one.
            MsgCall c = call;
            if (e->pfn(&w, c)) {
                *pResult = c.result;
                return TRUE;
            }
        }
    }
    return FALSE;
}

}  // namespace

LRESULT AfxWndProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    CWnd* pWnd = FindPermanent(hwnd);
    // Before a new window is in the table, these can be its first messages. The object handed over
    // by TakePendingCreate, if any, is bound to hwnd at the first of them.
    if (!pWnd && (message == WM_GETMINMAXINFO || message == WM_NCCREATE)) {
        if ((pWnd = TakePendingCreate())) {
            AddPermanent(hwnd, pWnd);
            pWnd->m_hWnd = hwnd;
            OnWindowBound(*pWnd);
            pWnd->PreSubclassWindow();
        }
    }
    // A window with no object gets plain default processing.
    if (!pWnd) return ::DefWindowProcW(hwnd, message, wParam, lParam);
    const LRESULT result = CallWndProc(pWnd, hwnd, message, wParam, lParam);
    // Looked up again: an object deleted meanwhile has removed itself from the table.
    if (message == WM_DESTROY) {
        // The hosted controls still live now (children go after their parent's WM_DESTROY):
        // they are told to stop firing into this window.
        if (CWnd* still = FindPermanent(hwnd); still && still->GetControlContainer()) {
            still->GetControlContainer()->DetachAll();
        }
    }
    if (message == WM_NCDESTROY) {
        if (CWnd* still = FindPermanent(hwnd)) WndAccess::FinishNcDestroy(*still);
    }
    return result;
}

// Entries are matched on lookup, but the handler receives the real message. For example,
// WM_CTLCOLOREDIT is matched as WM_CTLCOLOR and reaches the handler as WM_CTLCOLOREDIT.
BOOL WndAccess::DispatchMessageEntries(CWnd& w, UINT lookup, UINT message, WPARAM wParam, LPARAM lParam,
                                       LRESULT* pResult) {
    return DispatchEntries(w, {message, wParam, lParam},
                           [lookup](const AFX_MSGMAP_ENTRY& e) {
                               return e.nKind == EntryKind::Message && e.nMessage == lookup;
                           },
                           pResult);
}

BOOL WndAccess::DispatchCommandEntries(CWnd& w, UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult) {
    // WM_COMMAND carries the id in the low word of wParam and the code in the high word. An entry
    // covers the ids nID..nLastID, so an entry for 100..105 takes id 103.
    const UINT nID = LOWORD(wParam);
    const UINT nCode = HIWORD(wParam);
    return DispatchEntries(w, {WM_COMMAND, wParam, lParam},
                           [=](const AFX_MSGMAP_ENTRY& e) {
                               return e.nKind == EntryKind::Command && e.nMessage == message && e.nCode == nCode &&
                                      nID >= e.nID && nID <= e.nLastID;
                           },
                           pResult);
}

BOOL WndAccess::DispatchNotifyEntries(CWnd& w, UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult) {
    const auto* hdr = reinterpret_cast<const NMHDR*>(lParam);
    // A WM_NOTIFY without a header is left to other processing.
    if (!hdr) return FALSE;
    const UINT nCode = hdr->code;
    const auto nID = static_cast<UINT>(hdr->idFrom);
    return DispatchEntries(w, {WM_NOTIFY, wParam, lParam},
                           [=](const AFX_MSGMAP_ENTRY& e) {
                               // The notify code is matched as a range as well, nCode..nLastCode,
                               // compared as unsigned values.
                               return e.nKind == EntryKind::Notify && e.nMessage == message && nCode >= e.nCode &&
                                      nCode <= e.nLastCode && nID >= e.nID && nID <= e.nLastID;
                           },
                           pResult);
}

}  // namespace qx::fw

using qx::fw::WndAccess;

LRESULT CWnd::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    LRESULT result = 0;
    if (!OnWndMsg(message, wParam, lParam, &result)) result = DefWindowProc(message, wParam, lParam);
    return result;
}

BOOL CWnd::OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult) {
    switch (message) {
    case WM_COMMAND:
        // WM_COMMAND and WM_NOTIFY go only through OnCommand and OnNotify. When those decline, the
        // message tables are not searched and WindowProc falls back to default processing.
        if (!OnCommand(wParam, lParam)) return FALSE;
        *pResult = 1;
        return TRUE;
    case WM_NOTIFY: {
        LRESULT result = 0;
        if (!OnNotify(wParam, lParam, &result)) return FALSE;
        *pResult = result;
        return TRUE;
    }
    default:
        break;
    }
    // The WM_CTLCOLOR* messages share one table entry.
    const UINT lookup = message >= WM_CTLCOLORMSGBOX && message <= WM_CTLCOLORSTATIC ? WM_CTLCOLOR : message;
    return WndAccess::DispatchMessageEntries(*this, lookup, message, wParam, lParam, pResult);
}

LRESULT CWnd::DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    // A subclassed window passes what it does not handle to the window procedure it replaced.
    if (m_pfnSuper) return ::CallWindowProcW(m_pfnSuper, m_hWnd, message, wParam, lParam);
    return ::DefWindowProcW(m_hWnd, message, wParam, lParam);
}

LRESULT CWnd::Default() {
    // Called outside any handler, this passes message 0 with zero parameters.
    return DefWindowProc(qx::fw::g_current.message, qx::fw::g_current.wParam, qx::fw::g_current.lParam);
}

BOOL CWnd::OnCmdMsg(UINT nID, int nCode) {
    LRESULT ignored = 0;
    // nID and nCode are cut to 16 bits, so nID 0x10001 matches entries for id 1. lParam is 0 and
    // the result is dropped.
    return WndAccess::DispatchCommandEntries(*this, WM_COMMAND, MAKEWPARAM(static_cast<WORD>(nID), static_cast<WORD>(nCode)),
                                             0, &ignored);
}

// Unlike message dispatch, the first entry matching both the control id and the dispid ends the
// search, whatever HRESULT it returns.
HRESULT CWnd::OnEvent(UINT nCtlID, DISPID dispid, DISPPARAMS* pParams) {
    for (const AFX_EVENTSINKMAP* map = GetEventSinkMap(); map;
         map = map->pfnGetBaseMap ? map->pfnGetBaseMap() : nullptr) {
        for (const AFX_EVENTSINKMAP_ENTRY* e = map->lpEntries; e->pfn; ++e) {
            if (e->nCtlID == nCtlID && e->dispid == dispid) return e->pfn(this, pParams, e->vts);
        }
    }
    return DISP_E_MEMBERNOTFOUND;
}

// The root tables. CWnd's own entries give every window the reflection of control drawing and
// colours to the controls.

const AFX_MSGMAP* CWnd::GetMessageMap() const { return GetThisMessageMap(); }

const AFX_MSGMAP* CWnd::GetThisMessageMap() {
    using ThisClass = CWnd;
    // The terminating entry with a null pfn is what ends the loops of DispatchEntries.
    static const AFX_MSGMAP_ENTRY entries[] = {
        ON_WM_DRAWITEM()
        ON_WM_CTLCOLOR()
        {0, qx::fw::EntryKind::Message, 0, 0, 0, 0, nullptr}};
    // A null base makes CWnd's table the end of every chain.
    static const AFX_MSGMAP map = {nullptr, entries};
    return &map;
}

const AFX_EVENTSINKMAP* CWnd::GetEventSinkMap() const { return GetThisEventSinkMap(); }

const AFX_EVENTSINKMAP* CWnd::GetThisEventSinkMap() {
    // The table holds only its terminator, so OnEvent on a class without its own event table
    // returns DISP_E_MEMBERNOTFOUND.
    static const AFX_EVENTSINKMAP_ENTRY entries[] = {{0, 0, nullptr, nullptr}};
    static const AFX_EVENTSINKMAP map = {nullptr, entries};
    return &map;
}
