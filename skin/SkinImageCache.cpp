/*
 * Returns cached decoded images, decoding a file again whenever its stamp differs from the stored
 * one.
 */
#include "skin/SkinImageCache.h"

#include "platform/base/Paths.h"

Gdiplus::GpImage* CSkinImageCache::GetImage(const CString& strPath) {
    const qx::FileStamp stamp = qx::FileStamp::Of(qx::ToFileSystemPath(strPath));
    auto it = m_entries.find(strPath);
    // A stamp that IsRecent is decoded again even when unchanged.
    if (it != m_entries.end() && it->second.stamp == stamp && !stamp.IsRecent()) return it->second.image.get();

    Gdiplus::GpBitmap* pImage = nullptr;
    Gdiplus::GdipCreateBitmapFromFile(strPath.c_str(), &pImage);
    Entry& entry = m_entries[strPath];
    entry.stamp = stamp;
    entry.image.reset(pImage);
    return pImage;
}
