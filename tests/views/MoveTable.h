// MoveTable.h: tables of moves for the move rules, run on a model without windows: a layout of
// units, the cell dragged from and the cell dropped on, and what must follow: the outcome and
// the units afterwards. Every case runs with each QLI pair listed "A" first and "B" first, and
// an accepted logical move must keep every pair in two consecutive cells.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <tuple>
#include <vector>

#include "model/CConstCtrl_Base.h"
#include "model/ModelFactory.h"
#include "tests/support/TestSettings.h"
#include "views/CellIds.h"
#include "views/MoveRules.h"

// A unit in a failure text: type, half, logical and physical position, id.
inline void PrintTo(const UnitRecord& r, std::ostream* os) {
    *os << r.UnitData << "/" << r.QLI_ID << " L" << r.L_PathNo << "," << r.L_Height << " P" << r.P_RackNo
        << "," << r.P_Height << " " << r.UnitID;
}
inline void PrintTo(const MoveOutcome& o, std::ostream* os) {
    *os << "{result " << o.result << ", message " << o.message << (o.withQliName ? " with the QLI name" : "")
        << (o.rewrite ? ", rewrite}" : "}");
}

namespace movetest {

// One unit at (column, height) of the diagram of the table: logical path or physical rack.
struct Unit {
    std::string type;
    std::string half;  // QLI half mark or empty
    int column = 0;
    int height = 0;
    std::string id = {};
};

struct Cell {
    int column = 0;
    int height = 0;
};

struct MoveCase {
    const char* name;
    std::vector<Unit> layout;
    Cell from, to;
    MoveOutcome outcome;
    // The units afterwards, in any order; none: the unit list is exactly as it was.
    std::optional<std::vector<Unit>> after;
};

inline constexpr MoveOutcome kMoved{0, 0, false, true};
inline constexpr MoveOutcome kUnchangedShown{0, 0, false, true};
inline constexpr MoveOutcome kOwnOtherHalf{1, 0, false, true};
inline MoveOutcome Refused(int message, bool rewrite) {
    return {1, message, false, rewrite};
}
inline constexpr MoveOutcome kNotBetweenQli{1, 6632, true, true};
inline constexpr MoveOutcome kSplitRefused{1, 6699, false, true};
inline constexpr MoveOutcome kSystemError{1, 6699, false, false};

inline CIniSetting EnglishNames() {
    CIniSetting s = testing_support::TestSettings();
    s.SelectLanguage(1);
    return s;
}

inline UnitRecord Record(const Unit& u, bool physical) {
    UnitRecord r;
    r.UnitData = u.type;
    r.QLI_ID = u.half;
    r.UnitID = u.id;
    (physical ? r.P_RackNo : r.L_PathNo) = u.column;
    (physical ? r.P_Height : r.L_Height) = u.height;
    return r;
}

inline std::vector<UnitRecord> Records(const std::vector<Unit>& units, bool physical) {
    std::vector<UnitRecord> out;
    for (const Unit& u : units) out.push_back(Record(u, physical));
    return out;
}

// The same list with every "B" half moved in front of the first "A" half of its box.
inline std::vector<UnitRecord> BHalvesFirst(std::vector<UnitRecord> units, bool physical) {
    for (std::size_t i = 0; i < units.size(); ++i) {
        if (units[i].QLI_ID != kQliHalfB) continue;
        for (std::size_t j = 0; j < i; ++j) {
            const UnitRecord& a = units[j];
            const bool sameBox = physical ? a.P_RackNo == units[i].P_RackNo && a.P_Height == units[i].P_Height
                                          : a.UnitID == units[i].UnitID;
            if (a.QLI_ID == kQliHalfA && sameBox) {
                std::rotate(units.begin() + j, units.begin() + i, units.begin() + i + 1);
                break;
            }
        }
    }
    return units;
}

inline std::vector<UnitRecord> ByPosition(std::vector<UnitRecord> units) {
    std::sort(units.begin(), units.end(), [](const UnitRecord& a, const UnitRecord& b) {
        return std::tie(a.L_PathNo, a.L_Height, a.P_RackNo, a.P_Height, a.QLI_ID, a.UnitData) <
               std::tie(b.L_PathNo, b.L_Height, b.P_RackNo, b.P_Height, b.QLI_ID, b.UnitData);
    });
    return units;
}

// Every "A" half has a "B" half of the same box in the next cell, and every "B" half an "A" or
// "a" half in the cell before.
inline bool PairsWhole(const CConstCtrl_Base& model) {
    for (const UnitRecord& u : model.m_ConstData) {
        int path = u.L_PathNo, row = u.L_Height;
        int partner = -1;
        if (u.QLI_ID == kQliHalfA) {
            model.NextCell(path, row);
            partner = model.Search_Logical_Data(path, row);
            if (partner < 0 || model.m_ConstData[partner].QLI_ID != kQliHalfB) return false;
        } else if (u.QLI_ID == kQliHalfB) {
            if (!model.PrevCell(path, row)) return false;
            partner = model.Search_Logical_Data(path, row);
            if (partner < 0 || !IsFirstHalf(model.m_ConstData[partner])) return false;
        } else {
            continue;
        }
        if (model.m_ConstData[partner].UnitData != u.UnitData) return false;
    }
    return true;
}

inline std::string OrderName(bool bFirst) {
    return bFirst ? "BFirst" : "AFirst";
}

// Runs every case on a new model of modelCode whose views lay their cells out by grid.
inline void RunMoves(int modelCode, CellGrid grid, const std::vector<MoveCase>& cases) {
    const CIniSetting names = EnglishNames();
    const bool physical = !grid.IsLogical();
    for (const MoveCase& c : cases) {
        for (bool bFirst : {false, true}) {
            SCOPED_TRACE(std::string(c.name) + "/" + OrderName(bFirst));
            std::unique_ptr<CConstCtrl_Base> model = CreateModelWithSettings(modelCode, names);
            std::vector<UnitRecord> before = Records(c.layout, physical);
            if (bFirst) before = BHalvesFirst(before, physical);
            model->m_ConstData = before;
            const bool pairsBefore = PairsWhole(*model);
            MoveRules rules(*model, modelCode, names, grid);
            const MoveOutcome outcome = rules.DragAndDrop(grid.IdAt({c.from.column, c.from.height}),
                                                          grid.IdAt({c.to.column, c.to.height}));
            EXPECT_EQ(outcome, c.outcome);
            const std::vector<UnitRecord> expected =
                c.after ? ByPosition(Records(*c.after, physical)) : before;
            EXPECT_EQ(c.after ? ByPosition(model->m_ConstData) : model->m_ConstData, expected);
            if (!physical && pairsBefore) {
                EXPECT_TRUE(PairsWhole(*model));
            }
        }
    }
}

}  // namespace movetest
