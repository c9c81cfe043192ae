#pragma once
// The background window's image: the skin's bars, borders, corners and box backgrounds, each
// tiled at natural size over its rectangle, later elements over earlier ones, on an image with
// per-pixel alpha. Decoded images are kept between compositions (see CSkinImageCache).

#include <memory>
#include <span>

#include "platform/base/WinTypes.h"
#include "skin/QXAreaLocationModel.h"
#include "skin/SkinImageCache.h"

class CSkinComposer {
public:
    using Elements = std::span<const std::unique_ptr<CQXAreaLocationModel>>;

    // Draws elements, in order, for an image of size onto hdc (whose bitmap has that size) at its
    // origin. The elements share one rectangle: one whose anchor has no rule takes the rectangle
    // of the element before it. Missing elements, and images that are missing, unreadable or
    // empty, draw nothing.
    void Compose(Elements elements, SIZE size, HDC hdc);

private:
    void TileArea(const CQXAreaLocationModel& area, const RECT& rcParent, Gdiplus::GpGraphics* pGraphics,
                  RECT& rcArea);

    CSkinImageCache m_images;
};
