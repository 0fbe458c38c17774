// EditorFixture.h: an open English editor of a new configuration for the command tests, with
// fake views that the editor makes again for every model it loads.
#pragma once

#include <memory>
#include <vector>

#include "editor/CConstitutionDlg.h"
#include "model/CConstCtrl_Base.h"
#include "tests/editor/FakeView.h"

namespace editor_test {

inline constexpr int kLoad = 1001, kSave = 1007, kReset = 1009, kCreate = 1010, kEditLogical = 1016,
                     kEditPhysical = 1019, kCableFigure = 1020;
inline constexpr int kUsable = 1023, kOver = 1024, kTotal = 1025;
inline constexpr int kSingle = 1003, kDual = 1004, kHddOn = 1029, kHddOff = 1030, kTrzOff = 1032,
                     kTrzOn = 1033;
inline constexpr int kEnglish = 1024;
inline constexpr int kClearPhysicalQuestion = 6501 + kEnglish, kClearLogicalQuestion = 6502 + kEnglish,
                     kResetQuestion = 6503 + kEnglish, kOverwriteQuestion = 6506 + kEnglish;

// The English message id of a result code.
inline int MessageOf(int code) {
    return 6600 + code + kEnglish;
}

// The marks and colour setters the view family of a model code has.
FakeView::Traits ViewTraits(int code, bool logical);

class TestEditor : public CConstitutionDlg {
  public:
    std::unique_ptr<FakeView> logi;
    std::unique_ptr<FakeView> physi;
    // Fake views for the current model, filled from it.
    void MakeViews() override;
};

struct Editor {
    TestEditor dlg;

    explicit Editor(int code, bool withViews = true);
    FakeView* Logi() { return dlg.logi.get(); }
    FakeView* Physi() { return dlg.physi.get(); }
    CConstCtrl_Base& model() { return *dlg.Model(); }
    // Clicks a button whose question is answered with answer.
    void Confirm(int button, int answer = ui::kIdOk);
};

// The ids of the message boxes shown so far.
std::vector<int> MessageIds();

}  // namespace editor_test
