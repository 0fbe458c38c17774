// WiringView.h: what the cable figure dialogs use of a cable figure view, whatever its class: the
// members written before the view initialises and the setters called while it is shown.
#pragma once

#include "settings/CIniSetting.h"

class CConstCtrl_Base;
class CWiringDlg;

class WiringView {
  public:
    WiringView() = default;
    WiringView(const WiringView&) = delete;
    WiringView& operator=(const WiringView&) = delete;
    virtual ~WiringView() = default;

    // The unit box id of the selected unit, 0 for none.
    virtual void SetSelectUnit(int unitStaticId) = 0;
    virtual void SetLineMode(int lineMode) = 0;
    // Adds bits to the drawing flags.
    virtual void SetPaintFlag(unsigned bits) = 0;
    // Labels every box again for the current toggles and redraws.
    virtual void SetStaticWindowText() = 0;

    int m_Language = 0;
    int m_Model = 0;
    CConstCtrl_Base* m_cls_ConstCtrl = nullptr;  // not owned; only read
    CWiringDlg* m_cls_WiringDlg = nullptr;       // the host, told of a clicked unit
    int m_PushBTN_UnitID = 0;
    int m_PushBTN_Serial = 0;
    CIniSetting m_IniSetting;
};
