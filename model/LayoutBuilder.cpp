/*
 * Builds the unit list of a model from per-type box counts, and checks beforehand whether those
 * counts fit the racks and the logical paths. Build deletes every unit and pushes the controller
 * record first. It then places each drive box type in the rules' order: each box is stacked into
 * the racks by the rack step and advanced through logical cells by the caller's CellStep.
 * CheckEnableSetRack repeats Build's rack stacking from the same start state without creating
 * units. CreateLayout wraps a build with the model's logical check and numbering, and CheckSteps
 * chains checks. Every entry point traces and rethrows exceptions.
 */
#include "model/LayoutBuilder.h"

#include <algorithm>
#include <vector>

#include "platform/core/TraceLog.h"
#include "model/ResultCodes.h"

namespace layout_build {
namespace {

// Trace text is "Class::operation  exception." followed by the detail, which names the state at
// the time of the failure.
void TraceException(const ModelConstants& constants, const char* operation, const std::string& detail) {
    TraceLog(std::string(constants.className) + "::" + operation + "  exception." + detail);
}

// The count of a type among the six box counts; none for the controller and unknown units.
int count_rules::BoxCounts::*CountField(UnitKind type) {
    // The switch returns a pointer-to-member, so callers can read or write the matching count
    // through one code path for all six types.
    switch (type) {
        case UnitKind::Qla:
            return &count_rules::BoxCounts::qla;
        case UnitKind::Qle:
            return &count_rules::BoxCounts::qle;
        case UnitKind::Qli:
            return &count_rules::BoxCounts::qli;
        case UnitKind::Qlo:
            return &count_rules::BoxCounts::qlo;
        case UnitKind::Qly:
            return &count_rules::BoxCounts::qly;
        case UnitKind::Ql72:
            return &count_rules::BoxCounts::ql72;
        case UnitKind::Other:
        case UnitKind::Controller:
            break;
    }
    return nullptr;
}

// A kind with no count field counts as 0, so the controller and unknown units never add boxes to a
// build.
int CountOf(const count_rules::BoxCounts& counts, UnitKind type) {
    const auto field = CountField(type);
    return field != nullptr ? counts.*field : 0;
}

// The settings' box names are not in enum order: Qle maps to m_DRIVE_BOX1 and Qla to m_DRIVE_BOX2.
const std::string& TypeName(const CIniSetting& names, UnitKind type) {
    switch (type) {
        case UnitKind::Qle:
            return names.m_DRIVE_BOX1;
        case UnitKind::Qla:
            return names.m_DRIVE_BOX2;
        case UnitKind::Qli:
            return names.m_DRIVE_BOX3;
        case UnitKind::Qlo:
            return names.m_DRIVE_BOX4;
        case UnitKind::Qly:
            return names.m_DRIVE_BOX5;
        case UnitKind::Ql72:
            return names.m_DRIVE_BOX6;
        case UnitKind::Other:
        case UnitKind::Controller:
            break;
    }
    // A function-local static keeps the returned reference valid after the call for kinds without
    // a name.
    static const std::string kNone;
    return kNone;
}

// The controller box always stands at the bottom of rack 0.
bool ControllerFits(const CConstCtrl_Base& model, const ModelConstants& constants) {
    // The rack count is tested first, so GetRackUnitSize(0) is never asked for when there are no
    // racks.
    return model.GetRackNum() > 0 && model.GetRackUnitSize(0) >= constants.controllerHeight;
}

}  // namespace

// Only kinds 0 and 2 have their own height; kTwoUnitBox and any unknown kind take otherHeight.
int BuildRules::Height(int boxKind) const {
    if (boxKind == kFourUnitBox) return fourUnitHeight;
    if (boxKind == kFiveUnitBox) return fiveUnitHeight;
    return otherHeight;
}

// Only the first typeCount entries of order are read, and negative counts are clamped with max.
// For example, a qla of -3 becomes 0, and a type absent from order keeps the default of the fresh
// BoxCounts.
count_rules::BoxCounts UsedCounts(const BuildRules& rules, const count_rules::BoxCounts& counts) {
    count_rules::BoxCounts used;
    for (int i = 0; i < rules.typeCount; ++i) {
        if (const auto field = CountField(rules.order[i].type); field != nullptr)
            used.*field = std::max(counts.*field, 0);
    }
    return used;
}

// With racks of 10 units and usedHeight 8, a 4-unit box gives 12, which does not fit. The box
// moves to rack 1 at position 0 with usedHeight 4, and the call returns 0 there.
int EnableRackPoint(const CConstCtrl_Base& model, const ModelConstants& constants, const BuildRules& rules,
                    int& rack, int& position, int& usedHeight, int boxKind) {
    try {
        const int height = rules.Height(boxKind);
        usedHeight += height;
        // A box never goes back to an earlier rack, so room left in a rack stays unused.
        while (rack < model.GetRackNum()) {
            if (usedHeight <= model.GetRackUnitSize(rack)) return 0;
            ++rack;
            position = 0;
            usedHeight = height;
        }
        // Running out of racks leaves a reset state, so a later call also fails at once instead of
        // reusing stale heights.
        rack = model.GetRackNum();
        position = 0;
        usedHeight = 0;
        return -1;
    } catch (...) {
        TraceException(constants, "Get_Enable_RackPoint",
                       " rackno=" + std::to_string(rack) + " kind=" + std::to_string(boxKind));
        throw;
    }
}

// The start state matches Build: the controller fills rack 0 from position 0, so drive boxes start
// at position 1 with controllerHeight already used. A QLI count takes one rack step, as it does in
// Build.
int CheckEnableSetRack(const CConstCtrl_Base& model, const ModelConstants& constants, const BuildRules& rules,
                       const count_rules::BoxCounts& counts) {
    int placing = 0;
    try {
        if (!ControllerFits(model, constants)) return rc::kRackOver;
        const count_rules::BoxCounts used = UsedCounts(rules, counts);
        int rack = 0;
        int position = 1;
        int usedHeight = constants.controllerHeight;
        for (int i = 0; i < rules.typeCount; ++i) {
            const BuildStep& step = rules.order[i];
            // placing records the type being stacked, so an exception trace names it.
            placing = static_cast<int>(step.type);
            for (int n = CountOf(used, step.type); n > 0; --n, ++position)
                if (EnableRackPoint(model, constants, rules, rack, position, usedHeight, step.boxKind) != 0)
                    return rc::kRackOver;
        }
        return rc::kOk;
    } catch (...) {
        TraceException(constants, "Check_Enable_Set_Rack", " type=" + std::to_string(placing));
        throw;
    }
}

// The controller record is pushed before ControllerFits is checked. When this returns kRackOver,
// the controller and any boxes already placed remain in m_ConstData.
int Build(CConstCtrl_Base& model, const ModelConstants& constants, const BuildRules& rules,
          const CIniSetting& names, const std::string& controllerName, const count_rules::BoxCounts& counts,
          const CellStep& step) {
    int placing = 0;
    try {
        const count_rules::BoxCounts used = UsedCounts(rules, counts);
        // Taken before anything is removed, so the array keeps its serial number.
        const std::string serialNo = model.Get_BaseUnit_SerialNo();
        model.Delete_Logical_Data();
        model.Delete_Physical_Data();
        UnitRecord controller;
        controller.UnitData = controllerName;
        controller.SerialNo = serialNo;
        controller.L_PathNo = constants.controllerPath;
        controller.L_Height = constants.controllerRow;
        controller.P_RackNo = 0;
        controller.P_Height = 0;
        model.m_ConstData.push_back(controller);
        if (!ControllerFits(model, constants)) return rc::kRackOver;

        int rack = 0;
        int position = 1;
        int usedHeight = constants.controllerHeight;
        // Logical cells start at firstBoxCell and advance by one step call after each record, so
        // the box order follows the class's fill order.
        int path = rules.firstBoxCell.Path;
        int row = rules.firstBoxCell.Row;
        for (int i = 0; i < rules.typeCount; ++i) {
            const BuildStep& type = rules.order[i];
            placing = static_cast<int>(type.type);
            // position advances once per count, so both QLI halves share one rack position.
            for (int n = CountOf(used, type.type); n > 0; --n, ++position) {
                if (model.Get_Enable_RackPoint(rack, position, usedHeight, type.boxKind) != 0)
                    return rc::kRackOver;
                UnitRecord box;
                box.UnitData = TypeName(names, type.type);
                box.L_PathNo = path;
                box.L_Height = row;
                box.P_RackNo = rack;
                box.P_Height = position;
                if (type.type == UnitKind::Qli) box.QLI_ID = kQliHalfA;
                model.m_ConstData.push_back(box);
                step(path, row);
                // Non-QLI boxes take one logical cell; QLI boxes fall through to push a second
                // record.
                if (type.type != UnitKind::Qli) continue;
                // The "B" half takes the next cell and shares the position of the "A" half.
                box.QLI_ID = kQliHalfB;
                box.L_PathNo = path;
                box.L_Height = row;
                model.m_ConstData.push_back(box);
                step(path, row);
            }
        }
        return rc::kOk;
    } catch (...) {
        TraceException(constants, "Create_LP_Data_Base_Normal", " type=" + std::to_string(placing));
        throw;
    }
}

int CreateLayout(CConstCtrl_Base& model, const ModelConstants& constants, const std::function<int()>& build,
                 const std::function<void()>& number) {
    // step marks the phase for the trace: 1 while building, 2 during Check_Logical_Data, and 3 for
    // numbering or cleanup.
    int step = 1;
    try {
        int code = build();
        step = 2;
        // A failing build code skips the logical check and is returned as is.
        if (code == rc::kOk) code = model.Check_Logical_Data();
        step = 3;
        if (code == rc::kOk) {
            number();
            return rc::kOk;
        }
        // Nothing of a failed build stays, the controller box included.
        model.Delete_Logical_Data();
        model.Delete_Physical_Data();
        return code;
    } catch (...) {
        TraceException(constants, "Create_LP_Data_Base", " step=" + std::to_string(step));
        throw;
    }
}

// Each box adds its kind's weight to the path of its current cell, starting at firstCell. The
// controller's weight is added only when it stands inside the grid on an existing path. A cell
// outside 0..paths-1 is stepped past without being weighed.
int CheckEnableSetPath(const CConstCtrl_Base& model, const ModelConstants& constants, const BuildRules& rules,
                       const count_rules::BoxCounts& counts, const LogicalPos& firstCell,
                       const CellStep& step, const PathMax& pathMax) {
    int placing = 0;
    try {
        const count_rules::BoxCounts used = UsedCounts(rules, counts);
        const PerKind& weights = constants.pathBox.weights;
        const int paths = model.Get_Path_Num();
        std::vector<int> weight(paths, 0);
        std::vector<int> ql72(paths, 0);
        if (constants.ControllerInGrid() && constants.controllerPath < paths)
            weight[constants.controllerPath] += weights.controller;
        int path = firstCell.Path;
        int row = firstCell.Row;
        for (int i = 0; i < rules.typeCount; ++i) {
            const UnitKind type = rules.order[i].type;
            placing = static_cast<int>(type);
            for (int n = CountOf(used, type); n > 0; --n) {
                if (path >= 0 && path < paths) {
                    weight[path] += weights.Of(type);
                    if (type == UnitKind::Ql72) ++ql72[path];
                }
                step(path, row);
            }
        }
        for (path = 0; path < paths; ++path) {
            // Each path's limit comes from pathMax of its own QL72 count, so paths holding
            // different numbers of QL72 boxes can have different maximums.
            const int limit = pathMax(ql72[path]);
            if (weight[path] <= limit) continue;
            TraceLog(std::string(constants.className) + "::Check_Enable_Set_Path, FUNC_NG, return:" +
                     std::to_string(rc::kPathBoxesOver) + ", path_unit_num[" + std::to_string(path) +
                     "]:" + std::to_string(weight[path]) + ", path_unit:" + std::to_string(limit));
            return rc::kPathBoxesOver;
        }
        return rc::kOk;
    } catch (...) {
        TraceException(constants, "Check_Enable_Set_Path", " type=" + std::to_string(placing));
        throw;
    }
}

// step is the 1-based index of the running check, which appears in the trace. An empty span
// returns kOk.
int CheckSteps(const ModelConstants& constants, std::span<const CheckStep> steps) {
    int step = 0;
    try {
        for (const CheckStep& check : steps) {
            ++step;
            if (const int code = check(); code != rc::kOk) return code;
        }
        return rc::kOk;
    } catch (...) {
        TraceException(constants, "Check_LP_Data_Base", " step=" + std::to_string(step));
        throw;
    }
}

}  // namespace layout_build
