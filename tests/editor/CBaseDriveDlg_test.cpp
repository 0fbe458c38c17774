/*
 * Tests the drive-box count dialog through the ui::test layer. Each test prepares a dialog on a
 * new plan, opens it and types into its count fields. It then clicks OK or Cancel and checks the
 * fields shown, the messages raised, the dialog's result, the counts it accepted and the model's
 * units. A refused count must show one Stop message, give no result and leave the plan's units as
 * they were. t::Reset is called before each new dialog, so Messages() is expected to hold that
 * dialog's messages alone.
 */
#include "editor/CBaseDriveDlg.h"

#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "model/CConstCtrl_Base.h"
#include "model/ModelFactory.h"
#include "platform/ui/testing/Testing.h"
#include "tests/model/ModelFixture.h"
#include "tests/support/TestSettings.h"

namespace {

namespace t = ui::test;

// Labels and edits in the order QLE, QLA, QLI, QLO, QLY, QL72.
constexpr std::array<int, 6> kLabels = {1001, 1002, 1003, 1004, 1005, 1011};
// Entry i of kEdits pairs with entry i of kLabels; the named constants below are the same edit
// ids.
constexpr std::array<int, 6> kEdits = {1006, 1007, 1008, 1009, 1010, 1012};
constexpr int kQle = 1006, kQla = 1007, kQli = 1008, kQlo = 1009, kQly = 1010, kQl72 = 1012;
// The English system error id, expected when a backup cannot be taken or no model is set.
constexpr int kSystemErrorEn = 7723;

// Copies base and selects language; the caption test shows 1 is English and 0 is Japanese.
CIniSetting Settings(int language, const CIniSetting& base = testing_support::TestSettings()) {
    CIniSetting s = base;
    s.SelectLanguage(language);
    return s;
}

std::unique_ptr<CConstCtrl_Base> NewPlan(int code, const CIniSetting& s) {
    return CreateNewConfiguration(code, s, "");
}

// Must run before t::Open: a dialog opened with no model set shows the system error.
void Prepare(CBaseDriveDlg& d, CConstCtrl_Base& model, const CIniSetting& s, int editMode = 0,
             int language = 1) {
    d.SetLanguage(language);
    d.m_cls_ConstCtrl = &model;
    d.m_IniSetting = s;
    d.m_Edit_Mode = editMode;
}

// Replaces a count as the user does: empties the field, then types.
void Enter(CBaseDriveDlg& d, int edit, std::string_view text) {
    d.SetItemText(edit, "");
    t::Type(d, edit, text);
}

std::array<int, 6> Counts(const CBaseDriveDlg& d) {
    // GetBaseDriveNum fills its six pointers in this order, which differs from the order of
    // kEdits.
    std::array<int, 6> c{};  // QLA, QLE, QLI, QLO, QLY, QL72
    d.GetBaseDriveNum(&c[0], &c[1], &c[2], &c[3], &c[4], &c[5]);
    return c;
}

std::vector<std::string> Units(const CConstCtrl_Base& model, const CIniSetting& s) {
    return model_test::UnitText(s).Describe(model.m_ConstData);
}

// A new English plan of a model code and a count dialog prepared on it, not yet open.
struct Fixture {
    explicit Fixture(int code, int editMode = 0) : model(NewPlan(code, s)) {
        Prepare(d, *model, s, editMode);
    }
    // Hands out the parts for structured bindings; s and d bind as references into the fixture and
    // model as its raw pointer, all valid while the fixture lives.
    std::tuple<const CIniSetting&, CConstCtrl_Base*, CBaseDriveDlg&> Parts() { return {s, model.get(), d}; }

