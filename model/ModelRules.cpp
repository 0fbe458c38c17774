/*
 * Holds the rack and default-unit operations shared by all model rule classes, each driven by the
 * class's ModelConstants row. Racks and default units are appended to both the live lists and the
 * default lists. The same record layout is used for the controller (rack 0, position 0) and the
 * single default drive box or QLI pair above it. The serial-number lookup, backup and menu choice
 * find the controller by its logical spot or its display name.
 */
#include "model/ModelRules.h"

#include "platform/core/TraceLog.h"

namespace model_rules {
namespace {

// Menu code that offers the controller box alone.
constexpr int kControllerMenu = 2;

void TraceException(const ModelConstants& row, const char* operation, const std::string& detail = {}) {
    TraceLog(std::string(row.className) + "::" + operation + "  exception." + detail);
}

// Outside the grid the controller has an empty UnitID, and its logical spot is the controllerPath
// and controllerRow values as they stand.
UnitRecord ControllerRecord(const ModelConstants& row, const std::string& controllerName,
                            const std::string& serialNo) {
    UnitRecord unit;
    unit.UnitData = controllerName;
    unit.UnitID = row.ControllerInGrid() ? CConstCtrl_Base::UnitIdText(0) : std::string();
    unit.SerialNo = serialNo;
    unit.L_PathNo = row.controllerPath;
    unit.L_Height = row.controllerRow;
    unit.P_RackNo = 0;
    unit.P_Height = 0;
    return unit;
}

// The default drive box stands at the first logical cell and just above the controller in rack 0.
UnitRecord DriveBoxRecord(const std::string& unitType) {
    UnitRecord unit;
    unit.UnitData = unitType;
    unit.UnitID = CConstCtrl_Base::UnitIdText(0);
    unit.L_PathNo = 0;
    unit.L_Height = 0;
    unit.P_RackNo = 0;
    unit.P_Height = 1;
    return unit;
}

// The controller always comes first. The QLI pair applies when the default type equals
// m_DRIVE_BOX3, the name TypeName uses for QLI. Half B copies half A's physical spot (rack 0,
// position 1) but sits on logical path 1 with the class's own unit id.
std::vector<UnitRecord> DefaultUnits(const ModelConstants& row, const CIniSetting& settings,
                                     const std::string& controllerName, const std::string& serialNo) {
    std::vector<UnitRecord> units{ControllerRecord(row, controllerName, serialNo)};
    if (row.defaultBox == DefaultDriveBox::None) return units;
    UnitRecord box = DriveBoxRecord(settings.m_DefaultDriveBox);
    if (row.defaultBox == DefaultDriveBox::DefaultTypeOrQliPair &&
        settings.m_DefaultDriveBox == settings.m_DRIVE_BOX3) {
        UnitRecord halfB = box;
        box.QLI_ID = kQliHalfA;
        halfB.QLI_ID = kQliHalfB;
        halfB.UnitID = row.qliHalfBUnitId;
        halfB.L_PathNo = 1;
        units.push_back(box);
        units.push_back(halfB);
        return units;
    }
    units.push_back(box);
    return units;
}

}  // namespace

// Appends maxRackNum racks of m_MaxUnitSize to both rack lists; racks already present stay in
// place.
void AddRackDefault(CConstCtrl_Base& model, const ModelConstants& row) {
    try {
        for (int rackNo = 0; rackNo < row.maxRackNum; ++rackNo) {
            model.m_RackData.push_back({rackNo, model.m_MaxUnitSize});
            model.m_DefaultRackData.push_back({rackNo, model.m_MaxUnitSize});
        }
    } catch (...) {
        TraceException(row, "AddRackDefault");
        throw;
    }
}

// Returns 1 once the list holds maxRackNum racks, for example a third rack when maxRackNum is 2.
// Size is not validated here; CheckRackUnitSize does that.
int AddRack(CConstCtrl_Base& model, const ModelConstants& row, int rackNo, int size) {
    try {
        if (static_cast<int>(model.m_RackData.size()) >= row.maxRackNum) return 1;
        model.m_RackData.push_back({rackNo, size});
        return 0;
    } catch (...) {
        TraceException(row, "AddRack",
                       " rackno=" + std::to_string(rackNo) + " unitsize=" + std::to_string(size));
        throw;
    }
}

void GetRackLimit(const CConstCtrl_Base& model, const ModelConstants& row, int& maxRackNum,
                  int& maxRackSize) {
    maxRackNum = row.maxRackNum;
    maxRackSize = model.m_MaxUnitSize;
}

// The oversize test runs first. With controllerHeight 2, size 1 on rack 0 gives 2, while size 1 on
// any other rack gives 0.
int CheckRackUnitSize(const CConstCtrl_Base& model, const ModelConstants& row, int rackIndex, int size) {
    if (size > model.m_MaxUnitSize) return 1;
    if (rackIndex == 0 && size < row.controllerHeight) return 2;
    return 0;
}

void CreateDefaultUnits(CConstCtrl_Base& model, const ModelConstants& row, const CIniSetting& settings,
                        const std::string& controllerName, const std::string& serialNo) {
    try {
        // A separate vector is built for each list, then appended to the live list and the default
        // list in turn.
        for (std::vector<UnitRecord>* list : {&model.m_ConstData, &model.m_DefaultConstData}) {
            const std::vector<UnitRecord> units = DefaultUnits(row, settings, controllerName, serialNo);
            list->insert(list->end(), units.begin(), units.end());
        }
    } catch (...) {
        TraceException(row, "Create_LP_Data_Default");
        throw;
    }
}

std::string BaseUnitSerialNo(const CConstCtrl_Base& model, const ModelConstants& row,
                             const std::string& controllerName) {
    // spotCode tells the trace which search was running: 0 for the logical spot, 1 for the name
    // search.
    int spotCode = 0;
    try {
        // A unit at the controller's logical spot decides alone, even when it is no controller.
        const int atSpot = model.Search_Logical_Data(row.controllerPath, row.controllerRow);
        if (atSpot >= 0) {
            const UnitRecord& unit = model.m_ConstData[atSpot];
            return unit.UnitData == controllerName ? unit.SerialNo : std::string();
        }
        spotCode = 1;
        // Reached only when nothing occupies the controller's logical spot; an empty string means
        // no unit carries the controller's name.
        const int inRack0 = model.Search_BaseUnit_By_Physical_Data(controllerName);
        return inRack0 >= 0 ? model.m_ConstData[inRack0].SerialNo : std::string();
    } catch (...) {
        TraceException(row, "Get_BaseUnit_SerialNo", " SpotCode=" + std::to_string(spotCode));
        throw;
    }
}

void BackupBaseUnit(const CConstCtrl_Base& model, const ModelConstants& row,
                    std::vector<UnitRecord>& backup) {
    try {
        UnitRecord unit;
        // kControllerSpot in both coordinates asks Get_Logical_Data for the unit outside the grid.
        // The unit is appended only when the call reports 1.
        unit.L_PathNo = kControllerSpot;
        unit.L_Height = kControllerSpot;
        if (model.Get_Logical_Data(&unit) == 1) backup.push_back(unit);
    } catch (...) {
        TraceException(row, "Backup_BaseUnit");
        throw;
    }
}

int SelectDriveMenu(const CConstCtrl_Base& model, const ModelConstants& row,
                    const std::string& controllerName, int boxMenu, int pathOrRack, int rowOrPosition,
                    int kind) {
    // Kind 0 is the logical view, where only an in-grid controller's own cell offers the
    // controller menu.
    if (kind == 0) {
        const bool atSpot =
            row.ControllerInGrid() && pathOrRack == row.controllerPath && rowOrPosition == row.controllerRow;
        return atSpot ? kControllerMenu : boxMenu;
    }
    if (pathOrRack != 0) return boxMenu;
    // Rack 0: the controller menu at the controller's own position and, while rack 0 holds no
    // controller, at every position that holds no drive box.
    for (int position = 0; position <= kTopPosition; ++position) {
        const int index = model.Search_Physical_Data(0, position);
        if (index < 0) continue;
        if (model.m_ConstData[index].UnitData == controllerName)
            return position == rowOrPosition ? kControllerMenu : boxMenu;
        if (position == rowOrPosition) return boxMenu;
    }
    return kControllerMenu;
}

}  // namespace model_rules
