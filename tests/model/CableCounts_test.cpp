// Cable counts of every model class: per path, per controller route, between racks, and for a
// selected unit, on small configurations; and the positions that give no cables.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "model/ModelFactory.h"
#include "tests/model/ModelFixture.h"

namespace {

using model_test::StandardSettings;
using model_test::UnitText;
using Texts = std::vector<std::string>;

std::unique_ptr<CConstCtrl_Base> ModelWith(int code, const Texts& units) {
    return model_test::ModelOfCode(code, units, {42, 42, 42});
}

// A unit chosen in the cable figure by its physical position, and its two counts.
struct Selection {
    int rack;
    int position;
    int rackCables;
    int pathCables;
};

struct CableCase {
    const char* name;
    int code;
    Texts units;
    std::vector<int> paths;  // GetENC_CableNum of paths 0, 1, ...; every further path up to 7 gives 0
    int route0;
    int route1;
    int between;
    std::vector<Selection> selections;
    int sdControl = 1;
    int trz = 0;
};

const CableCase kCases[] = {
    {"Orn250ChainStopsAtTheFirstGap",
     5,
     {"ORN250 L-2,-2 P0,0", "QLA L0,0 P0,1", "QLA L0,1 P0,2", "QLA L0,2 P0,3", "QLA L0,4 P0,4"},
     {6, 0, 0, 0},
     1,
     1,
     0,
     {{0, 0, 0, 2}, {0, 2, 0, 4}, {0, 4, 0, 0}, {0, 9, 0, 0}}},
    {"Orn250BoxesInTwoRacks",
     5,
     {"ORN250 L-2,-2 P0,0", "QLA L0,0 P0,1", "QLA L1,0 P1,0", "QLA L0,1 P0,2", "QLA L0,2 P1,1"},
     {6, 2, 0, 0},
     2,
     2,
     4,
     // The box at row 0 in rack 1 links to the controller in rack 0.
     {{0, 0, 2, 4}, {1, 0, 2, 2}, {1, 1, 2, 2}, {0, 2, 2, 4}}},
    {"Orn250QliPairOverTheRowEndInRack1",
     5,
     {"ORN250 L-2,-2 P0,0", "QLE L0,0 P0,1", "QLE L1,0 P0,2", "QLE L2,0 P0,3", "QLI.A L3,0 P1,0",
      "QLI.B L0,1 P1,0", "QLE L1,1 P1,1"},
     {4, 4, 2, 2},
     6,
     6,
     6,
     // Both cells of the QLI box count: (3, 0) links to the controller, (0, 1) to the box below.
     {{1, 0, 4, 4}, {1, 1, 2, 2}, {0, 0, 2, 8}}},
    {"OrnQxControllerLinksToRack1",
     4,
     {"ORN_QX L-2,-2 P0,0", "QLY L0,0 P1,0"},
     {2, 0, 0, 0},
     1,
     1,
     2,
     {{0, 0, 2, 2}, {1, 0, 2, 2}}},
    {"OrnQxWithQl72QliPair",
     6,
     {"ORN_QX L-2,-2 P0,0", "QL72 L0,0 P0,1", "QLI.A L1,0 P0,2", "QLI.B L2,0 P0,2"},
     {2, 2, 2, 0},
     3,
     3,
     0,
     {{0, 2, 0, 4}, {0, 0, 0, 6}}},
    {"Orn230BlankCellDoesNotEndTheWalk",
     2,
     {"ORN230 L1,0 P0,0", "QLA L0,1 P0,1", "QLA L1,1 P0,2", "QLA L0,2 P1,0"},
     {4, 2},
     3,
     3,
     2,
     // The box at path 0, row 1 hangs off the controller's cell.
     {{0, 0, 0, 4}, {0, 1, 2, 4}, {1, 0, 2, 2}, {0, 2, 0, 2}}},
    {"Orn230QliPairWithTheBHalfListedFirst",
     3,
     {"ORN230 L1,0 P0,0", "QLE L0,1 P0,1", "QLI.B L0,2 P1,0", "QLI.A L1,1 P1,0"},
     {4, 2},
     3,
     3,
     4,
     {{1, 0, 4, 4}, {0, 0, 2, 4}}},
    {"Orn210Dual",
     0,
     {"ORN210 L0,0 P0,0", "QLA L0,1 P0,1", "QLA L0,2 P0,2", "QLA L0,3 P0,3", "QLA L0,4 P0,4"},
     {8},
     4,
     4,
     0,
     {{0, 0, 0, 2}, {0, 1, 0, 4}, {0, 4, 0, 2}},
     1},
    {"Orn210SingleSavesTheControllerCable",
     1,
     {"ORN210 L0,0 P0,0", "QLA L0,1 P0,1", "QLA L0,2 P0,2", "QLA L0,3 P0,3", "QLA L0,4 P0,4"},
     {7},
     4,
     3,
     0,
     {{0, 0, 0, 1}, {0, 1, 0, 3}, {0, 4, 0, 2}},
     0},
    {"Orn210SingleSecondBoxInRack1",
     0,
     {"ORN210 L0,0 P0,0", "QLE L0,1 P0,1", "QLE L0,2 P1,0"},
     {3},
     2,
     1,
     2,
     {{0, 1, 2, 3}, {0, 0, 0, 1}, {1, 0, 2, 2}},
     0},
    {"Orn210SingleLowestBoxInRack1",
     0,
     {"ORN210 L0,0 P0,0", "QLE L0,1 P1,0", "QLE L0,2 P1,1"},
     {3},
     2,
     1,
     1,
     {{1, 0, 1, 3}, {0, 0, 1, 1}, {1, 1, 0, 2}},
     0},
    {"Orn210DualLowestBoxInRack1",
     0,
     {"ORN210 L0,0 P0,0", "QLE L0,1 P1,0", "QLE L0,2 P1,1"},
     {4},
     2,
     2,
     2,
     {{1, 0, 2, 4}, {0, 0, 2, 2}, {1, 1, 0, 2}},
     1},
    {"OktR220ControllerIsAnOrdinaryNeighbour",
     9,
     {"OKT_R220 L0,0 P0,0", "QLA L0,1 P0,1", "QL72 L0,2 P1,0"},
     {4},
     2,
     2,
     2,
     {{0, 0, 0, 2}, {0, 1, 2, 4}, {1, 0, 2, 2}},
     // Single/Dual belongs to the ORN210 alone.
     0},
    {"OktR240QliHalfCountsItsOwnCellOnly",
     11,
     {"OKT_R240 L-2,-2 P0,0", "QLA L0,0 P0,1", "QLI.A L1,0 P0,2", "QLI.B L0,1 P0,2", "QLA L1,1 P1,0"},
     {4, 4},
     4,
     4,
     2,
     {{0, 2, 2, 4}, {1, 0, 2, 2}, {0, 0, 0, 4}}},
    {"OktR280RoutesOfPathsZeroToThreeAndFourToSeven",
     13,
     {"OKT_R280 L-2,-2 P0,0", "QLA L0,0 P0,1", "QLA L1,0 P0,2", "QLA L2,0 P0,3", "QLA L3,0 P0,4",
      "QLA L0,1 P0,5", "QLA L4,0 P1,0", "QLA L5,0 P1,1"},
     {4, 2, 2, 2, 2, 2, 0, 0},
     7,
     7,
     4,
     {{0, 0, 4, 12}, {1, 1, 2, 2}},
     1,
     1},
    {"OktR280TrzOffCountsPathsZeroToThree",
     13,
     {"OKT_R280 L-2,-2 P0,0", "QLA L0,0 P0,1", "QLA L1,0 P0,2", "QLA L2,0 P0,3", "QLA L3,0 P0,4",
      "QLA L0,1 P0,5"},
     {4, 2, 2, 2, 0, 0, 0, 0},
     5,
     5,
     0,
     {{0, 0, 0, 8}}},
};

TEST(CableCounts, SmallConfigurationsOfEveryClass) {
    for (const CableCase& c : kCases) {
        SCOPED_TRACE(c.name);
        const auto model = ModelWith(c.code, c.units);
        model->Set_SD_Control(c.sdControl);
        model->Set_ONOFF_TRZ(c.trz);
        for (int path = 0; path < 8; ++path) {
            SCOPED_TRACE("path " + std::to_string(path));
            const int expected = path < static_cast<int>(c.paths.size()) ? c.paths[path] : 0;
            EXPECT_EQ(model->GetENC_CableNum(path), expected);
        }
        EXPECT_EQ(model->GetENC_CableNum_CTL(0), c.route0);
        EXPECT_EQ(model->GetENC_CableNum_CTL(1), c.route1);
        EXPECT_EQ(model->GetENC_BetweenRack(0), c.between);
        for (const Selection& s : c.selections) {
            SCOPED_TRACE("rack " + std::to_string(s.rack) + ", position " + std::to_string(s.position));
            EXPECT_EQ(model->GetENC_SelectDrive_Cable_Rack(s.rack, s.position, 0), s.rackCables);
            EXPECT_EQ(model->GetENC_SelectDrive_Cable_Path(s.rack, s.position, 0), s.pathCables);
        }
    }
}

TEST(CableCounts, NoUnitRackMinusOneOrPathBeyondTheModelGiveNoCables) {
    for (int code = 0; code < kModelCodeCount; ++code) {
        SCOPED_TRACE("model code " + std::to_string(code));
        auto model = CreateNewConfiguration(code, StandardSettings(), "BOX00001");
        // A unit that is in neither diagram's grid must not be found by the cleared selection.
        model->Set_P_Data_QLI_Array(UnitText(StandardSettings()).Unit("QLE"));
        for (int sd : {0, 1}) {
            model->Set_SD_Control(sd);
            EXPECT_EQ(model->GetENC_SelectDrive_Cable_Rack(-1, -1, 0), 0);
            EXPECT_EQ(model->GetENC_SelectDrive_Cable_Path(-1, -1, 0), 0);
            EXPECT_EQ(model->GetENC_SelectDrive_Cable_Rack(0, 7, 0), 0);
            EXPECT_EQ(model->GetENC_SelectDrive_Cable_Path(0, 7, 0), 0);
            EXPECT_EQ(model->GetENC_SelectDrive_Cable_Rack(5, 0, 0), 0);
            EXPECT_EQ(model->GetENC_CableNum(model->Get_Path_Num()), 0);
            EXPECT_EQ(model->GetENC_CableNum(-1), 0);
            EXPECT_EQ(model->Get_SelDrive_CableRack_Sub(-1, -1, 0), 0);
            EXPECT_EQ(model->Get_SelDrive_CablePath_Sub(model->Get_Path_Num(), 0), 0);
        }
    }
}

TEST(CableCounts, CellSubCountsOfTheClassesThatHaveThem) {
    const auto orn250 = ModelWith(5, {"ORN250 L-2,-2 P0,0", "QLA L0,0 P1,0", "QLA L0,1 P2,0"});
    // Row 0 in rack 1: the link to the controller in rack 0, and the box above in rack 2.
    EXPECT_EQ(orn250->Get_SelDrive_CableRack_Sub(0, 0, 1), 4);
    EXPECT_EQ(orn250->Get_SelDrive_CableRack_Sub(0, 0, 0), 2);
    EXPECT_EQ(orn250->Get_SelDrive_CablePath_Sub(0, 0), 4);
    EXPECT_EQ(orn250->Get_SelDrive_CablePath_Sub(0, 1), 2);
    EXPECT_EQ(orn250->Get_SelDrive_CablePath_Sub(1, 0), 2);

    const auto orn230 = ModelWith(2, {"ORN230 L1,0 P0,0", "QLA L0,1 P1,0", "QLA L1,1 P1,1"});
    // No link below row 0; path 0, row 1 links down to the controller's cell.
    EXPECT_EQ(orn230->Get_SelDrive_CableRack_Sub(0, 1, 1), 2);
    EXPECT_EQ(orn230->Get_SelDrive_CablePath_Sub(0, 1), 2);
    EXPECT_EQ(orn230->Get_SelDrive_CablePath_Sub(0, 0), 2);
    EXPECT_EQ(orn230->Get_SelDrive_CableRack_Sub(1, 0, 0), 2);

    // The one-path classes count the selected unit directly and keep the base sub-counts.
    const auto orn210 = ModelWith(0, {"ORN210 L0,0 P0,0", "QLA L0,1 P1,0"});
    EXPECT_EQ(orn210->Get_SelDrive_CablePath_Sub(0, 1), 0);
    EXPECT_EQ(orn210->GetENC_SelectDrive_Cable_Path(1, 0, 0), 2);
}

}  // namespace
