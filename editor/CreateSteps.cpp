/*
 * Command steps over a model, with no window. GenerationFor picks the branch, the two Generate
 * functions check one diagram and derive the other, and the helpers restore the snapshot, zero the
 * counters, or map a model code to its mark family. Results are the model's own codes, with
 * rc::kOk for success.
 */
#include "editor/CreateSteps.h"

#include "model/CConstCtrl_Base.h"
#include "model/PositionConversion.h"
#include "model/ResultCodes.h"

namespace {

constexpr int kEditLogical = 1;
constexpr int kEditNone = 0;
constexpr int kOrnQx = 4;
constexpr int kOkt280 = 13;

}  // namespace

Generation GenerationFor(int editMode, int modelCode) {
    // Logical editing always derives from the logical diagram. Code 13 with nothing edited only
    // checks. Every other case derives from the physical diagram, including the no-edit mode of
    // other codes.
    if (editMode == kEditLogical) return Generation::FromLogical;
    if (modelCode == kOkt280 && editMode == kEditNone) return Generation::CheckOnly;
    return Generation::FromPhysical;
}

int GenerateFromLogical(CConstCtrl_Base& model, int modelCode) {
    // The check runs before numbering, so a refusal leaves the model unchanged.
    if (int result = model.Check_Logical_Data(); result != rc::kOk) return result;
    conversion::CreateLogicalUnitIds(model, modelCode);
    model.Create_Physical_Data();
    model.Create_UnitID_for_Physical();
    return rc::kOk;
}

int GenerateFromPhysical(CConstCtrl_Base& model, int modelCode, int editMode) {
    if (int result = model.Check_Physical_Data(); result != rc::kOk) return result;
    int result = model.Create_Logical_Data();
    // For code 4, the result of Create_Logical_Data stands. Other codes replace it with the check
    // of the derived data.
    if (modelCode != kOrnQx) result = model.Check_Logical_Data_Phy();
    if (result == rc::kOk) {
        model.Create_UnitID_for_Physical();
        conversion::CreateLogicalUnitIds(model, modelCode);
        return rc::kOk;
    }
    // The derived logical positions are deleted only for codes other than 4 and only when a
    // diagram is edited. With nothing edited they remain.
    if (modelCode != kOrnQx && editMode != kEditNone) model.Delete_Logical_Data();
    return result;
}

int CheckBothDiagrams(CConstCtrl_Base& model) {
    if (int result = model.Check_Logical_Data(); result != rc::kOk) return result;
    return model.Check_Physical_Data();
}

int RestoreSnapshot(CConstCtrl_Base& model) {
    // Units are reset only after the racks are restored. A rack failure returns kSystemError with
    // the units untouched.
    if (model.InitRackData() != rc::kOk) return rc::kSystemError;
    model.InitConstData();
    return rc::kOk;
}

void ZeroSlotCounters(CConstCtrl_Base& model) {
    model.m_Array_Slot_Usable = 0;
    model.m_Array_Slot_Over = 0;
    model.m_Array_Slot_Over_Path = {};
    model.m_Path_Slot = {};
}

MarkFamily MarkFamilyOf(int modelCode) {
    // For example, code 2 gives {1, true}: one over-limit mark, with blue. Code 4 falls to the
    // default {0, false}, so carries() is false.
    switch (modelCode) {
        case 0:
        case 1:
            return {1, false};
        case 2:
        case 3:
            return {1, true};
        case 5:
            return {5, true};
        case 6:
            return {5, false};
        default:
            return {};
    }
}
