#pragma once
// The greeting dialog of the settings menu's help code: template 143, either button ends it.

#include "platform/framework/Framework.h"
#include "res/ResourceIds.h"

class CQXBrowserHelp : public CDialogEx {
public:
    explicit CQXBrowserHelp(CWnd* pParent = nullptr) : CDialogEx(IDD_HELP, pParent) {}
};
