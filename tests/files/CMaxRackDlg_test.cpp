/*
 * Tests the rack-size dialog through the ui::test harness. RackDlg sets up the dialog the way the
 * editor does: language, title model, settings and model pointer, then Initialize. t::Reset clears
 * the recorded message boxes and results before each case. t::Open, Type, Click, RightClick and
 * PressKey drive the dialog, and Messages and Result record what it showed and how it closed. The
 * cases cover rows per model code, texts in both languages, the template layout, the two-digit
 * edit filter, the order of checks on OK, the Cancel question and the error when no model is set.
 */
#include "files/CMaxRackDlg.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "model/CConstCtrl_Base.h"
#include "model/ModelFactory.h"
#include "platform/ui/testing/Testing.h"
#include "resources/DialogTemplate.h"
#include "tests/support/TestSettings.h"

namespace {

namespace t = ui::test;

constexpr int kHeading = 1000;
// Edit, label and unit ids are not contiguous (1010 is a label between edits 1009 and 1011), so
// each array maps a rack index to its control id.
constexpr int kEdits[10] = {1006, 1007, 1008, 1009, 1011, 1016, 1017, 1018, 1019, 1020};
constexpr int kLabels[10] = {1001, 1002, 1003, 1004, 1005, 1010, 1012, 1013, 1014, 1015};
constexpr int kUnits[10] = {1026, 1027, 1028, 1029, 1030, 1031, 1032, 1033, 1034, 1035};
// Ids of the English messages for a size over the maximum, a first rack too short, and the
// question shown on Cancel.
constexpr int kSizeOverEn = 7650, kRackOneShortEn = 7651, kCancelQuestionEn = 7655;

// A rack-count dialog set up as the editor does it, for the model of code.
struct RackDlg {
    // A negative titleModel uses the model code for SetModel. The model pointer must be set before
    // Initialize, because Initialize without a model shows an error, as the last test shows.
    RackDlg(int code, int language, int titleModel = -1)
        : model(CreateModelWithSettings(code, Settings(language))) {
        dlg.SetLanguage(language);
        dlg.SetModel(titleModel < 0 ? code : titleModel);
        dlg.m_IniSetting = Settings(language);
        dlg.m_cls_ConstCtrl = model.get();
        dlg.Initialize();
    }
    // Language 1 gives the English texts and language 0 the Japanese ones.
    static CIniSetting Settings(int language) {
        CIniSetting s = testing_support::TestSettings();
        s.SelectLanguage(language);
        return s;
    }
    // Empties rack i's edit and types text into it as the user does.
    void Enter(int rack, const std::string& text) {
        // Clearing first makes the edit hold only what is typed, not the typed text added to the
        // preset 42.
        dlg.SetItemText(kEdits[rack], "");
        t::Type(dlg, kEdits[rack], text);
    }
    std::unique_ptr<CConstCtrl_Base> model;
    CMaxRackDlg dlg;
};

TEST(MaxRackDlg, RowsAndTitleFollowTheRackCountAndModel) {
    struct Case {
        int code;
        int titleModel;  // -1: the code
        int rows;
        const char* title;
    };
    // Codes 0, 1, 7 and 10 show two rows, code 3 three rows, and the rest all ten.
    const Case kCases[] = {
        {0, -1, 2, "ORN210 Rack size"},
        {1, -1, 2, "ORN210 Rack size"},
        {7, -1, 2, "OKT R210 Rack size"},
        {10, -1, 2, "OKT R220 Rack size"},
        {0, 5, 2, " Rack size"},
        {3, -1, 3, "ORN230 Rack size"},
        {5, -1, 10, "ORN250 Rack size"},
        {4, -1, 10, "ORN QX Rack size"},
        {6, -1, 10, "ORN QX Rack size"},
        {11, -1, 10, "OKT R240 Rack size"},
        {12, -1, 10, "OKT R260 Rack size"},
        {13, -1, 10, "OKT R280 Rack size"},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.title);
        t::Reset();
        RackDlg r(c.code, 1, c.titleModel);
        ASSERT_TRUE(t::Open(r.dlg));
        EXPECT_EQ(r.dlg.GetWindowText(), c.title);
        EXPECT_EQ(r.dlg.GetRackNum(), c.rows);
        for (int i = 0; i < 10; ++i) {
            SCOPED_TRACE(i);
            const bool shown = i < c.rows;
            EXPECT_EQ(r.dlg.IsItemShown(kLabels[i]), shown);
            EXPECT_EQ(r.dlg.IsItemShown(kEdits[i]), shown);
            EXPECT_EQ(r.dlg.IsItemShown(kUnits[i]), shown);
            // Shown edits start at 42 and hidden ones hold "0", which GetRackSize reports as 0.
            EXPECT_EQ(r.dlg.ItemText(kEdits[i]), shown ? "42" : "0");
            EXPECT_EQ(r.dlg.GetRackSize(i), shown ? 42 : 0);
        }
        // Controls 1021 and 1022 stay hidden for every model code.
        EXPECT_FALSE(r.dlg.IsItemShown(1021));
        EXPECT_FALSE(r.dlg.IsItemShown(1022));
        EXPECT_TRUE(t::Messages().empty());
    }
}

