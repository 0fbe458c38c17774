#include "model/CableCounts.h"

#include <algorithm>
#include <initializer_list>
#include <utility>

#include "platform/core/TraceLog.h"

namespace cable_counts {
namespace {

// Every link between two units, or between a unit and the controller, is a pair of cables; the
// route count counts links instead.
constexpr int kCablesPerLink = 2;

// The cell that stays empty beside the controller in the models whose controller is a cell of
// the grid's first row.
constexpr LogicalPos kBlankCell{0, 0};

using Arguments = std::initializer_list<std::pair<const char*, int>>;

template <class Count>
int Traced(const ModelConstants& constants, const char* operation, Arguments arguments, Count&& count) {
    try {
        return count();
    } catch (...) {
        std::string text = std::string(constants.className) + "::" + operation + "  exception.";
        for (const auto& [name, value] : arguments)
            text += " " + std::string(name) + "=" + std::to_string(value);
        TraceLog(text);
        throw;
    }
}

}  // namespace

CableCounter::CableCounter(const CConstCtrl_Base& model, const ModelConstants& constants,
                           const CableRules& rules, std::string controllerName)
    : m_Model(model), m_Constants(constants), m_Rules(rules), m_ControllerName(std::move(controllerName)) {}

const UnitRecord* CableCounter::At(int path, int row) const {
    if (path < 0 || path >= m_Model.Get_Path_Num() || row < 0 || row > kTopRow) return nullptr;
    const int index = m_Model.Search_Logical_Data(path, row);
    return index < 0 ? nullptr : &m_Model.m_ConstData[index];
}

bool CableCounter::IsController(const UnitRecord* unit) const {
    return unit != nullptr && unit->UnitData == m_ControllerName;
}

bool CableCounter::IsBlankCell(int path, int row) const {
    return m_Rules.link == ControllerLink::BesideBlankCell && path == kBlankCell.Path &&
           row == kBlankCell.Row;
}

bool CableCounter::Single() const {
    return m_Rules.singleSavesOne && m_Model.Get_SD_Control() == 0;
}

// The cell whose unit links to (path, row) from below; none for row 0, whose link goes to a
// controller outside the grid or to nothing.
bool CableCounter::CellBelow(int path, int row, int& belowPath, int& belowRow) const {
    if (row <= 0) return false;
    if (m_Rules.link == ControllerLink::BesideBlankCell && path == kBlankCell.Path &&
        row == kBlankCell.Row + 1) {
        belowPath = m_Constants.controllerPath;
        belowRow = m_Constants.controllerRow;
        return true;
    }
    belowPath = path;
    belowRow = row - 1;
    return true;
}

// Visits the units of a path from row 0 up to its first empty row; the blank cell beside the
// controller does not end the walk.
template <class Visit>
void CableCounter::WalkPath(int path, Visit&& visit) const {
    for (int row = 0; row <= kTopRow; ++row) {
        const UnitRecord* unit = At(path, row);
        if (unit == nullptr) {
            if (IsBlankCell(path, row)) continue;
            return;
        }
        visit(*unit);
    }
}

// The drive boxes of paths fromPath .. toPath - 1 in fill order up to the first empty cell.
int CableCounter::CountRoute(int fromPath, int toPath) const {
    int count = 0;
    for (int row = 0; row <= kTopRow; ++row) {
        for (int path = fromPath; path < toPath; ++path) {
            const UnitRecord* unit = At(path, row);
            if (unit == nullptr) {
                if (IsBlankCell(path, row)) continue;
                return count;
            }
            if (!IsController(unit)) ++count;
        }
    }
    return count;
}

int CableCounter::PathCables(int path) const {
    return Traced(m_Constants, "GetENC_CableNum", {{"pathno", path}}, [&] {
        int boxes = 0;
        WalkPath(path, [&](const UnitRecord& unit) {
            if (!IsController(&unit)) ++boxes;
        });
        const int cables = kCablesPerLink * boxes;
        return Single() && cables > 0 ? cables - 1 : cables;
    });
}

int CableCounter::RouteCables(int route) const {
    return Traced(m_Constants, "GetENC_CableNum_CTL", {{"loopnum", route}}, [&] {
        const int paths = m_Model.Get_Path_Num();
        const int group = m_Rules.routeGroupPaths > 0 ? m_Rules.routeGroupPaths : paths;
        int links = 0;
        for (int from = 0; from < paths; from += group)
            links += CountRoute(from, std::min(from + group, paths));
        return Single() && route == 1 && links > 0 ? links - 1 : links;
    });
}

int CableCounter::BetweenRack() const {
    return Traced(m_Constants, "GetENC_BetweenRack", {}, [&] {
        int changes = 0;
        for (int path = 0; path < m_Model.Get_Path_Num(); ++path) {
            int previousRack = 0;
            WalkPath(path, [&](const UnitRecord& unit) {
                if (unit.P_RackNo == previousRack) return;
                ++changes;
                previousRack = unit.P_RackNo;
            });
        }
        const int cables = kCablesPerLink * changes;
        // The lowest box outside rack 0 is linked to the single controller by one cable.
        const UnitRecord* lowestBox = At(0, 1);
        const bool saves = Single() && cables > 0 && lowestBox != nullptr && lowestBox->P_RackNo != 0;
        return saves ? cables - 1 : cables;
    });
}

int CableCounter::CellRack(int path, int row, int rack) const {
    return Traced(m_Constants, "Get_SelDrive_CableRack_Sub",
                  {{"pathno", path}, {"height", row}, {"rackno", rack}}, [&] {
                      if (path < 0 || path >= m_Model.Get_Path_Num() || row < 0 || row > kTopRow) return 0;
                      const auto crosses = [&](const UnitRecord* unit) {
                          return unit != nullptr && unit->P_RackNo != rack ? kCablesPerLink : 0;
                      };
                      int cables = 0;
                      int belowPath = 0;
                      int belowRow = 0;
                      if (row == 0 && m_Rules.link == ControllerLink::OutsideGrid)
                          cables += rack != 0 ? kCablesPerLink : 0;  // the controller stands in rack 0
                      else if (CellBelow(path, row, belowPath, belowRow))
                          cables += crosses(At(belowPath, belowRow));
                      return cables + crosses(At(path, row + 1));
                  });
}

int CableCounter::CellPath(int path, int row) const {
    return Traced(m_Constants, "Get_SelDrive_CablePath_Sub", {{"pathno", path}, {"height", row}}, [&] {
        if (path < 0 || path >= m_Model.Get_Path_Num() || row < 0 || row > kTopRow) return 0;
        const auto links = [](const UnitRecord* unit) { return unit != nullptr ? kCablesPerLink : 0; };
        int cables = 0;
        int belowPath = 0;
        int belowRow = 0;
        if (row == 0 && m_Rules.link == ControllerLink::OutsideGrid)
            cables += kCablesPerLink;
        else if (CellBelow(path, row, belowPath, belowRow))
            cables += links(At(belowPath, belowRow));
        return cables + links(At(path, row + 1));
    });
}

// The links of the selected unit's cell and, for a QLI half, of its partner's cell.
int CableCounter::SelectedCells(const UnitRecord& unit, int rack, bool rackCount) const {
    const auto cell = [&](int path, int row) {
        return rackCount ? CellRack(path, row, rack) : CellPath(path, row);
    };
    int path = unit.L_PathNo;
    int row = unit.L_Height;
    int cables = cell(path, row);
    if (!m_Rules.qliPairs || !m_Model.IsQliUnit(unit) || At(path, row) == nullptr) return cables;
    if (unit.QLI_ID == kQliHalfA || unit.QLI_ID == kQliLoneA) {
        m_Model.NextCell(path, row);
    } else if (!m_Model.PrevCell(path, row)) {
        return cables;
    }
    return cables + cell(path, row);
}

// The links of the controller to the lowest box of every path.
int CableCounter::ControllerLinks(int rack, bool rackCount) const {
    int cables = 0;
    for (int path = 0; path < m_Model.Get_Path_Num(); ++path) {
        if (m_Rules.link == ControllerLink::BesideBlankCell) {
            cables += rackCount ? CellRack(path, 0, 0) : CellPath(path, 0);
            continue;
        }
        const UnitRecord* lowest = At(path, 0);
        if (lowest != nullptr && (!rackCount || lowest->P_RackNo != rack)) cables += kCablesPerLink;
    }
    return cables;
}

// One path: the links to the units in the cells below and above the selected unit, the controller
// counted as an ordinary neighbour.
int CableCounter::OnePathSelected(const UnitRecord& unit, int rack, bool rackCount) const {
    const int path = unit.L_PathNo;
    const int row = unit.L_Height;
    if (path < 0 || path >= m_Model.Get_Path_Num() || row < 0 || row > kTopRow) return 0;
    const UnitRecord* below = At(path, row - 1);
    const UnitRecord* above = At(path, row + 1);
    const auto linked = [&](const UnitRecord* other) {
        return other != nullptr && (!rackCount || other->P_RackNo != rack);
    };
    const bool belowLinked = linked(below);
    const bool aboveLinked = linked(above);
    const int cables = kCablesPerLink * (int{belowLinked} + int{aboveLinked});
    const bool toController = (belowLinked && IsController(below)) || (aboveLinked && IsController(&unit));
    return Single() && toController ? cables - 1 : cables;
}

// The counts of the unit at a physical position: the rack-crossing links or all of them.
int CableCounter::Selected(int rack, int position, bool rackCount) const {
    if (rack < 0 || position < 0) return 0;
    const int index = m_Model.Search_Physical_Data(rack, position);
    if (index < 0) return 0;
    const UnitRecord& unit = m_Model.m_ConstData[index];
    if (m_Rules.link == ControllerLink::OnePath) return OnePathSelected(unit, rack, rackCount);
    if (IsController(&unit)) return ControllerLinks(rack, rackCount);
    return SelectedCells(unit, rack, rackCount);
}

int CableCounter::SelectedRack(int rack, int position) const {
    return Traced(m_Constants, "GetENC_SelectDrive_Cable_Rack", {{"rackno", rack}, {"height", position}},
                  [&] { return Selected(rack, position, true); });
}

int CableCounter::SelectedPath(int rack, int position) const {
    return Traced(m_Constants, "GetENC_SelectDrive_Cable_Path", {{"rackno", rack}, {"height", position}},
                  [&] { return Selected(rack, position, false); });
}

}  // namespace cable_counts
