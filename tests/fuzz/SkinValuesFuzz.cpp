// Skin values from an untrusted skin.ini, as the main window uses them: area rectangles and
// button places inside any parent rectangle. Under the sanitizers an overflow is a finding.

#include "platform/base/ProfileDocument.h"
#include "skin/AreaRect.h"
#include "skin/ButtonPlacement.h"
#include "skin/QXAreaLocationModel.h"
#include "skin/QXButtonLocationModel.h"
#include "skin/SkinColor.h"
#include "tests/fuzz/FuzzInput.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    qx::fuzz::FuzzInput input(data, size);
    RECT parent;
    parent.left = input.Number();
    parent.top = input.Number();
    parent.right = input.Number();
    parent.bottom = input.Number();
    const qx::ProfileDocument skin{std::string(input.Rest())};
    for (const char16_t* name : {u"TITLE_BAR", u"ADDRESS_BAR", u"BTN_TITLE_CLOSE", u"BTN_BACK"}) {
        const CString value = skin.Find(u"IMG", name).value_or(CString());
        CQXAreaLocationModel area;
        area.ParseValue(value);
        RECT rect{1, 2, 3, 4};
        ComputeAreaRect(parent, area, rect);
        CQXButtonLocationModel button;
        button.ParseValue(value);
        ComputeButtonPlacement(parent, button.m_nX, button.m_nY, button.m_nWidth, button.m_nHeight, button.m_strAnchor);
    }
    ParseSkinColor(skin.Find(u"COLOR", u"BG_COLOR").value_or(CString()));
    return 0;
}
