/*
 * Checks how CellGrid maps cell ids to (column, height) positions and back for the logical grids
 * and for physical rack grids. The table cases must convert both ways, and every position of a
 * grid that has a cell must round-trip. Ids and positions outside a grid must map to no cell.
 * IsCellId and IsPhysicalCellId must split the id range at 4000, 5000 and 6000.
 */
#include "views/CellIds.h"

#include <gtest/gtest.h>

namespace {

using Kind = CellGrid::Kind;

// One known pairing of an id and a position in a grid; name labels a failing case through
// SCOPED_TRACE.
struct IdCase {
    const char* name;
    CellGrid grid;
    int id;
    CellPos pos;
};

// The cases pin the numbering by example. OnePath is 4000 + h. TwoPathWideBase has its one base
// cell 4000 at {1,0}, then two ids per height, as in {1,20} = 4000 + 2*19 + 1 + 1 = 4040. TwoPath
// is 4000 + 2h + p. FourPath is 4000 + 4h + p, so {3,20} = 4083. EightPath keeps that for paths 0
// to 3 and restarts at 4084 for path 4, so {4,3} = 4084 + 12 = 4096. Physical(racks, heights) is
// 5000 + rack*heights + h, so (10,21) {9,20} = 5000 + 189 + 20 = 5209.
const IdCase kCells[] = {
    {"OnePathBottom", CellGrid::Logical(Kind::OnePath), 4000, {0, 0}},
    {"OnePathTop", CellGrid::Logical(Kind::OnePath), 4020, {0, 20}},
    {"WideBaseCell", CellGrid::Logical(Kind::TwoPathWideBase), 4000, {1, 0}},
    {"WideBasePath0Height1", CellGrid::Logical(Kind::TwoPathWideBase), 4001, {0, 1}},
    {"WideBasePath1Height1", CellGrid::Logical(Kind::TwoPathWideBase), 4002, {1, 1}},
    {"WideBaseTop", CellGrid::Logical(Kind::TwoPathWideBase), 4040, {1, 20}},
    {"TwoPathFirst", CellGrid::Logical(Kind::TwoPath), 4001, {1, 0}},
    {"TwoPathTop", CellGrid::Logical(Kind::TwoPath), 4041, {1, 20}},
    {"FourPathPath3", CellGrid::Logical(Kind::FourPath), 4003, {3, 0}},
    {"FourPathTop", CellGrid::Logical(Kind::FourPath), 4083, {3, 20}},
    {"EightPathLastOfLeft", CellGrid::Logical(Kind::EightPath), 4083, {3, 20}},
    {"EightPathSplit", CellGrid::Logical(Kind::EightPath), 4084, {4, 0}},
    {"EightPathPath4Height3", CellGrid::Logical(Kind::EightPath), 4096, {4, 3}},
    {"EightPathTop", CellGrid::Logical(Kind::EightPath), 4167, {7, 20}},
    {"TenRacksRack0Top", CellGrid::Physical(10, 21), 5020, {0, 20}},
    {"TenRacksLast", CellGrid::Physical(10, 21), 5209, {9, 20}},
    {"ThreeRacksOf20Rack1", CellGrid::Physical(3, 20), 5020, {1, 0}},
    {"ThreeRacksOf20Top", CellGrid::Physical(3, 20), 5059, {2, 19}},
    {"TwoRacksOf21Rack1", CellGrid::Physical(2, 21), 5021, {1, 0}},
};

// Each case is checked in both directions, id to position and position to id.
TEST(CellIds, IdsAndPositionsOfEveryGridTurnIntoEachOther) {
    for (const IdCase& c : kCells) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.grid.IdAt(c.pos), c.id);
        EXPECT_EQ(c.grid.PositionOf(c.id), c.pos);
    }
}

