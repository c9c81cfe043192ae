/*
 * Paints an owner-drawn tab in GDI+. DrawItem composes it in an off-screen ARGB bitmap, where
 * DrawTab lays down the chosen strip frame, the icon, the title and the close glyph in that order,
 * and then copies the bitmap onto the button in one call. ChooseFrame picks the frame from the
 * selection, close-hover, press and hover flags. The icon and the glyph come from the shared cache
 * through LookUp, and the unique_ptr aliases release each GDI+ object they hold on every return.
 */
#include "tabs/QXTabTitleButton.h"

#include <memory>

IMPLEMENT_DYNAMIC(CQXTabTitleButton, CQXTabButton)

BEGIN_MESSAGE_MAP(CQXTabTitleButton, CQXTabButton)
    QX_MOUSE_ENTRY(WM_LBUTTONDOWN, OnAnnouncingButtonDown)
    ON_WM_ERASEBKGND()
END_MESSAGE_MAP()

namespace {

using namespace Gdiplus;

// Indexes of the frames in the background strip, which lie side by side from left to right.
constexpr int kNormalFrame = 0;
constexpr int kHotFrame = 1;
constexpr int kSelectedFrame = 2;

constexpr REAL kTitlePoints = 10;
constexpr ARGB kTitleColor = 0xFF000000;

// Turns a GDI+ flat-API delete function into a unique_ptr deleter; the templated call lets one
// deleter serve derived handles, such as the off-screen bitmap held as an image.
template <auto Delete>
struct Deleter {
    template <typename T>
    void operator()(T* p) const { Delete(p); }
};
using ImagePtr = std::unique_ptr<GpImage, Deleter<GdipDisposeImage>>;
using GraphicsPtr = std::unique_ptr<GpGraphics, Deleter<GdipDeleteGraphics>>;
using FontPtr = std::unique_ptr<GpFont, Deleter<GdipDeleteFont>>;
using FamilyPtr = std::unique_ptr<GpFontFamily, Deleter<GdipDeleteFontFamily>>;
using BrushPtr = std::unique_ptr<GpBrush, Deleter<GdipDeleteBrush>>;
using FormatPtr = std::unique_ptr<GpStringFormat, Deleter<GdipDeleteStringFormat>>;

// The tab font: a Song face at 10 points, or the sans-serif family where there is none.
FontPtr MakeTitleFont() {
    GpFontFamily* pFamily = nullptr;
    if (GdipCreateFontFamilyFromName(u"宋体", nullptr, &pFamily) != Ok) GdipGetGenericFontFamilySansSerif(&pFamily);
    FamilyPtr family(pFamily);
    GpFont* pFont = nullptr;
    GdipCreateFont(family.get(), kTitlePoints, FontStyleRegular, UnitPoint, &pFont);
    return FontPtr(pFont);
}

}  // namespace

// Titles up to the limit come back whole. Longer ones are cut to kMaxTitleLength units, or one
// fewer when the last kept unit is a high surrogate: a 300-unit title with a high surrogate at
// index 248 keeps 248 units.
CString CQXTabTitleButton::ClampTitle(const CString& strTitle) {
    if (strTitle.size() <= static_cast<size_t>(kMaxTitleLength)) return strTitle;
    size_t nLength = kMaxTitleLength;
    // Never end on the first half of a surrogate pair.
    if ((strTitle[nLength - 1] & 0xFC00) == 0xD800) --nLength;
    return strTitle.substr(0, nLength);
}

// Returning FALSE skips erasing the background, since DrawItem paints the button's full rectangle.
BOOL CQXTabTitleButton::OnEraseBkgnd(CDC*) { return FALSE; }

Gdiplus::GpImage* CQXTabTitleButton::LookUp(const CString& strPath) {
    return m_pImages ? m_pImages->GetImage(strPath) : nullptr;
}

// The order settles ties: a current tab keeps the selected frame even while its close button is
// hot, and a hot close button shows the hot frame even while pressed. SetDrawnState is reached
// only when none of these three holds.
int CQXTabTitleButton::ChooseFrame(UINT itemState) {
    if (m_bSelected) return kSelectedFrame;
    if (m_bCloseHot) return kHotFrame;
    if (itemState & ODS_SELECTED) return kSelectedFrame;
    SetDrawnState(m_bHover ? 1 : 0);
    return m_bHover ? kHotFrame : kNormalFrame;
}

void CQXTabTitleButton::DrawItem(LPDRAWITEMSTRUCT lpDrawItemStruct) {
    CRect rc;
    GetWindowRect(&rc);
    const int nWidth = rc.Width();
    const int nHeight = rc.Height();
    if (nWidth <= 0 || nHeight <= 0) return;

    // The tab is composed off screen and put on the button in one piece.
    GpBitmap* pOffscreen = nullptr;
    GdipCreateBitmapFromScan0(nWidth, nHeight, 0, PixelFormat32bppARGB, nullptr, &pOffscreen);
    ImagePtr offscreen(pOffscreen);
    GpGraphics* pGraphics = nullptr;
    GdipGetImageGraphicsContext(offscreen.get(), &pGraphics);
    // The temporary GraphicsPtr deletes the bitmap's context at the end of this statement, so all
    // drawing into the bitmap is finished before it is copied below.
    DrawTab(GraphicsPtr(pGraphics).get(), nWidth, nHeight, lpDrawItemStruct->itemState);

    GpGraphics* pTarget = nullptr;
    GdipCreateFromHDC(lpDrawItemStruct->hDC, &pTarget);
    GdipDrawImageRectI(GraphicsPtr(pTarget).get(), offscreen.get(), 0, 0, nWidth, nHeight);
}

