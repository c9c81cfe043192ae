#include "skin/SkinFolder.h"

#include <cstdio>
#include <optional>
#include <string>

#include "platform/base/Paths.h"
#include "platform/base/Strings.h"
#include "platform/gfx/GdiPlus.h"
#include "skin/ConfigFile.h"
#include "skin/SkinFile.h"

namespace {

// The areas without which the window has no title bar, address bar, page area or status line.
constexpr const WCHAR* kFrameAreas[] = {u"TITLE_BAR", u"ADDRESS_BAR", u"MAIN_CONTENT_AREA", u"STATE_BAR"};

bool CanLoadImage(const CString& strImage) {
    Gdiplus::GpBitmap* pImage = nullptr;
    const bool bLoaded = Gdiplus::GdipCreateBitmapFromFile(strImage.c_str(), &pImage) == Gdiplus::Ok;
    UINT nWidth = 0;
    UINT nHeight = 0;
    Gdiplus::GdipGetImageWidth(pImage, &nWidth);
    Gdiplus::GdipGetImageHeight(pImage, &nHeight);
    Gdiplus::GdipDisposeImage(pImage);
    return bLoaded && nWidth > 0 && nHeight > 0;
}

// Why the skin CSkinFile is open on cannot draw the window; nothing when it can. A skin.ini that
// is empty, not text or not a file names no frame; images missing, empty, cut short, not PNG or
// too large do not load. Other elements may fail on their own: they are just not drawn.
std::optional<std::string> ProblemOfOpenSkin() {
    CSkinFile& skin = CSkinFile::GetInstance();
    for (const WCHAR* name : kFrameAreas) {
        const std::unique_ptr<CQXAreaLocationModel> pArea = skin.ReadAreaLocation(u"LAYOUT", name);
        if (pArea->m_strImage == skin.GetSkinFolder()) return "skin.ini names no " + qx::WideToUtf8(name);
        if (!CanLoadImage(pArea->m_strImage)) return "the image " + qx::WideToUtf8(pArea->m_strImage) + " does not load";
    }
    return std::nullopt;
}

void SayFallBack(const CString& strFolder, const std::string& reason) {
    std::fprintf(stderr, "qxbrowser: the skin in %s cannot be used (%s); using the default skin\n",
                 qx::WideToUtf8(strFolder).c_str(), reason.c_str());
}

}  // namespace

CString ResolveSkinFolder() {
    CConfigFile& config = CConfigFile::GetInstance();
    CSkinFile& skin = CSkinFile::GetInstance();
    CString strFolder = config.GetSkinFolder();
    const CString strDefault = qx::GetProgramFolder() + kDefaultSkinFolder;
    if (skin.Open(strFolder)) {
        const std::optional<std::string> problem = ProblemOfOpenSkin();
        if (!problem) return strFolder;
        if (strFolder == strDefault) {
            std::fprintf(stderr, "qxbrowser: the default skin in %s is broken (%s)\n", qx::WideToUtf8(strFolder).c_str(),
                         problem->c_str());
            return strFolder;
        }
        // The default skin stands in for this run only: config.ini keeps the user's choice, so
        // a skin mended on disk is back at the next start.
        SayFallBack(strFolder, *problem);
        skin.Open(strDefault);
        return strDefault;
    }

    SayFallBack(strFolder, "no skin.ini");
    config.SetSkinFolder(strDefault);
    skin.Open(strDefault);
    return strDefault;
}
