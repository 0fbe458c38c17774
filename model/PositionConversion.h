// PositionConversion.h: the conversions between the logical and the physical diagram that every
// model class runs the same way: stacking the logical diagram into the racks, dealing the racks
// out over the paths, and the numberings that go with them, each driven by the class's row.
#pragma once

#include <string>

#include "model/CConstCtrl_Base.h"
#include "model/ModelConstants.h"

namespace conversion {

// What the stacking does at a logical cell that holds no unit.
enum class EmptyCell {
    Stops,               // the conversion ends; later cells are not visited
    PassedOverAtOrigin,  // path 0 of row 0 is passed over, any other empty cell stops
    PassedOver,          // every empty cell is passed over
};

// How the physical numbering treats the two halves of a QLI box.
enum class PhysicalIds {
    Base,        // the base numbering: every unit a number, the controller included
    Plain,       // one number per position, the controller without one, no pair rule
    PairOneId,   // both halves one number
    PairTwoIds,  // the "A" half one number, the "B" half the next
};

// Where the dealing puts the controller box.
enum class ControllerDeal {
    OutsideGrid,  // the controller spot (-2, -2); the controller takes no cell
    NextCell,     // the cell after the fill point, so that the cell before it stays empty
    Ordinary,     // the fill point's cell, like any box
};

struct ConversionTraits {
    // Height units a box of these types takes in a rack; 2 where the class gives the type none.
    int qliSize;
    int qloSize;
    int ql72Size;
    // The two halves of a QLI box share one rack position and two logical cells.
    bool qliPairs;
    EmptyCell emptyCell;
    PhysicalIds physicalIds;
    // Logical path from which the physical and the split logical numbering count from 24 (0: one
    // counter for every path).
    int secondCounterPath;
    // Report the marks of all five over-limit entries after the physical numbering.
    bool overLimitMarks;
    ControllerDeal controllerDeal;
    // Paths the dealing steps over with the TRZ option off and on; 0: every path of the class.
    int dealPaths;
    int dealPathsTrz;
    // Check the drive slots per path after the dealing and clear the logical diagram on failure.
    bool checkPathDrives;
};

// Gives every unit of the logical diagram a rack and a position, in fill order. A unit for which
// no rack is left keeps no physical position, and neither does any unit after it.
void CreatePhysicalData(CConstCtrl_Base& model, const ModelConstants& constants,
                        const ConversionTraits& traits, const std::string& controllerName);

// Numbers the units in physical order. Throws ModelConsistencyError when an "A" or "B" half has
// no partner at its position; the units numbered before keep their new ids.
void CreatePhysicalUnitIds(CConstCtrl_Base& model, const ModelConstants& constants,
                           const ConversionTraits& traits, const std::string& controllerName);

// Gives every unit of the physical diagram a logical cell, rack by rack from the bottom, dealing
// the units over the paths row by row; with m_CTL_Only 1 in the classes whose controller stands
// outside the grid, only puts the controller back into its spot. 0, 99 when the partner of a QLI
// half is missing, or the code of the per-path drive check.
int CreateLogicalData(CConstCtrl_Base& model, const ModelConstants& constants, const ConversionTraits& traits,
                      const std::string& controllerName);

// Numbers the units in logical order without the pair rule, paths below secondCounterPath from 0
// and, while the TRZ option is on, the paths from it from 24. The controller spot is not visited.
void CreateLogicalUnitIdsSplit(CConstCtrl_Base& model, const ModelConstants& constants,
                               const ConversionTraits& traits);

// The logical numbering a model code uses: without the pair rule for the ORN QX model and the
// OKT models, with it for the others.
bool UsesLogicalNumberingPQ(int modelCode);
void CreateLogicalUnitIds(CConstCtrl_Base& model, int modelCode);

}  // namespace conversion
