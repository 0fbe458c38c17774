/*
 * Runs drive slot checks from a table. RowOf maps a model code and the HDD radio to a load plan
 * and a reset plan. Run executes a plan's checks in order, stops at the first non-zero result, and
 * then clears the over-limit marks when the plan says so.
 */
#include "editor/DriveChecks.h"

#include <array>

#include "model/CConstCtrl_Base.h"

namespace {

using Check = int (*)(CConstCtrl_Base&);

int PathSlots(CConstCtrl_Base& m) {
    return m.Check_Drive_Num_Path_slot();
}
int OnePath(CConstCtrl_Base& m) {
    return m.Check_Drive_Num_1Path();
}
int OnePathOffHdd(CConstCtrl_Base& m) {
    return m.Check_Drive_Num_1Path_OFFHDD();
}
int ArraySlots(CConstCtrl_Base& m) {
    return m.Check_Drive_Num_Array_slot();
}
int OffHdd(CConstCtrl_Base& m) {
    return m.Check_Drive_Num_OFFHDD(0, 0, 0);
}

// The checks of one case in their order (unused entries null), and whether the over-limit marks
// are cleared after.
struct Plan {
    // Entries are value-initialized to null, so a plan lists its checks first and the first null
    // entry stops the loop.
    std::array<Check, 3> checks{};
    bool clear = false;
};

const Plan kNone{};
const Plan kArray{{ArraySlots}};
const Plan kArrayClear{{ArraySlots}, true};
const Plan kPathArray{{PathSlots, ArraySlots}};
const Plan kPathArrayClear{{PathSlots, ArraySlots}, true};
// This plan is used by codes 2 and 3 when the radio is not 1.
const Plan kOffHddClear{{OnePath, OnePathOffHdd, OffHdd}, true};

struct Row {
    const Plan& load;
    const Plan& reset;
};

Row RowOf(int modelCode, int radioHdd) {
    switch (modelCode) {
        case 0:
        case 1:
            return {kArray, kArrayClear};
        case 2:
        case 3:
            // Only radio value 1 picks the path and array plan. Any other value, including 0,
            // takes the one-path OFFHDD plan.
            return radioHdd == 1 ? Row{kPathArrayClear, kPathArrayClear} : Row{kOffHddClear, kOffHddClear};
        case 5:
            return {kPathArray, kPathArrayClear};
        case 6:
            // Code 6 runs nothing after a load, but runs the path and array checks after a reset.
            return {kNone, kPathArrayClear};
        default:
            return {kNone, kNone};
    }
}

int Run(CConstCtrl_Base& model, const Plan& plan) {
    int result = 0;
    for (Check check : plan.checks) {
        // A null entry ends the plan, and an empty plan returns 0.
        if (check == nullptr) break;
        result = check(model);
        if (result != 0) break;
    }
    // The marks are cleared whether or not a check failed.
    if (plan.clear) model.Clear_Over_Limit_Mark();
    return result;
}

}  // namespace

int DriveChecksAfterLoad(CConstCtrl_Base& model, int modelCode, int radioHdd) {
    return Run(model, RowOf(modelCode, radioHdd).load);
}

int DriveChecksAfterReset(CConstCtrl_Base& model, int modelCode, int radioHdd) {
    return Run(model, RowOf(modelCode, radioHdd).reset);
}
