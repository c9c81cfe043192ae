#pragma once
// A tab's close button. Resting on it tells the main window "ShowCloseBtn" and the tab's number
// (its timer then shows the tab's close glyph hot); leaving it clears that; pressing it announces
// the tab for the close command.

#include "tabs/QXTabButton.h"

class CQXTabCloseButton : public CQXTabButton {
    DECLARE_DYNAMIC(CQXTabCloseButton)

protected:
    void OnMouseHover(UINT nFlags, CPoint point);
    void OnMouseLeave();
    DECLARE_MESSAGE_MAP()
};
