// ModelRules.h: the rack, default-layout and controller operations that every model class runs
// the same way, each with its own constants row.
#pragma once

#include <string>
#include <vector>

#include "model/CConstCtrl_Base.h"
#include "model/ModelConstants.h"

namespace model_rules {

// Appends the default racks (maxRackNum racks of the largest size) to both rack lists.
void AddRackDefault(CConstCtrl_Base& model, const ModelConstants& row);
// 0 appended, 1 the rack list is full (nothing changed).
int AddRack(CConstCtrl_Base& model, const ModelConstants& row, int rackNo, int size);
void GetRackLimit(const CConstCtrl_Base& model, const ModelConstants& row, int& maxRackNum, int& maxRackSize);
// 0 allowed, 1 larger than the largest size, 2 rack 0 too small for the controller box.
int CheckRackUnitSize(const CConstCtrl_Base& model, const ModelConstants& row, int rackIndex, int size);
// Appends the default units to the unit list and, as a second independent set, to the default list.
void CreateDefaultUnits(CConstCtrl_Base& model, const ModelConstants& row, const CIniSetting& settings,
                        const std::string& controllerName, const std::string& serialNo);
std::string BaseUnitSerialNo(const CConstCtrl_Base& model, const ModelConstants& row,
                             const std::string& controllerName);
// Appends a copy of the controller box standing outside the logical grid, when there is one.
void BackupBaseUnit(const CConstCtrl_Base& model, const ModelConstants& row, std::vector<UnitRecord>& backup);
// The menu code of the box selection dialog for a position: 2 (the controller box alone) at the
// controller's position, else boxMenu. kind 0 is the logical diagram, any other the physical one.
int SelectDriveMenu(const CConstCtrl_Base& model, const ModelConstants& row,
                    const std::string& controllerName, int boxMenu, int pathOrRack, int rowOrPosition,
                    int kind);

}  // namespace model_rules
