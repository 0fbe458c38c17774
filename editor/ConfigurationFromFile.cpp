/*
 * Builds a fresh model from a configuration file. ModelFromFile creates the model class for the
 * file's code. Build copies the settings and modes into it, adds the file's racks, tests every
 * unit against the grid before placing any, then runs the edit mode's checks through Check. The
 * caller's pointer is reset first and receives the model only when every step returns 0, so any
 * refusal leaves it empty.
 */
#include "editor/ConfigurationFromFile.h"

#include <algorithm>
#include <vector>

#include "editor/CreateSteps.h"
#include "editor/DriveChecks.h"
#include "files/CFileOperation.h"
#include "model/CConstCtrl_Base.h"
#include "model/ModelFactory.h"
#include "views/DiagramClear.h"
#include "settings/CIniSetting.h"

namespace {

// The edit modes as the file reports them: no diagram edited, the logical diagram, or the physical
// diagram. Build refuses any other value.
constexpr int kEditNone = 0, kEditLogical = 1, kEditPhysical = 2;
// Rows run from 0 to kTopRow, so a valid row is below kTopRow + 1, that is 0..20.
constexpr int kTopRow = 20;
// Values a unit's coordinates may hold instead of a cell: -1 when the unit is not placed in that
// diagram, and -2 for the controller's spot outside the logical grid.
constexpr int kNotPlaced = -1;
constexpr int kOutsideGrid = -2;
constexpr int kRefused = 1;

bool InRange(int value, int count) {
    return value >= 0 && value < count;
}

// Where a unit of the file may stand in the model: each diagram's position is a cell of the
// grid or none (the controller of some models also the spot outside the logical grid), and the
// edited diagram's position is never none.
bool FitsTheGrid(const UnitRecord& unit, int editMode, int paths, int racks, bool controllerOutside) {
    // For example, with 4 paths, L_PathNo 3 with L_Height 20 is a cell, but L_PathNo 4 or L_Height
    // 21 is not. A -1 or -2 paired with a cell value matches none of the forms.
    const bool logicalCell = InRange(unit.L_PathNo, paths) && InRange(unit.L_Height, kTopRow + 1);
    const bool logicalSpot =
        controllerOutside && unit.L_PathNo == kOutsideGrid && unit.L_Height == kOutsideGrid;
    const bool logicalNone = unit.L_PathNo == kNotPlaced && unit.L_Height == kNotPlaced;
    const bool physicalCell = InRange(unit.P_RackNo, racks) && InRange(unit.P_Height, kTopRow + 1);
    const bool physicalNone = unit.P_RackNo == kNotPlaced && unit.P_Height == kNotPlaced;
    // Each diagram's pair must first take one of the accepted forms. Then the edited diagram must
    // hold a real position: a physical cell in physical mode, otherwise a logical cell or the
    // outside spot, which includes the no-edit mode.
    if (!(logicalCell || logicalSpot || logicalNone) || !(physicalCell || physicalNone)) return false;
    return editMode == kEditPhysical ? physicalCell : (logicalCell || logicalSpot);
}

// With no diagram edited, the logical check runs and then the drive checks after a load, which
// keep their counters. In an edit mode the counters are zeroed before that mode's 360HDD check.
// Every non-zero result collapses to kRefused.
int Check(CConstCtrl_Base& model, int modelCode, const CFileOperation& file) {
    switch (file.Get_Edit_Mode()) {
        case kEditNone:
            if (model.Check_Logical_Data() != 0) return kRefused;
            return DriveChecksAfterLoad(model, modelCode, file.Get_ONOFF_HDD()) != 0 ? kRefused : 0;
        case kEditLogical:
            ZeroSlotCounters(model);
            return model.Check_Logical_QLO_360HDD() != 0 ? kRefused : 0;
        default:
            ZeroSlotCounters(model);
            return model.Check_Physical_QLO_360HDD() != 0 ? kRefused : 0;
    }
}

int Build(const CFileOperation& file, const CIniSetting& settings, CConstCtrl_Base& model) {
    const int code = file.Get_Model();
    const int editMode = file.Get_Edit_Mode();
    // The mode is tested before anything is set on the model.
    if (editMode < kEditNone || editMode > kEditPhysical) return kRefused;
    model.Set_IniSetting(settings);
    model.Set_Base_IniSetting(settings);
    // Codes 2 and 3 take the file's 360HDD mode. Code 13 takes the TRZ mode, both in the field and
    // through Set_ONOFF_TRZ.
    if (code == 2 || code == 3) model.m_360HDD_Mode = file.Get_ONOFF_HDD();
    if (code == 13) {
        model.m_TRZ_Mode = file.Get_ONOFF_TRZ();
        model.Set_ONOFF_TRZ(file.Get_ONOFF_TRZ());
    }
    // Racks are added before GetRackNum is read for the grid test. The first rack the model
    // refuses refuses the whole file.
    for (int rack = 0; rack < file.Get_Rack_Num(); ++rack)
        if (model.AddRack(rack, file.Get_Rack_Unitsize(rack)) != 0) return kRefused;
    std::vector<UnitRecord> units;
    file.Get_Const_Data_Array(units);
    const int paths = model.Get_Path_Num();
    const int racks = model.GetRackNum();
    const bool outside = ControllerOutsideGrid(code);
    // All units are tested before any is placed, so one misplaced unit refuses the file without a
    // partial placement.
    const bool fits = std::all_of(units.begin(), units.end(), [&](const UnitRecord& unit) {
        return FitsTheGrid(unit, editMode, paths, racks, outside);
    });
    if (!fits) return kRefused;
    for (const UnitRecord& unit : units) {
        // In physical mode, a unit whose type equals the QLI box name goes through the QLI array
        // setter. In the other modes every unit is placed by its logical data.
        if (editMode != kEditPhysical)
            model.Set_Logical_Data(unit);
        else if (unit.UnitData == settings.m_DRIVE_BOX3)
            model.Set_P_Data_QLI_Array(unit);
        else
            model.Set_Physical_Data(unit);
    }
    return Check(model, code, file);
}

}  // namespace

int ModelFromFile(const CFileOperation& file, const CIniSetting& settings,
                  std::unique_ptr<CConstCtrl_Base>& model) {
    // The pointer is emptied up front so that every refusal path returns with model empty.
    model.reset();
    const int code = file.Get_Model();
    if (code < 0 || code >= kModelCodeCount) return kRefused;
    std::unique_ptr<CConstCtrl_Base> made = CreateModel(code);
    // On refusal, made is destroyed here and the half-built model never reaches the caller.
    if (Build(file, settings, *made) != 0) return kRefused;
    model = std::move(made);
    return 0;
}
