#pragma once
// Decoded skin images by file path, so that a redraw of the skin does not decode every PNG
// again. Each look-up checks the file on disk (its identity, size and modification time) and
// decodes it again when it changed, so a skin edited on disk shows at the next redraw exactly as
// if every image were loaded fresh.

#include <map>
#include <memory>

#include "platform/base/FileStamp.h"
#include "platform/base/WinTypes.h"
#include "platform/gfx/GdiPlus.h"

class CSkinImageCache {
public:
    // The image of the file, owned by the cache and valid until the next look-up of the same
    // path; null when the file cannot be loaded as an image.
    Gdiplus::GpImage* GetImage(const CString& strPath);

private:
    struct ImageDisposer {
        void operator()(Gdiplus::GpBitmap* image) const { Gdiplus::GdipDisposeImage(image); }
    };
    struct Entry {
        qx::FileStamp stamp;
        std::unique_ptr<Gdiplus::GpBitmap, ImageDisposer> image;
    };

    std::map<CString, Entry> m_entries;
};
