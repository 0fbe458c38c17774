/*
 * Holds the box-count checks that each model's rule class runs with its own limit rows. The
 * per-type and total counts are tested from plain numbers, while the per-path weight and the
 * controller placement are read from the model's units by logical or physical position. The
 * position-walking checks log the model class and how far they got, then rethrow any exception so
 * the caller still sees the failure.
 */
#include "model/BoxCountRules.h"

#include <algorithm>

#include "platform/core/TraceLog.h"
#include "model/ResultCodes.h"

namespace count_rules {
namespace {

void TraceException(const ModelConstants& row, const char* operation, const std::string& detail) {
    TraceLog(std::string(row.className) + "::" + operation + "  exception." + detail);
}

// A count of a type the model carries, never below 0; 0 for a type it does not carry.
int Carried(int limit, int count) {
    return limit == kNotCarried ? 0 : std::max(count, 0);
}

// A type the model does not carry is never over, whatever its count.
bool Over(int limit, int count) {
    return limit != kNotCarried && count > limit;
}

}  // namespace

UnitKind KindOf(const UnitRecord& unit, const CIniSetting& names, const std::string& controllerName) {
    const std::string& type = unit.UnitData;
    // The first matching name wins, and the controller name is tried only after all six drive box
    // names.
    if (type == names.m_DRIVE_BOX1) return UnitKind::Qle;
    if (type == names.m_DRIVE_BOX2) return UnitKind::Qla;
    if (type == names.m_DRIVE_BOX3) return UnitKind::Qli;
    if (type == names.m_DRIVE_BOX4) return UnitKind::Qlo;
    if (type == names.m_DRIVE_BOX5) return UnitKind::Qly;
    if (type == names.m_DRIVE_BOX6) return UnitKind::Ql72;
    if (type == controllerName) return UnitKind::Controller;
    return UnitKind::Other;
}

int CheckBoxNum(const BoxLimits& limits, const BoxCounts& counts, int loneQliHalves) {
    const int qle = Carried(limits.qle, counts.qle);
    const int qla = Carried(limits.qla, counts.qla);
    const int qli = Carried(limits.qli, counts.qli);
    const int qlo = Carried(limits.qlo, counts.qlo);
    const int qly = Carried(limits.qly, counts.qly);
    const int ql72 = Carried(limits.ql72, counts.ql72);
    // The first type over its limit, in this fixed order, decides the code before the total is
    // tested.
    if (Over(limits.qle, qle)) return rc::kQleOver;
    if (Over(limits.qla, qla)) return rc::kQlaOver;
    if (Over(limits.qli, qli)) return rc::kQliOver;
    if (Over(limits.qlo, qlo)) return rc::kQloOver;
    if (Over(limits.qly, qly)) return rc::kQlyOver;
    if (Over(limits.ql72, ql72)) return rc::kQl72Over;
    // A lone half stands in one cell but was counted as a whole box of two.
    const int loneHalves = std::clamp(loneQliHalves, 0, qli);
    // Each QLI box counts two cells; e.g. qla 2, qli 3 with one lone half, ql72 1 at weight 2,
    // controller term 1: 2 + 6 - 1 + 2 + 1 = 10.
    const int total =
        qla + qle + 2 * qli - loneHalves + qlo + qly + limits.ql72InTotal * ql72 + limits.controllerInTotal;
    if (total > limits.total) return rc::kBoxTotalOver;
    if (limits.needsDriveBox && total < 1) return rc::kNoDriveBox;
    return rc::kOk;
}

int Check1PathBoxMax(const CConstCtrl_Base& model, const ModelConstants& row, const CIniSetting& names,
                     const std::string& controllerName, const PathMax& pathMax) {
    // Declared outside the try so the handler can log where the walk stopped.
    int path = 0;
    int height = 0;
    try {
        for (path = 0; path < model.Get_Path_Num(); ++path) {
            int sum = 0;
            int ql72 = 0;
            for (height = 0; height <= kTopRow; ++height) {
                const int i = model.Search_Logical_Data(path, height);
                if (i < 0) continue;
                const UnitKind kind = KindOf(model.m_ConstData[i], names, controllerName);
                sum += row.pathBox.weights.Of(kind);
                if (kind == UnitKind::Ql72) ++ql72;
            }
            // pathMax receives the path's QL72 count, so a model can set the limit per path.
            if (sum > pathMax(ql72)) return rc::kPathBoxesOver;
        }
        return rc::kOk;
    } catch (...) {
        TraceException(row, "Check_1Path_Box_Max",
                       " path=" + std::to_string(path) + " height=" + std::to_string(height));
        throw;
    }
}

int Check1PathBoxMax(const CConstCtrl_Base& model, const ModelConstants& row, const CIniSetting& names,
                     const std::string& controllerName) {
    const int pathMax = row.pathBox.pathMax;
    // Wraps the row's fixed maximum as a PathMax that ignores the QL72 count.
    return Check1PathBoxMax(model, row, names, controllerName, [pathMax](int) { return pathMax; });
}

int CheckExistBaseUnit(const CConstCtrl_Base& model, const ModelConstants& row,
                       const std::string& controllerName) {
    // step records how far the check got, for the exception log.
    int step = 1;
    try {
        if (model.m_ConstData.empty()) return rc::kNoController;
        step = 2;
        // When the controller's logical spot holds a unit, that unit alone decides; the rack scan
        // runs only when the spot is empty.
        if (const int i = model.Search_Logical_Data(row.controllerPath, row.controllerRow); i >= 0)
            return model.m_ConstData[i].UnitData == controllerName ? rc::kOk : rc::kNoController;
        step = 3;
        bool found = false;
        bool boxBelow = false;
        for (int height = 0; height <= kTopPosition; ++height) {
            const int i = model.Search_Physical_Data(0, height);
            if (i < 0) continue;
            if (model.m_ConstData[i].UnitData != controllerName) {
                // boxBelow is set only by a non-controller box met before the controller; boxes
                // above it are ignored.
                boxBelow = boxBelow || !found;
                continue;
            }
            // Scanning upward from height 0, e.g. a box at 0 and the controller at 1 gives 47.
            if (found) return rc::kSecondController;
            if (boxBelow) return rc::kBoxBelowController;
            found = true;
        }
        return found ? rc::kOk : rc::kNoController;
    } catch (...) {
        TraceException(row, "Check_Exist_BaseUnit", " SpotCode=" + std::to_string(step));
        throw;
    }
}

}  // namespace count_rules
