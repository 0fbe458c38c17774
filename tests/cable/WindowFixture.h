// WindowFixture.h: a ten-rack configuration whose cable counts say where they come from (path p
// gives 10 + p, route r 20 + r, between racks 30, a unit's counts 100 x rack + row and rack + row),
// and the cable figure dialog opened on it in English.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "cable/CWiringDlg.h"
#include "cable/CWiringPQDlg.h"
#include "platform/ui/Bitmap.h"
#include "platform/ui/Color.h"
#include "platform/ui/DC.h"
#include "tests/model/ModelFixture.h"

namespace cable_test {

// The cables of the four controller colours: dotted while shown, solid for the selected unit's.
inline constexpr ui::Pen kDottedRed{ui::PenStyle::Dot, 1, ui::RGB(255, 0, 0)};
inline constexpr ui::Pen kSolidRed{ui::PenStyle::Solid, 2, ui::RGB(255, 0, 0)};
inline constexpr ui::Pen kDottedBlue{ui::PenStyle::Dot, 1, ui::RGB(0, 0, 255)};
inline constexpr ui::Pen kSolidBlue{ui::PenStyle::Solid, 2, ui::RGB(0, 0, 255)};
inline constexpr ui::Pen kDottedGreen{ui::PenStyle::Dot, 1, ui::RGB(0, 128, 0)};
inline constexpr ui::Pen kSolidGreen{ui::PenStyle::Solid, 2, ui::RGB(0, 128, 0)};
inline constexpr ui::Pen kDottedPurple{ui::PenStyle::Dot, 1, ui::RGB(128, 0, 128)};
inline constexpr ui::Pen kSolidPurple{ui::PenStyle::Solid, 2, ui::RGB(128, 0, 128)};
// A box as shown: near white, orange while selected.
inline constexpr ui::Color kBase = ui::RGB(250, 250, 250);
inline constexpr ui::Color kSelect = ui::RGB(255, 165, 0);

class CountingModel : public model_test::TestModel {
  public:
    int GetENC_CableNum(int path) const override { return 10 + path; }
    int GetENC_CableNum_CTL(int route) const override { return 20 + route; }
    int GetENC_BetweenRack(int) const override { return 30; }
    int GetENC_SelectDrive_Cable_Path(int rack, int row, int) const override { return 100 * rack + row; }
    int GetENC_SelectDrive_Cable_Rack(int rack, int row, int) const override { return rack + row; }
};

// The counting model of the eight-path dialog, which may or may not offer the TRZ option.
class EightPathModel : public CountingModel {
  public:
    int Is_TRZ_Enable() const override { return m_Offered; }
    int m_Offered = 1;
};

// The model with racks of 42 units and the units given.
std::unique_ptr<CountingModel> CountingModelWith(int racks, const std::vector<std::string>& units);
std::unique_ptr<EightPathModel> EightPathModelWith(const std::vector<std::string>& units);

// Opens dlg on model for modelCode (in English unless language says 0); false when it ended at
// once.
bool OpenFigure(CWiringDlg& dlg, CConstCtrl_Base* model, int modelCode, int language = 1);

// The ten-rack view of an open dialog; nullptr when it shows none.
CWiringPQDlg* ViewOf(CWiringDlg& dlg);

// The middle of box id in the view's client area.
ui::Point MiddleOf(const CWiringPQDlg& view, int id);

// The dialog as shown.
ui::Bitmap Shot(CWiringDlg& dlg);

// How many pixels of the caption of rack in shot differ from bitmap bitmapId.
int CaptionMismatches(const ui::Bitmap& shot, CWiringDlg& dlg, const CWiringPQDlg& view, int rack,
                      int bitmapId);

// The colour of box id as shown, at inset from its left top corner (clear of cables).
ui::Color ShownColor(CWiringDlg& dlg, CWiringPQDlg& view, int id, ui::Point inset = {4, 4});

// Clicks Standard, then the view at: the unit selected (0 for none) is the view's selection and
// the dialog's count field shows its count (-101 for none).
void ExpectClickSelects(CWiringDlg& dlg, CWiringPQDlg& view, ui::Point at, int selected);

// Clicks the mode button, paints the view and gives the pens of its segments.
std::vector<ui::Pen> PensAfter(CWiringDlg& dlg, CWiringPQDlg& view, int button);

}  // namespace cable_test
