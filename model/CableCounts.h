// CableCounts.h: the back-end cable counts that the cable figure shows (per path, per controller
// route, between racks, and for one selected unit), counted once for every model class from the
// logical diagram and the racks of the units, with one row of rules per class.
#pragma once

#include <string>

#include "model/CConstCtrl_Base.h"
#include "model/ModelConstants.h"

namespace cable_counts {

// How the controller box is linked to the lowest box of each path.
enum class ControllerLink {
    // The controller stands outside the grid; the box at row 0 of every path hangs off it.
    OutsideGrid,
    // The controller takes its cell at row 0 and path 0 of row 0 stays empty; the boxes at row 1 of
    // both paths hang off the controller.
    BesideBlankCell,
    // One path with the controller at row 0: it is the ordinary neighbour of the box above it.
    OnePath,
};

struct CableRules {
    ControllerLink link;
    // Paths per controller route walk; the route count adds the walk of each group of paths
    // (0: all paths in one walk).
    int routeGroupPaths;
    bool qliPairs;  // a selected QLI half counts the links of its partner's cell as well
    // With a single controller (Get_SD_Control 0) the link to the controller is one cable less.
    bool singleSavesOne;
};

// Counts on one model; holds references only and reads the model. Each count traces an exception
// with the class, the operation and its arguments, and passes it on.
class CableCounter {
  public:
    CableCounter(const CConstCtrl_Base& model, const ModelConstants& constants, const CableRules& rules,
                 std::string controllerName);

    int PathCables(int path) const;
    int RouteCables(int route) const;
    int BetweenRack() const;
    int SelectedRack(int rack, int position) const;
    int SelectedPath(int rack, int position) const;
    // The links of the logical cell (path, row) that cross racks for a unit standing in rack,
    // and all its links.
    int CellRack(int path, int row, int rack) const;
    int CellPath(int path, int row) const;

  private:
    const UnitRecord* At(int path, int row) const;
    bool IsController(const UnitRecord* unit) const;
    bool IsBlankCell(int path, int row) const;
    bool Single() const;
    bool CellBelow(int path, int row, int& belowPath, int& belowRow) const;
    template <class Visit>
    void WalkPath(int path, Visit&& visit) const;
    int CountRoute(int fromPath, int toPath) const;
    int SelectedCells(const UnitRecord& unit, int rack, bool rackCount) const;
    int ControllerLinks(int rack, bool rackCount) const;
    int OnePathSelected(const UnitRecord& unit, int rack, bool rackCount) const;
    int Selected(int rack, int position, bool rackCount) const;

    const CConstCtrl_Base& m_Model;
    const ModelConstants& m_Constants;
    const CableRules& m_Rules;
    std::string m_ControllerName;
};

}  // namespace cable_counts
