/*
 * Builds counting models for the cable figure tests and drives the dialog opened on them. A model
 * is filled with racks and units, then handed to the dialog with the standard settings before it
 * opens. The view it shows is then read through item rectangles, screenshots and painted segments.
 * View positions are mapped through screen coordinates into the dialog's client area, because each
 * screenshot is of the whole dialog.
 */
#include "tests/cable/WindowFixture.h"

#include <gtest/gtest.h>

#include <cstdio>

#include "cable/LineMode.h"
#include "platform/ui/Bitmap.h"
#include "platform/ui/testing/Testing.h"
#include "tests/support/TempDir.h"

namespace cable_test {

namespace {

template <class M>
std::unique_ptr<M> ModelWith(int racks, const std::vector<std::string>& units) {
    auto model = std::make_unique<M>();
    // Each rack entry pairs the rack's index with 42, so racks 0 to racks - 1 hold 42 units each.
    for (int rack = 0; rack < racks; ++rack) model->m_RackData.push_back({rack, 42});
    model_test::Place(*model, model_test::UnitText(model_test::StandardSettings()), units);
    return model;
}

}  // namespace

std::unique_ptr<CountingModel> CountingModelWith(int racks, const std::vector<std::string>& units) {
    return ModelWith<CountingModel>(racks, units);
}

std::unique_ptr<EightPathModel> EightPathModelWith(const std::vector<std::string>& units) {
    return ModelWith<EightPathModel>(10, units);
}

bool OpenFigure(CWiringDlg& dlg, CConstCtrl_Base* model, int modelCode, int language) {
    dlg.Set_Language(language);
    dlg.Set_Model(modelCode);
    // The dialog gets the model pointer itself, so the caller's model must outlive the open
    // dialog.
    dlg.m_cls_ConstCtrl = model;
    dlg.m_IniSetting = model_test::StandardSettings();
    return ui::test::Open(dlg);
}

CWiringPQDlg* ViewOf(CWiringDlg& dlg) {
    return dynamic_cast<CWiringPQDlg*>(dlg.m_cls_View);
}

ui::Point MiddleOf(const CWiringPQDlg& view, int id) {
    const ui::Rect r = view.ItemRect(id);
    return {(r.left + r.right) / 2, (r.top + r.bottom) / 2};
}

ui::Bitmap Shot(CWiringDlg& dlg) {
    testing_support::TempDir dir;
    const std::string png = dir.Path() + "/shot.png";
    EXPECT_TRUE(ui::test::Grab(dlg, png));
    std::vector<unsigned char> bytes;
    if (FILE* f = std::fopen(png.c_str(), "rb")) {
        int ch;
        while ((ch = std::fgetc(f)) != EOF) bytes.push_back(static_cast<unsigned char>(ch));
        std::fclose(f);
    }
    return ui::Bitmap::FromImageFile(bytes);
}

int CaptionMismatches(const ui::Bitmap& shot, CWiringDlg& dlg, const CWiringPQDlg& view, int rack,
                      int bitmapId) {
    const ui::Bitmap caption = ui::Bitmap::FromResource(bitmapId);
    // Item 1000 + rack is the rack's caption. Its left top corner goes from view client to screen
    // to dialog client coordinates, to match the shot of the dialog.
    const ui::Rect r = view.ItemRect(1000 + rack);
    const ui::Point origin = dlg.ScreenToClient(view.ClientToScreen({r.left, r.top}));
    const ui::Size size = caption.GetSize();
    int mismatches = 0;
    for (int y = 0; y < size.cy; ++y)
        for (int x = 0; x < size.cx; ++x)
            if (shot.PixelAt({origin.x + x, origin.y + y}) != caption.PixelAt({x, y})) ++mismatches;
    return mismatches;
}

ui::Color ShownColor(CWiringDlg& dlg, CWiringPQDlg& view, int id, ui::Point inset) {
    const ui::Rect r = view.ItemRect(id);
    const ui::Point at = dlg.ScreenToClient(view.ClientToScreen({r.left + inset.x, r.top + inset.y}));
    // A fresh shot is taken on each call, so the colour is the one shown now.
    return Shot(dlg).PixelAt(at);
}

std::vector<ui::Pen> PensAfter(CWiringDlg& dlg, CWiringPQDlg& view, int button) {
    EXPECT_TRUE(ui::test::Click(dlg, button));
    std::vector<ui::Pen> pens;
    for (const ui::test::Segment& s : ui::test::Paint(view).segments) pens.push_back(s.pen);
    return pens;
}

void ExpectClickSelects(CWiringDlg& dlg, CWiringPQDlg& view, ui::Point at, int selected) {
    ASSERT_TRUE(ui::test::Click(dlg, 1001));
    ASSERT_TRUE(ui::test::ClickAt(view, at));
    EXPECT_EQ(view.m_SelectUnit, selected);
    EXPECT_EQ(view.m_LineMode, selected ? LineMode::SelectUnit : LineMode::Standard);
    // This decodes the unit id. For 3048, rack = (3048 - 3001) / 21 = 2 and row = 47 % 21 = 5, so
    // the field shows 100 × 2 + 5 = 205 from CountingModel.
    const int rack = (selected - 3001) / 21, row = (selected - 3001) % 21;
    EXPECT_EQ(dlg.ItemText(1014), selected ? std::to_string(100 * rack + row) : "-101");
}

}  // namespace cable_test
