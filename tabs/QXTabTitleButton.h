#pragma once
// A tab's title button: it paints the whole tab — its background frame stretched onto the
// button, the icon, the page title cut to what fits, and the close glyph — and selects its tab
// when pressed.

#include "skin/QXButtonLocationModel.h"
#include "skin/SkinImageCache.h"
#include "tabs/QXTabButton.h"

class CQXTabTitleButton : public CQXTabButton {
    DECLARE_DYNAMIC(CQXTabTitleButton)

public:
    // The most of a title that is measured and drawn, in UTF-16 units.
    static constexpr int kMaxTitleLength = 249;

    void DrawItem(LPDRAWITEMSTRUCT lpDrawItemStruct) override;

    bool m_bSelected = false;  // the tab is the current one
    bool m_bCloseHot = false;  // the pointer rests on this tab's close button
    // The strip's close and icon elements, shared with it.
    const CQXButtonLocationModel* m_pCloseModel = nullptr;
    const CQXButtonLocationModel* m_pIconModel = nullptr;
    // The strip's decoded icon and glyph images, looked at anew (on disk) at every drawing.
    CSkinImageCache* m_pImages = nullptr;
    CString m_strTitle;  // the page title shown on the tab

    // The part of strTitle the tab shows: at most kMaxTitleLength units, never half a surrogate pair.
    static CString ClampTitle(const CString& strTitle);

protected:
    BOOL OnEraseBkgnd(CDC* pDC);
    DECLARE_MESSAGE_MAP()

private:
    // The decoded image of the file, from the strip's cache.
    Gdiplus::GpImage* LookUp(const CString& strPath);
    // Which frame of the background strip (0 normal, 1 hot, 2 selected or pressed).
    int ChooseFrame(UINT itemState);
    void DrawTab(Gdiplus::GpGraphics* pGraphics, int nWidth, int nHeight, UINT itemState);
    void DrawTitle(Gdiplus::GpGraphics* pGraphics, int nWidth, int nHeight);
};