// Walks every column and height of each grid and counts the positions that have a cell.
TEST(CellIds, EveryIdOfAGridRoundTrips) {
    const CellGrid grids[] = {CellGrid::Logical(Kind::OnePath),   CellGrid::Logical(Kind::TwoPathWideBase),
                              CellGrid::Logical(Kind::TwoPath),   CellGrid::Logical(Kind::FourPath),
                              CellGrid::Logical(Kind::EightPath), CellGrid::Physical(9, 20),
                              CellGrid::Physical(10, 21)};
    // Cell counts: 21 heights; 1 + 2*20 = 41 for the wide base; 2*21 = 42; 4*21 = 84; 8*21 = 168;
    // 9*20 = 180 racks by heights; 10*21 = 210.
    const int cellCounts[] = {21, 41, 42, 84, 168, 180, 210};
    for (std::size_t g = 0; g < std::size(grids); ++g) {
        SCOPED_TRACE(g);
        int cells = 0;
        for (int p = 0; p < grids[g].Columns(); ++p) {
            for (int h = 0; h < grids[g].HeightsPerColumn(); ++h) {
                const int id = grids[g].IdAt({p, h});
                // IdAt gives 0 where a position has no cell, such as {0,0} of the wide-base grid,
                // so such positions are skipped and not counted.
                if (id == 0) continue;
                ++cells;
                EXPECT_EQ(grids[g].PositionOf(id), (CellPos{p, h}));
            }
        }
        EXPECT_EQ(cells, cellCounts[g]);
    }
}

struct NoCellCase {
    const char* name;
    CellGrid grid;
    int id;
};

// Each id lies just past a grid or in the wrong range: 4021 past OnePath's top 4020, 4041 past the
// wide base's 4040, and 5210 = 5000 + 10*21 and 5180 = 5000 + 9*20 past the last rack.
const NoCellCase kNoCells[] = {
    {"OnePathAboveTop", CellGrid::Logical(Kind::OnePath), 4021},
    {"BelowLogicalBase", CellGrid::Logical(Kind::FourPath), 3999},
    {"WideBaseAboveTop", CellGrid::Logical(Kind::TwoPathWideBase), 4041},
    {"FourPathAboveTop", CellGrid::Logical(Kind::FourPath), 4084},
    {"EightPathAboveTop", CellGrid::Logical(Kind::EightPath), 4168},
    {"PhysicalIdInLogicalGrid", CellGrid::Logical(Kind::FourPath), 5000},
    {"LogicalIdInPhysicalGrid", CellGrid::Physical(10, 21), 4000},
    {"TenRacksPastLast", CellGrid::Physical(10, 21), 5210},
    {"NineRacksPastLast", CellGrid::Physical(9, 20), 5180},
};

// PositionOf answers std::nullopt, not a position, for every id outside the grid.
TEST(CellIds, IdsOutsideAGridHaveNoCell) {
    for (const NoCellCase& c : kNoCells) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.grid.PositionOf(c.id), std::nullopt);
    }
}

// Positions with no cell: the wide base's empty {0,0}, a second column of OnePath, height 21 above
// 0..20, negative values, height 20 of a 20-height rack, and rack 10 of racks 0..9.
TEST(CellIds, PositionsOutsideAGridHaveNoCell) {
    EXPECT_EQ(CellGrid::Logical(Kind::TwoPathWideBase).IdAt({0, 0}), 0);
    EXPECT_EQ(CellGrid::Logical(Kind::OnePath).IdAt({1, 0}), 0);
    EXPECT_EQ(CellGrid::Logical(Kind::FourPath).IdAt({0, 21}), 0);
    EXPECT_EQ(CellGrid::Logical(Kind::FourPath).IdAt({-2, -2}), 0);
    EXPECT_EQ(CellGrid::Physical(3, 20).IdAt({0, 20}), 0);
    EXPECT_EQ(CellGrid::Physical(10, 21).IdAt({10, 0}), 0);
}

// Cell ids are 4000 to 5999, and the physical ones start at 5000.
TEST(CellIds, TheDiagramTestIsTheThreshold5000) {
    EXPECT_FALSE(IsPhysicalCellId(4167));
    EXPECT_FALSE(IsPhysicalCellId(4999));
    EXPECT_TRUE(IsPhysicalCellId(5000));
    EXPECT_FALSE(IsCellId(3999));
    EXPECT_TRUE(IsCellId(4000));
    EXPECT_TRUE(IsCellId(5999));
    EXPECT_FALSE(IsCellId(6000));
}

}  // namespace