TEST(MaxRackDlg, TextsInBothLanguages) {
    t::Reset();
    RackDlg en(5, 1);
    ASSERT_TRUE(t::Open(en.dlg));
    EXPECT_EQ(en.dlg.ItemText(kHeading), "Rack size");
    EXPECT_EQ(en.dlg.ItemText(kLabels[0]), "Rack1");
    EXPECT_EQ(en.dlg.ItemText(kLabels[9]), "Rack10");
    EXPECT_EQ(en.dlg.ItemText(kUnits[4]), "U");
    EXPECT_EQ(en.dlg.ItemText(ui::kIdCancel), "Cancel");

    RackDlg ja(5, 0);
    ASSERT_TRUE(t::Open(ja.dlg));
    EXPECT_EQ(ja.dlg.GetWindowText(), "jORN250用ラックサイズ");
    EXPECT_EQ(ja.dlg.ItemText(kHeading), "ラックサイズ");
    EXPECT_EQ(ja.dlg.ItemText(kLabels[5]), "ラック6");
    EXPECT_EQ(ja.dlg.ItemText(kLabels[9]), "ラック10");
    EXPECT_EQ(ja.dlg.ItemText(ui::kIdOk), "OK");
    EXPECT_EQ(ja.dlg.ItemText(ui::kIdCancel), "ｷｬﾝｾﾙ");
}

TEST(MaxRackDlg, TemplateHasNoCloseBoxAndKeepsItsLayout) {
    // Template 105 has a caption but no system menu, so the dialog has no close box.
    const res::DialogTemplate* tmpl = res::FindDialogTemplate(105);
    ASSERT_NE(tmpl, nullptr);
    EXPECT_EQ(tmpl->style & res::dlgstyle::kSysMenu, 0u);
    EXPECT_NE(tmpl->style & res::dlgstyle::kCaption, 0u);
    t::Reset();
    RackDlg r(5, 1);
    ASSERT_TRUE(t::Open(r.dlg));
    struct Case {
        int id;
        ui::Rect dialogUnits;
    };
    const Case kCases[] = {
        {kHeading, {30, 12, 173, 30}},         {kLabels[0], {17, 73, 59, 85}},
        {kEdits[0], {64, 72, 94, 85}},         {kUnits[0], {97, 74, 105, 82}},
        {kLabels[9], {107, 193, 149, 205}},    {kEdits[9], {155, 192, 185, 205}},
        {kUnits[9], {188, 194, 196, 202}},     {ui::kIdOk, {37, 222, 87, 238}},
        {ui::kIdCancel, {115, 222, 165, 238}},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.id);
        // Each control's rect is compared in pixels after its template dialog units are mapped
        // through MapDialogRect.
        EXPECT_EQ(r.dlg.ItemRect(c.id), r.dlg.MapDialogRect(c.dialogUnits));
    }
    EXPECT_EQ(r.dlg.ClientRect(), r.dlg.MapDialogRect({0, 0, 203, 251}));
}

TEST(MaxRackDlg, EditsTakeTwoDigits) {
    t::Reset();
    RackDlg r(5, 1);
    ASSERT_TRUE(t::Open(r.dlg));
    // The edit keeps only digits and at most two of them: "x" and "-" are dropped, and "3" would
    // be a third digit.
    r.Enter(0, "4x-23");
    EXPECT_EQ(r.dlg.ItemText(kEdits[0]), "42");
}

