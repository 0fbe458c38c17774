/*
 * Builds the open editor that the command tests drive. The Editor constructor resets the UI test
 * library, then sets the model code, language 1, the base serial "SN1" and the test settings.
 * After that it initializes and opens the dialog, and finally makes the fake views. MakeViews
 * fills each view from the dialog's current state and then attaches both views to the dialog.
 * MessageIds turns the message boxes recorded so far into a list of ids.
 */
#include "tests/editor/EditorFixture.h"

#include <gtest/gtest.h>

#include "platform/ui/testing/Testing.h"
#include "tests/support/TestSettings.h"

namespace editor_test {

namespace t = ui::test;

// Groups the model codes into view families. For example, code 1 logical gives {true, 2, false,
// true}, while code 7 logical gives {true, 2, false, false}, because only codes 0 and 1 pass code
// <= 1. Code 13 and unknown codes fall to the default.
FakeView::Traits ViewTraits(int code, bool logical) {
    switch (code) {
        case 0:
        case 1:
        case 7:
        case 8:
        case 9:
        case 10:
            return {logical, 2, false, logical && code <= 1};
        case 2:
        case 3:
            return {logical, 3, true, logical};
        case 4:
        case 6:
            return {logical, 5, false, logical};
        case 5:
            return {logical, 5, true, logical};
        case 11:
        case 12:
            return {logical, 3, false, false};
        default:
            return {logical, 0, false, false};
    }
}

void TestEditor::MakeViews() {
    // The logical view is made first, then the physical one. Only the physical view gets the rack
    // sizes.
    for (bool logical : {true, false}) {
        auto view = std::make_unique<FakeView>(ViewTraits(Get_Model(), logical));
        view->m_Model = Get_Model();
        view->m_Language = Get_Language();
        view->m_cls_ConstCtrl = Model();
        view->m_IniSetting = m_IniSetting;
        if (logical) {
            view->SetLogiWindowText();
        } else {
            view->SetPhysiWindowText();
            view->Init_RackUnitSize();
        }
        // The setup calls are cleared, so tests see only the calls the editor makes afterwards.
        view->calls.clear();
        (logical ? logi : physi) = std::move(view);
    }
    AttachViews(logi.get(), physi.get());
}

Editor::Editor(int code, bool withViews) {
    t::Reset();
    dlg.Set_Model(code);
    dlg.Set_Language(1);
    dlg.Set_BaseUnit_SN("SN1");
    dlg.m_IniSetting = testing_support::TestSettings();
    dlg.m_IniSetting.SelectLanguage(1);
    // Initialize must return 0 before the dialog is opened.
    EXPECT_EQ(dlg.Initialize(0), 0);
    EXPECT_TRUE(t::Open(dlg));
    if (withViews) dlg.MakeViews();
}

void Editor::Confirm(int button, int answer) {
    t::AnswerNextMessageBox(answer);
    t::Click(dlg, button);
}

std::vector<int> MessageIds() {
    std::vector<int> ids;
    for (const ui::MessageBoxRequest& m : t::Messages()) ids.push_back(m.id);
    return ids;
}

}  // namespace editor_test
