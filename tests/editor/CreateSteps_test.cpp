#include "editor/CreateSteps.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

#include "model/CConstCtrl_Base.h"
#include "views/DiagramClear.h"

namespace {

TEST(CreateSteps, GenerationByEditModeAndModelCode) {
    struct Case {
        int editMode, code;
        Generation expected;
    };
    // Edit mode 1 always gives FromLogical and mode 2 always gives FromPhysical. With mode 0 every
    // code gives FromPhysical except 13, which only checks.
    const Case kCases[] = {
        {1, 0, Generation::FromLogical},  {1, 13, Generation::FromLogical},
        {2, 5, Generation::FromPhysical}, {2, 13, Generation::FromPhysical},
        {0, 5, Generation::FromPhysical}, {0, 4, Generation::FromPhysical},
        {0, 13, Generation::CheckOnly},   {0, 12, Generation::FromPhysical},
    };
    for (const Case& c : kCases) {
        // The trace reads, for example, "0/13", so a failing row names its own mode and code.
        SCOPED_TRACE(std::to_string(c.editMode) + "/" + std::to_string(c.code));
        EXPECT_EQ(GenerationFor(c.editMode, c.code), c.expected);
    }
}

// A model that writes a word for every step it is asked for and answers the checks with chosen
// results.
class RecordingModel : public CConstCtrl_Base {
  public:
    std::string calls;
    // A word not set here answers 0, because `operator[]` inserts a zero, so every check passes
    // unless a test chooses otherwise.
    std::map<std::string, int> results;

    int Check_Logical_Data() override { return Record("CheckL"); }
    int Check_Physical_Data() override { return Record("CheckP"); }
    int Create_Logical_Data() override { return Record("MakeL"); }
    void Create_Physical_Data() override { Record("MakeP"); }
    int Check_Logical_Data_Phy() override { return Record("CheckLPhy"); }
    void Create_UnitID_for_Logical() override { Record("IdsL"); }
    void Create_UnitID_for_Logical_PQ() override { Record("IdsLPQ"); }
    void Create_UnitID_for_Physical() override { Record("IdsP"); }

