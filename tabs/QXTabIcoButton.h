#pragma once
// A tab's icon button. It is made and numbered with its tab but never placed, so it keeps its
// empty rectangle: the icon on screen is painted by the title button.

#include "tabs/QXTabButton.h"

class CQXTabIcoButton : public CQXTabButton {
    DECLARE_DYNAMIC(CQXTabIcoButton)
};
