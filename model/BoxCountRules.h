// BoxCountRules.h: the box-count limits that every model rule class runs the same way with its
// own rows: the counts of each type and in all, the boxes of one path, and the controller box.
#pragma once

#include <functional>
#include <string>

#include "settings/CIniSetting.h"
#include "model/CConstCtrl_Base.h"
#include "model/LimitRows.h"
#include "model/ModelConstants.h"

namespace count_rules {

// The kind of a unit by its display name in the model's own settings; the controller box by the
// model's controller name.
UnitKind KindOf(const UnitRecord& unit, const CIniSetting& names, const std::string& controllerName);

// The six box counts in their fixed order.
struct BoxCounts {
    int qla = 0;
    int qle = 0;
    int qli = 0;
    int qlo = 0;
    int qly = 0;
    int ql72 = 0;
};

// The box-count test of a model. loneQliHalves is the number of lone "a" halves that the caller
// counted as whole QLI boxes; each lowers the total by one, so that the total counts cells.
// A negative count is taken as 0. Returns 0, or 1, 2, 3, 51, 55, 56 (a type over its limit,
// tested in that order), 4 (the total over its limit), 7 (no drive box).
int CheckBoxNum(const BoxLimits& limits, const BoxCounts& counts, int loneQliHalves);

// The path maximum of a path that holds ql72OnPath QL72 boxes.
using PathMax = std::function<int(int ql72OnPath)>;

// 48 when one logical path holds more weight than its maximum (the lowest such path decides),
// else 0.
int Check1PathBoxMax(const CConstCtrl_Base& model, const ModelConstants& row, const CIniSetting& names,
                     const std::string& controllerName, const PathMax& pathMax);
// The same with the path maximum of the row.
int Check1PathBoxMax(const CConstCtrl_Base& model, const ModelConstants& row, const CIniSetting& names,
                     const std::string& controllerName);

// Whether the controller box is present once and in its place: 0 yes, 1 no controller box,
// 33 a second controller box in rack 0, 47 a box below the controller box in rack 0.
int CheckExistBaseUnit(const CConstCtrl_Base& model, const ModelConstants& row,
                       const std::string& controllerName);

}  // namespace count_rules
