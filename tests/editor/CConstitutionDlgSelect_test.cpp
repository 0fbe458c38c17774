/*
 * Tests of how the configuration editor wires its model and views together, each editor set up
 * through SetUpNew with a model code before it is opened.
 */
#include <gtest/gtest.h>

#include "editor/CConstitutionDlg.h"
#include "model/CConstCtrl_Base.h"
#include "platform/ui/ControlHandle.h"
#include "platform/ui/testing/Testing.h"
#include "tests/editor/NewEditor.h"

namespace {

namespace t = ui::test;

constexpr int kCreate = 1010;

using editor_test::SetUpNew;

// Enabling and disabling through the model's handle changes what the dialog reports for control
// 1010, so the handle reaches the dialog's own button.
TEST(ConstitutionDlgCells, TheModelReachesTheCreateButton) {
    t::Reset();
    auto d = std::make_unique<CConstitutionDlg>();
    SetUpNew(*d, 5);
    ASSERT_TRUE(t::Open(*d));
    ui::ControlHandle* button = d->Model()->m_pCreateButton;
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->GetDlgCtrlID(), kCreate);
    button->EnableWindow(false);
    EXPECT_FALSE(d->IsItemEnabled(kCreate));
    button->EnableWindow(true);
    EXPECT_TRUE(d->IsItemEnabled(kCreate));
}

// An editor whose views can be taken away.
struct DetachableEditor : CConstitutionDlg {
    using CConstitutionDlg::AttachViews;
};

// After both views are detached, SetSelectColor through the DiagramEditor base must show no
// message, and the edit mode must still be settable.
TEST(ConstitutionDlgCells, SetSelectColorWithoutViewsKeepsTheEditorOpen) {
    t::Reset();
    DetachableEditor d;
    SetUpNew(d, 0);
    ASSERT_TRUE(t::Open(d));
    d.AttachViews(nullptr, nullptr);
    DiagramEditor& editor = d;
    editor.SetSelectColor(4001, 4002);
    EXPECT_EQ(editor.LogiView(), nullptr);
    editor.Set_Edit_Mode(2);
    EXPECT_EQ(editor.Get_Edit_Mode(), 2);
    EXPECT_TRUE(t::Messages().empty());
}

}  // namespace