    // Calls t::Reset during member initialization, before d is built. Members initialize in
    // declaration order, and s also comes before model, so the constructor's NewPlan(code, s)
    // reads settings that are already set.
    bool reset = (t::Reset(), true);
    const CIniSetting s = Settings(1);
    std::unique_ptr<CConstCtrl_Base> model;
    CBaseDriveDlg d;
};

TEST(BaseDriveDlg, FieldsAndPresetsFollowTheLayoutCodeAndTheSettings) {
    const CIniSetting all = testing_support::TestSettings();
    CIniSetting noQla = all;
    noQla.m_DE2 = "off";
    CIniSetting noQlaQle = noQla;
    noQlaQle.m_DE1 = "off";
    CIniSetting noQlaQleQl72 = noQlaQle;
    noQlaQleQl72.m_DE6 = "off";
    struct Case {
        const char* name;
        int code;
        CIniSetting settings;
        int hddMode;
        std::array<const char*, 6> texts;  // nullptr: hidden
    };
    // Code 5 with every type on opens QLA at 1 and hides QL72; switching QLA off moves the 1 to
    // QLE. Code 6 with QLA, QLE and QL72 off gives the 1 to QLY. Code 2 shows QLO only when
    // m_360HDD_Mode is 1.
    const Case kCases[] = {
        {"Orn250", 5, all, 0, {"0", "1", "0", "0", "0", nullptr}},
        {"Orn250WithoutQla", 5, noQla, 0, {"1", nullptr, "0", "0", "0", nullptr}},
        {"OrnQx", 4, all, 0, {"0", "1", "0", nullptr, "0", nullptr}},
        {"OrnQxQl72", 6, all, 0, {"0", "1", nullptr, nullptr, "0", "0"}},
        {"OrnQxQl72WithoutQlaQle", 6, noQlaQle, 0, {nullptr, nullptr, nullptr, nullptr, "0", "1"}},
        {"OrnQxQl72OnlyQly", 6, noQlaQleQl72, 0, {nullptr, nullptr, nullptr, nullptr, "1", nullptr}},
        {"OktR210", 7, all, 0, {"0", "0", nullptr, nullptr, nullptr, "0"}},
        {"OktR220", 9, all, 0, {"0", "0", nullptr, nullptr, "0", "0"}},
        {"OktR240", 11, all, 0, {"0", "1", nullptr, nullptr, "0", "0"}},
        {"Orn210", 0, all, 0, {"0", "0", nullptr, nullptr, nullptr, nullptr}},
        {"Orn230", 2, all, 0, {"0", "0", "0", nullptr, nullptr, nullptr}},
        {"Orn230With360Hdd", 2, all, 1, {"0", "0", "0", "0", nullptr, nullptr}},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        t::Reset();
        const CIniSetting s = Settings(1, c.settings);
        auto model = NewPlan(c.code, s);
        // The HDD mode is set on the plan before the dialog opens, so the fields follow it.
        model->m_360HDD_Mode = c.hddMode;
        CBaseDriveDlg d;
        Prepare(d, *model, s);
        ASSERT_TRUE(t::Open(d));
        for (std::size_t i = 0; i < kEdits.size(); ++i) {
            SCOPED_TRACE(kEdits[i]);
            EXPECT_EQ(d.IsItemShown(kEdits[i]), c.texts[i] != nullptr);
            EXPECT_EQ(d.IsItemShown(kLabels[i]), c.texts[i] != nullptr);
            if (c.texts[i]) {
                EXPECT_EQ(d.ItemText(kEdits[i]), c.texts[i]);
            }
        }
    }
}

TEST(BaseDriveDlg, CaptionsAndLabelsAreOfTheLanguage) {
    t::Reset();
    for (int language : {0, 1}) {
        SCOPED_TRACE(language);
        const CIniSetting s = Settings(language);
        auto model = NewPlan(5, s);
        CBaseDriveDlg d;
        Prepare(d, *model, s, 0, language);
        ASSERT_TRUE(t::Open(d));
        const char* title = language == 1 ? "Number of Drive Box" : "ドライブ筐体数入力";
        EXPECT_EQ(d.GetWindowText(), title);
        EXPECT_EQ(d.ItemText(1000), title);
        EXPECT_EQ(d.ItemText(ui::kIdCancel), language == 1 ? "Cancel" : "ｷｬﾝｾﾙ");
        EXPECT_EQ(d.ItemText(ui::kIdOk), "OK");
        // Japanese labels read "jQLE" and "jQL72", the names the test settings give for that
        // language.
        EXPECT_EQ(d.ItemText(1001), language == 1 ? "QLE" : "jQLE");
        EXPECT_EQ(d.ItemText(1011), language == 1 ? "QL72" : "jQL72");
    }
}

TEST(BaseDriveDlg, CountsThatPassAreBuiltAndPassedOnInTheModelsOrder) {
    Fixture f(5);
    auto [s, model, d] = f.Parts();
    ASSERT_TRUE(t::Open(d));
    Enter(d, kQle, "1");
    Enter(d, kQla, "2");
    Enter(d, kQli, "1");
    Enter(d, kQlo, "1");
    Enter(d, kQly, "1");
    ASSERT_TRUE(t::Click(d, ui::kIdOk));
    EXPECT_EQ(t::Result(d), ui::kIdOk);
    EXPECT_TRUE(t::Messages().empty());
    // The counts come back with QLA first: typed QLE 1 and QLA 2 read as {2, 1, ...}.
    EXPECT_EQ(Counts(d), (std::array<int, 6>{2, 1, 1, 1, 1, 0}));
    // The ORN250 check builds the layout at once.
    EXPECT_EQ(Units(*model, s), (std::vector<std::string>{
                                    "ORN250 L-2,-2 P0,0",
                                    "QLY L0,0 P0,1 #00",
                                    "QLO L1,0 P0,2 #01",
                                    "QLI.A L2,0 P0,3 #02",
                                    "QLI.B L3,0 P0,3 #02",
                                    "QLA L0,1 P0,4 #03",
                                    "QLA L1,1 P0,5 #04",
                                    "QLE L2,1 P0,6 #05",
                                }));
}

// Code 4's check builds no layout: QLY 3 is accepted with QLA still at its preset 1, yet the units
// stay as they were.
TEST(BaseDriveDlg, ACheckThatBuildsNothingLeavesTheUnits) {
    Fixture f(4);
    auto [s, model, d] = f.Parts();
    const std::vector<std::string> before = Units(*model, s);
    ASSERT_TRUE(t::Open(d));
    Enter(d, kQly, "3");
    ASSERT_TRUE(t::Click(d, ui::kIdOk));
    EXPECT_EQ(t::Result(d), ui::kIdOk);
    EXPECT_EQ(Counts(d), (std::array<int, 6>{1, 0, 0, 0, 3, 0}));
    EXPECT_EQ(Units(*model, s), before);
}

TEST(BaseDriveDlg, RefusedCountsShowTheirMessageAndKeepThePlan) {
    struct Case {
        const char* name;
        int code;
        std::vector<std::pair<int, const char*>> typed;
        int message;  // English id
        const char* text;
    };
    // QLA is zeroed before QLI is tried, because 20 QLI with 1 QLA is already refused as over the
    // total (7628). The values tried are 41 for QLE, QLA and QLY, 21 for QLI and QL72, and 13 for
    // QLO. QLY and QL72 share id 7133, and the text names the type.
    const Case kCases[] = {
        {"QleOverItsLimit", 5, {{kQle, "41"}}, 7625, "QLE has more rack-mountable numbers than allowed."},
        {"QlaOverItsLimit", 5, {{kQla, "41"}}, 7626, "QLA has more rack-mountable numbers than allowed."},
        {"QliOverItsLimit",
         5,
         {{kQla, "0"}, {kQli, "21"}},
         7627,
         "QLI has more rack-mountable numbers than allowed."},
        {"QloOverItsLimit", 5, {{kQlo, "13"}}, 7128, "QLO has more rack-mountable numbers than allowed."},
        {"QlyOverItsLimit", 5, {{kQly, "41"}}, 7133, "QLY has more rack-mountable numbers than allowed."},
        {"Ql72OverItsLimit", 6, {{kQl72, "21"}}, 7133, "QL72 has more rack-mountable numbers than allowed."},
        {"TotalOverTheLimit", 5, {{kQle, "20"}, {kQla, "21"}}, 7628, nullptr},
        {"QliAtItsLimitButOverTheTotal", 5, {{kQla, "1"}, {kQli, "20"}}, 7628, nullptr},
        {"AllZero", 5, {{kQla, "0"}}, 7631, "Select one or more drive boxes."},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        t::Reset();
        const CIniSetting s = Settings(1);
        auto model = NewPlan(c.code, s);
        const std::vector<std::string> before = Units(*model, s);
        CBaseDriveDlg d;
        Prepare(d, *model, s);
        ASSERT_TRUE(t::Open(d));
        for (const auto& [edit, text] : c.typed) Enter(d, edit, text);
        ASSERT_TRUE(t::Click(d, ui::kIdOk));
        // Every refusal raises exactly one message, with the Stop icon, and gives no result, so
        // the dialog stays open.
        ASSERT_EQ(t::Messages().size(), 1u);
        EXPECT_EQ(t::Messages()[0].id, c.message);
        EXPECT_EQ(t::Messages()[0].icon, ui::Icon::Stop);
        if (c.text) {
            EXPECT_EQ(t::Messages()[0].text, c.text);
        }
        EXPECT_FALSE(t::Result(d).has_value());
        EXPECT_EQ(Units(*model, s), before);
        // The counts typed stay; the accepted ones are still those the dialog opened with.
        EXPECT_EQ(d.ItemText(c.typed.back().first), c.typed.back().second);
        // Codes 5 and 6 both open with QLA preset to 1, so the accepted counts read {1, 0, 0, 0,
        // 0, 0} in every row.
        EXPECT_EQ(Counts(d), (std::array<int, 6>{1, 0, 0, 0, 0, 0}));
        // Cancel after a refusal ends the dialog and still leaves the plan unchanged.
        ASSERT_TRUE(t::Click(d, ui::kIdCancel));
        EXPECT_EQ(t::Result(d), ui::kIdCancel);
        EXPECT_EQ(Units(*model, s), before);
    }
}

TEST(BaseDriveDlg, RacksTooSmallForTheBuildAreRefused) {
    Fixture f(5);
    auto [s, model, d] = f.Parts();
    while (model->GetRackNum() > 1) model->DeleteRack(model->GetRackNum() - 1);
    const std::vector<std::string> before = Units(*model, s);
    ASSERT_TRUE(t::Open(d));
    Enter(d, kQla, "20");
    ASSERT_TRUE(t::Click(d, ui::kIdOk));
    ASSERT_EQ(t::Messages().size(), 1u);
    EXPECT_EQ(t::Messages()[0].id, 7642);
    EXPECT_EQ(Units(*model, s), before);
    // With one rack, 20 QLA are refused (7642) but 19 pass; the 19 boxes plus the ORN250
    // controller make the 20 units counted below.
    Enter(d, kQla, "19");
    ASSERT_TRUE(t::Click(d, ui::kIdOk));
    EXPECT_EQ(t::Result(d), ui::kIdOk);
    EXPECT_EQ(model->m_ConstData.size(), 20u);
}

TEST(BaseDriveDlg, AFailedBuildInsideTheCheckPutsTheUnitsBack) {
    // An ORN230 check builds the layout, whose rule chain then refuses it and leaves no unit.
    Fixture f(2);
    auto [s, model, d] = f.Parts();
    const std::vector<std::string> before = Units(*model, s);
    // Guards that the plan starts with units, so the equality below shows they came back rather
    // than that none ever existed.
    ASSERT_FALSE(before.empty());
    ASSERT_TRUE(t::Open(d));
    Enter(d, kQle, "2");
    Enter(d, kQli, "4");
    ASSERT_TRUE(t::Click(d, ui::kIdOk));
    ASSERT_EQ(t::Messages().size(), 1u);
    EXPECT_EQ(t::Messages()[0].id, 7630);
    EXPECT_FALSE(t::Result(d).has_value());
    EXPECT_EQ(Units(*model, s), before);
}

TEST(BaseDriveDlg, APhysicalPlanWithAQliBoxIsPutBackWithoutDoubledHalves) {
    Fixture f(4, 2);
    auto [s, model, d] = f.Parts();
    const model_test::UnitText names(s);
    // In edit mode 2 the logical units are removed and one QLI is placed physically, leaving four
    // units. QLA 49 then fails its limit (7626), and the restore must bring back exactly those
    // four, without either half appearing twice.
    model->Delete_Logical_Data();
    model->Set_Physical_Data_QLI(names.Unit("QLI P0,2"));
    const std::vector<std::string> before = Units(*model, s);
    ASSERT_EQ(before.size(), 4u);
    ASSERT_TRUE(t::Open(d));
    Enter(d, kQla, "49");
    ASSERT_TRUE(t::Click(d, ui::kIdOk));
    ASSERT_EQ(t::Messages().size(), 1u);
    EXPECT_EQ(t::Messages()[0].id, 7626);
    EXPECT_EQ(Units(*model, s), before);
}

TEST(BaseDriveDlg, ABackupThatCannotBeTakenShowsTheSystemErrorAndKeepsTheDialogOpen) {
    Fixture f(5, 2);
    auto [s, model, d] = f.Parts();
    const model_test::UnitText names(s);
    model->Delete_Logical_Data();
    // A plan whose physical unit is placed with Set_Physical_Data as "QLI.a" cannot be backed up;
    // OK with the opened counts then shows the system error and gives no result.
    model->Set_Physical_Data(names.Unit("QLI.a P0,2"));
    const std::vector<std::string> before = Units(*model, s);
    ASSERT_TRUE(t::Open(d));
    ASSERT_TRUE(t::Click(d, ui::kIdOk));
    ASSERT_EQ(t::Messages().size(), 1u);
    EXPECT_EQ(t::Messages()[0].id, kSystemErrorEn);
    EXPECT_FALSE(t::Result(d).has_value());
    EXPECT_EQ(Units(*model, s), before);
}

TEST(BaseDriveDlg, OnlyTwoDigitsCanBeTypedAndOtherTextReadsZero) {
    Fixture f(4);
    auto [s, model, d] = f.Parts();
    ASSERT_TRUE(t::Open(d));
    // Typing keeps at most two characters, and digits only: "123" leaves "12", and "a-1 " leaves
    // "1".
    Enter(d, kQle, "123");
    EXPECT_EQ(d.ItemText(kQle), "12");
    Enter(d, kQli, "a-1 ");
    EXPECT_EQ(d.ItemText(kQli), "1");
    // Text that reaches a field past the typing rules (pasted) counts as 0.
    d.SetItemText(kQla, "-1");
    d.SetItemText(kQly, "x");
    d.SetItemText(kQli, " 3");
    ASSERT_TRUE(t::Click(d, ui::kIdOk));
    EXPECT_EQ(t::Result(d), ui::kIdOk);
    // The pasted "-1", "x" and " 3" all read 0, leaving only QLE's 12, which is second in the
    // QLA-first order.
    EXPECT_EQ(Counts(d), (std::array<int, 6>{0, 12, 0, 0, 0, 0}));
}

TEST(BaseDriveDlg, PastedTextThatReadsZeroEverywhereIsRefusedAsNoBox) {
    Fixture f(5);
    auto [s, model, d] = f.Parts();
    ASSERT_TRUE(t::Open(d));
    // Code 5 opens with only QLA at 1, so a pasted "-1" there makes every count 0, and OK raises
    // 7631, the no-box message.
    d.SetItemText(kQla, "-1");
    ASSERT_TRUE(t::Click(d, ui::kIdOk));
    ASSERT_EQ(t::Messages().size(), 1u);
    EXPECT_EQ(t::Messages()[0].id, 7631);
}

TEST(BaseDriveDlg, EscAndTheRightButtonDoNothing) {
    Fixture f(5);
    auto [s, model, d] = f.Parts();
    ASSERT_TRUE(t::Open(d));
    // Escape and right clicks leave the dialog open; only the close box ends it, with kIdCancel as
    // its result.
    t::PressKey(d, ui::vk::kEscape);
    t::RightClick(d, ui::kIdCancel);
    t::RightClick(d, kQle);
    EXPECT_FALSE(t::Result(d).has_value());
    t::CloseBox(d);
    EXPECT_EQ(t::Result(d), ui::kIdCancel);
}

TEST(BaseDriveDlg, MessagesUseTheDialogsLanguageAndNames) {
    t::Reset();
    const CIniSetting s = Settings(0);
    auto model = NewPlan(5, s);
    CBaseDriveDlg d;
    Prepare(d, *model, s, 0, 0);
    ASSERT_TRUE(t::Open(d));
    Enter(d, kQle, "41");
    ASSERT_TRUE(t::Click(d, ui::kIdOk));
    ASSERT_EQ(t::Messages().size(), 1u);
    // The Japanese refusal has its own id, 6601, instead of the English 7625, and its text names
    // the type as "jQLE".
    EXPECT_EQ(t::Messages()[0].id, 6601);
    EXPECT_EQ(t::Messages()[0].text, "jQLEが搭載可能な台数を超えています。");
}

TEST(BaseDriveDlg, ADialogWithoutAModelShowsTheSystemError) {
    t::Reset();
    CBaseDriveDlg d;
    d.SetLanguage(1);
    d.m_IniSetting = Settings(1);
    // The return of Open is not checked; the test needs only that the system error was shown.
    t::Open(d);
    ASSERT_FALSE(t::Messages().empty());
    EXPECT_EQ(t::Messages()[0].id, kSystemErrorEn);
}

}  // namespace