TEST(MaxRackDlg, OkChecksTheShownRacksInOrderAndStaysOpenOnTheFirstBadOne) {
    struct Entry {
        int rack;
        const char* text;
    };
    struct Case {
        const char* name;
        int code;
        std::vector<Entry> entries;
        int message;  // 0: the dialog closes with OK
    };
    // With model 5, "43" is over the maximum while "3" in rack 1 passes and "2" is too short; a
    // later rack may be 0. An emptied edit counts as 0. Rack 0 at 43 wins over rack 1 at 99, and
    // rack 0 at 1 wins over rack 3 at 50, so racks are checked in index order and the first
    // failing rack decides the message. On code 0, rack 2 is hidden and its 99 is ignored.
    const Case kCases[] = {
        {"PresetSizesPass", 5, {}, 0},
        {"SizeAboveMaximum", 5, {{4, "43"}}, kSizeOverEn},
        {"FirstRackBelowController", 5, {{0, "2"}}, kRackOneShortEn},
        {"ControllerHeightPasses", 5, {{0, "3"}, {1, "0"}}, 0},
        {"EmptiedFirstRackCountsAsZero", 0, {{0, ""}}, kRackOneShortEn},
        {"FirstBadRackDecides", 5, {{0, "43"}, {1, "99"}}, kSizeOverEn},
        {"EarlierRackWinsOverRackOne", 5, {{0, "1"}, {3, "50"}}, kRackOneShortEn},
        {"HiddenRacksAreNotChecked", 0, {{2, "99"}}, 0},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        t::Reset();
        RackDlg r(c.code, 1);
        ASSERT_TRUE(t::Open(r.dlg));
        for (const Entry& e : c.entries) r.Enter(e.rack, e.text);
        t::Click(r.dlg, ui::kIdOk);
        if (c.message == 0) {
            EXPECT_TRUE(t::Messages().empty());
            EXPECT_EQ(t::Result(r.dlg), ui::kIdOk);
        } else {
            ASSERT_EQ(t::Messages().size(), 1u);
            EXPECT_EQ(t::Messages()[0].id, c.message);
            EXPECT_EQ(t::Messages()[0].icon, ui::Icon::Stop);
            EXPECT_FALSE(t::Result(r.dlg).has_value());
            // After a refusal the dialog stays open and keeps the entered texts unchanged.
            for (const Entry& e : c.entries) EXPECT_EQ(r.dlg.ItemText(kEdits[e.rack]), e.text);
        }
    }
}

TEST(MaxRackDlg, OkKeepsTheEnteredSizesAndTheModelsRackCount) {
    t::Reset();
    RackDlg r(3, 1);
    ASSERT_TRUE(t::Open(r.dlg));
    r.Enter(0, "20");
    r.Enter(2, "7");
    t::Click(r.dlg, ui::kIdOk);
    EXPECT_EQ(t::Result(r.dlg), ui::kIdOk);
    // The rack count comes from the model (3 for code 3), not from how many edits were changed.
    EXPECT_EQ(r.dlg.GetRackNum(), 3);
    EXPECT_EQ(r.dlg.GetRackSize(0), 20);
    EXPECT_EQ(r.dlg.GetRackSize(1), 42);
    EXPECT_EQ(r.dlg.GetRackSize(2), 7);
    // Index 3 is past the shown racks, and 10 and -1 are past any rack, so all three give 0.
    EXPECT_EQ(r.dlg.GetRackSize(3), 0);
    EXPECT_EQ(r.dlg.GetRackSize(10), 0);
    EXPECT_EQ(r.dlg.GetRackSize(-1), 0);
}

TEST(MaxRackDlg, CancelAsksFirstAndEscAndTheRightButtonAreSwallowed) {
    t::Reset();
    RackDlg r(5, 1);
    ASSERT_TRUE(t::Open(r.dlg));
    // Neither Esc nor a right click on an edit shows a message or closes the dialog.
    t::PressKey(r.dlg, ui::vk::kEscape);
    t::RightClick(r.dlg, kEdits[0]);
    EXPECT_TRUE(t::Messages().empty());
    EXPECT_FALSE(t::Result(r.dlg).has_value());

    // The queued answer is given to the next message box; answering Cancel to the question keeps
    // the dialog open.
    t::AnswerNextMessageBox(ui::kIdCancel);
    t::Click(r.dlg, ui::kIdCancel);
    ASSERT_EQ(t::Messages().size(), 1u);
    EXPECT_EQ(t::Messages()[0].id, kCancelQuestionEn);
    EXPECT_EQ(t::Messages()[0].icon, ui::Icon::Question);
    EXPECT_EQ(t::Messages()[0].buttons, ui::Buttons::OkCancel);
    EXPECT_FALSE(t::Result(r.dlg).has_value());

    // Answering OK to the question closes the dialog with the Cancel result.
    t::AnswerNextMessageBox(ui::kIdOk);
    t::Click(r.dlg, ui::kIdCancel);
    EXPECT_EQ(t::Result(r.dlg), ui::kIdCancel);
}

TEST(MaxRackDlg, WithoutAModelInitializeShowsTheSystemError) {
    t::Reset();
    CMaxRackDlg d;
    d.SetLanguage(1);
    // Without m_cls_ConstCtrl, Initialize shows message 7723 and leaves the rack count at 0.
    d.Initialize();
    ASSERT_EQ(t::Messages().size(), 1u);
    EXPECT_EQ(t::Messages()[0].id, 7723);
    EXPECT_EQ(d.GetRackNum(), 0);
}

}  // namespace
