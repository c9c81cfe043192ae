#include "skin/SkinComposer.h"

#include "skin/AreaRect.h"

void CSkinComposer::Compose(Elements elements, SIZE size, HDC hdc) {
    Gdiplus::GpGraphics* pGraphics = nullptr;
    if (Gdiplus::GdipCreateFromHDC(hdc, &pGraphics) != Gdiplus::Ok) return;
    const RECT rcParent{0, 0, size.cx, size.cy};
    RECT rcArea{};
    for (const auto& pElement : elements) {
        if (pElement) TileArea(*pElement, rcParent, pGraphics, rcArea);
    }
    Gdiplus::GdipDeleteGraphics(pGraphics);
}

void CSkinComposer::TileArea(const CQXAreaLocationModel& area, const RECT& rcParent, Gdiplus::GpGraphics* pGraphics,
                             RECT& rcArea) {
    ComputeAreaRect(rcParent, area, rcArea);
    Gdiplus::GpImage* pImage = m_images.GetImage(area.m_strImage);
    // An image that is not there has no tiles; one without pixels has no size to step by.
    if (!pImage) return;
    Gdiplus::GdipDrawImageTiledI(pGraphics, pImage, &rcArea);
}