void CQXTabTitleButton::DrawTab(GpGraphics* pGraphics, int nWidth, int nHeight, UINT itemState) {
    // The chosen frame of the background strip, stretched onto the whole tab.
    const int nFrame = ChooseFrame(itemState);
    if (GpBitmap* pStrip = Image()) {
        // Frame n is read from x = n times the frame width: with 40-pixel frames, the hot frame
        // comes from x 40 to 80 and is stretched over the whole tab.
        GdipDrawImageRectRectI(pGraphics, pStrip, 0, 0, nWidth, nHeight, nFrame * m_nFrameWidth, 0, m_nFrameWidth,
                               m_nFrameHeight, UnitPixel, nullptr, nullptr, nullptr);
    }
    // The icon and the close glyph follow their files at every drawing (the cache decodes a file
    // again when it changed on disk), so an edited skin shows at once.
    if (m_pIconModel) {
        const CQXButtonLocationModel& icon = *m_pIconModel;
        if (GpImage* image = LookUp(icon.m_strImage)) {
            GdipDrawImageRectRectI(pGraphics, image, icon.m_nX, icon.m_nY, icon.m_nWidth, icon.m_nHeight, 0, 0,
                                   icon.m_nWidth, icon.m_nHeight, UnitPixel, nullptr, nullptr, nullptr);
        }
    }
    DrawTitle(pGraphics, nWidth, nHeight);
    if (m_pCloseModel) {
        const CQXButtonLocationModel& close = *m_pCloseModel;
        if (GpImage* image = LookUp(close.m_strImage)) {
            // The glyph image holds cells of the glyph's width; the normal cell is read at x 0 and
            // the hot one at twice the width, so a 12-pixel glyph is read from x 24 when hot.
            const int nSourceX = m_bCloseHot ? 2 * close.m_nWidth : 0;
            // The model's x counts back from the tab's right edge: a 160-pixel tab with m_nX 20
            // puts the glyph's left side at 140.
            GdipDrawImageRectRectI(pGraphics, image, nWidth - close.m_nX, close.m_nY, close.m_nWidth,
                                   close.m_nHeight, nSourceX, 0, close.m_nWidth, close.m_nHeight, UnitPixel, nullptr,
                                   nullptr, nullptr);
        }
    }
}

void CQXTabTitleButton::DrawTitle(GpGraphics* pGraphics, int nWidth, int nHeight) {
    if (!m_pIconModel || !m_pCloseModel) return;
    CString strText = ClampTitle(m_strTitle);
    if (strText.empty()) return;
    const REAL left = static_cast<REAL>(m_pIconModel->m_nX) + static_cast<REAL>(m_pIconModel->m_nWidth);
    const REAL top = static_cast<REAL>(nHeight - 10) * 0.5f;
    // The room between the icon's right side and the close glyph: a 160 wide tab, close m_nX 20,
    // and an icon at 4 that is 16 wide leave 120.
    const REAL available = static_cast<REAL>(nWidth) - static_cast<REAL>(m_pCloseModel->m_nX) -
                           static_cast<REAL>(m_pIconModel->m_nX) - static_cast<REAL>(m_pIconModel->m_nWidth);
    // A width of zero would measure without limit; where nothing has room, nothing is drawn.
    if (available < 1) return;

    FontPtr font = MakeTitleFont();
    REAL lineHeight = 0;
    GdipGetFontHeight(font.get(), pGraphics, &lineHeight);
    GpStringFormat* pFormat = nullptr;
    GdipCreateStringFormat(0, 0, &pFormat);
    FormatPtr format(pFormat);
    GdipSetStringFormatAlign(format.get(), StringAlignmentCenter);
    // The box is one line high, so the fitted count covers only what fits on a single line of that
    // width.
    const RectF layout{left, top, available, lineHeight};
    INT nFitted = 0;
    GdipMeasureString(pGraphics, strText.c_str(), static_cast<INT>(strText.size()), font.get(), &layout,
                      format.get(), nullptr, &nFitted, nullptr);
    // Cut to what fits, without an ellipsis.
    if (nFitted < static_cast<INT>(strText.size())) strText.resize(static_cast<size_t>(nFitted > 0 ? nFitted : 0));
    if (strText.empty()) return;

    GpSolidFill* pBrush = nullptr;
    GdipCreateSolidFill(kTitleColor, &pBrush);
    BrushPtr brush(pBrush);
    // Drawn from the box's top-left with no format and no bounds, so only the cut at nFitted
    // limits the length.
    const RectF origin{left, top, 0, 0};
    GdipDrawString(pGraphics, strText.c_str(), static_cast<INT>(strText.size()), font.get(), &origin, nullptr,
                   brush.get());
}