  private:
    int Record(const std::string& word) {
        // The first word goes in without a space, so "CheckL" followed by "IdsL" gives "CheckL
        // IdsL".
        calls += calls.empty() ? word : " " + word;
        return results[word];
    }
};

// One unit in both diagrams, so a removal of the logical positions shows.
void PlaceOneUnit(CConstCtrl_Base& model) {
    // Logical path 0 and physical rack 0 are real positions. The physical test reads `L_PathNo ==
    // 0` to tell whether the logical positions survived.
    UnitRecord unit;
    unit.UnitData = "QLA";
    unit.L_PathNo = 0;
    unit.L_Height = 1;
    unit.P_RackNo = 0;
    unit.P_Height = 1;
    model.m_ConstData.push_back(unit);
}

TEST(CreateSteps, FromLogicalChecksNumbersAndDerives) {
    struct Case {
        const char* name;
        int code;
        int checkResult;
        int result;
        const char* calls;
    };
    // After a passing logical check, code 5 numbers with IdsL while codes 4 and 13 number with
    // IdsLPQ. A failing check result, such as 9, is returned unchanged, and nothing runs after it.
    const Case kCases[] = {
        {"Orn250", 5, 0, 0, "CheckL IdsL MakeP IdsP"},
        {"OrnQxNumbersWithoutPairs", 4, 0, 0, "CheckL IdsLPQ MakeP IdsP"},
        {"Okt280NumbersWithoutPairs", 13, 0, 0, "CheckL IdsLPQ MakeP IdsP"},
        {"FailingCheckChangesNothing", 2, 9, 9, "CheckL"},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        RecordingModel model;
        // Only the logical check is chosen, so every later step returns 0.
        model.results["CheckL"] = c.checkResult;
        EXPECT_EQ(GenerateFromLogical(model, c.code), c.result);
        EXPECT_EQ(model.calls, c.calls);
    }
}

TEST(CreateSteps, FromPhysicalDecidesByTheDerivedCheckAndRemovesWhatFailed) {
    struct Case {
        const char* name;
        int code, editMode;
        int physical, derive, derivedCheck;
        int result;
        const char* calls;
        bool logicalKept;
    };
    // Code 4 skips CheckLPhy and returns the derivation's result, for example 6. Other codes
    // ignore a derivation result such as 99 and let CheckLPhy decide. A failed CheckLPhy removes
    // the logical positions only when the edit mode was 2; from mode 0 they stay.
    const Case kCases[] = {
        {"Orn250Passes", 5, 2, 0, 0, 0, 0, "CheckP MakeL CheckLPhy IdsP IdsL", true},
        {"OrnQxPassesWithoutDerivedCheck", 4, 2, 0, 0, 0, 0, "CheckP MakeL IdsP IdsLPQ", true},
        {"PhysicalCheckFailsFirst", 5, 2, 33, 0, 0, 33, "CheckP", true},
        {"DerivedCheckDecidesNotTheDerivation", 2, 2, 0, 99, 0, 0, "CheckP MakeL CheckLPhy IdsP IdsL", true},
        {"DerivedCheckFailsRemovesLogical", 2, 2, 0, 0, 12, 12, "CheckP MakeL CheckLPhy", false},
        {"DerivedCheckFailsFromNoneKeepsLogical", 5, 0, 0, 0, 12, 12, "CheckP MakeL CheckLPhy", true},
        {"OrnQxDerivationDecides", 4, 2, 0, 6, 0, 6, "CheckP MakeL", true},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        RecordingModel model;
        PlaceOneUnit(model);
        // Assigning replaces the whole map, so the results of earlier rows cannot carry over.
        model.results = {{"CheckP", c.physical}, {"MakeL", c.derive}, {"CheckLPhy", c.derivedCheck}};
        EXPECT_EQ(GenerateFromPhysical(model, c.code, c.editMode), c.result);
        EXPECT_EQ(model.calls, c.calls);
        // A removal clears positions but keeps the unit, so the size stays 1.
        ASSERT_EQ(model.m_ConstData.size(), 1u);
        EXPECT_EQ(model.m_ConstData[0].L_PathNo == 0, c.logicalKept);
    }
}

TEST(CreateSteps, CheckBothStopsAtTheFirstFailure) {
    RecordingModel passing;
    EXPECT_EQ(CheckBothDiagrams(passing), 0);
    EXPECT_EQ(passing.calls, "CheckL CheckP");
    RecordingModel failing;
    // CheckL fails with 28, so that is the result and CheckP is never asked; its 33 never shows.
    failing.results = {{"CheckL", 28}, {"CheckP", 33}};
    EXPECT_EQ(CheckBothDiagrams(failing), 28);
    EXPECT_EQ(failing.calls, "CheckL");
}

// `Create_Default_Info` saves the two racks (the second of size 30) and the one unit. Every value
// after that is changed, so the restore must bring each one back.
TEST(CreateSteps, RestoreSnapshotBringsBackRacksUnitsAndOptions) {
    CConstCtrl_Base model;
    model.m_RackData = {{0, 42}, {1, 30}};
    PlaceOneUnit(model);
    model.Create_Default_Info();
    model.m_RackData = {{0, 12}};
    model.m_ConstData.clear();
    model.Set_SD_Control(0);
    model.Set_ONOFF_HDD(1);
    model.Set_ONOFF_TRZ(1);
    EXPECT_EQ(RestoreSnapshot(model), 0);
    EXPECT_EQ(model.GetRackNum(), 2);
    EXPECT_EQ(model.GetRackUnitSize(1), 30);
    EXPECT_EQ(model.m_ConstData.size(), 1u);
    // After the restore, SD control reads 1 and both switches read 0, the opposite of the values
    // set just before.
    EXPECT_EQ(model.Get_SD_Control(), 1);
    EXPECT_EQ(model.Get_ONOFF_HDD(), 0);
    EXPECT_EQ(model.Get_ONOFF_TRZ(), 0);

    // A gap in the rack numbers: the racks cannot be restored and the units stay.
    model.m_RackData = {{0, 42}, {2, 42}};
    model.m_ConstData.clear();
    EXPECT_EQ(RestoreSnapshot(model), 99);
    EXPECT_TRUE(model.m_ConstData.empty());
}

TEST(CreateSteps, MarkFamiliesAndControllerSpot) {
    // The range runs one past each end of the model codes 0 to 13, so -1 and 14 are covered as
    // well.
    for (int code = -1; code <= 14; ++code) {
        SCOPED_TRACE(code);
        const MarkFamily family = MarkFamilyOf(code);
        // Codes 0–3, 5 and 6 carry over-limit marks; all the others carry none.
        const bool carries = (code >= 0 && code <= 3) || code == 5 || code == 6;
        EXPECT_EQ(family.carries(), carries);
        // Codes 0–3 get 1 mark and codes 5 and 6 get 5; for example, code 6 gives 5. A family
        // without marks has 0.
        EXPECT_EQ(family.overLimitMarks, !carries ? 0 : code <= 3 ? 1 : 5);
        EXPECT_EQ(family.blue, code == 2 || code == 3 || code == 5);
        // Codes 4, 5, 6 and 11–13 put the controller outside the logical grid.
        const bool outside = code == 4 || code == 5 || code == 6 || code == 11 || code == 12 || code == 13;
        EXPECT_EQ(ControllerOutsideGrid(code), outside);
    }
}

}  // namespace
