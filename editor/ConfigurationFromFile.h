// ConfigurationFromFile.h: the model of a configuration file as Load puts it in place, made
// beside the editor's current model so that a refused file leaves that model untouched.
#pragma once

#include <memory>

class CConstCtrl_Base;
class CFileOperation;
class CIniSetting;

// Makes the model class of the file's model code with its drive size, both settings copies and
// the file's 360HDD (ORN230) and TRZ (OKT R280) modes, places the units by the file's edit mode,
// adds the racks and checks the result: the rules of the edit mode, and with no diagram edited
// the drive checks after a load, whose counters stay in the model (with a diagram edited the
// counters are 0). 0 with the model in `model`; 1 when the file is refused (a model code outside
// the table, a unit outside the model's grid, a rack the model refuses, a failing check), with
// `model` left empty.
int ModelFromFile(const CFileOperation& file, const CIniSetting& settings,
                  std::unique_ptr<CConstCtrl_Base>& model);
