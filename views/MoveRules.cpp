#include "views/MoveRules.h"

#include <vector>

#include "model/CConstCtrl_Base.h"
#include "platform/core/TraceLog.h"
#include "settings/CIniSetting.h"
#include "views/MoveMessages.h"

namespace {

using namespace move_message;

// The model whose QLI halves keep their own unit ids in the physical diagram.
constexpr int kOwnHalfIdsModel = 4;

constexpr MoveOutcome kRefusedQuietly{1, 0, false, false};

void ClearTexts(UnitRecord& record) {
    record.UnitData.clear();
    record.UnitID.clear();
    record.SerialNo.clear();
    record.QLI_ID.clear();
}

// The four texts of from at the position of at in one diagram, placed nowhere in the other.
UnitRecord TextsAt(const UnitRecord& from, const UnitRecord& at, int diagram) {
    UnitRecord r = from;
    r.L_PathNo = diagram == 0 ? at.L_PathNo : kNotPlaced;
    r.L_Height = diagram == 0 ? at.L_Height : kNotPlaced;
    r.P_RackNo = diagram == 1 ? at.P_RackNo : kNotPlaced;
    r.P_Height = diagram == 1 ? at.P_Height : kNotPlaced;
    return r;
}

void TraceRecord(const char* step, const UnitRecord& r) {
    TraceLog(std::string("CEditForDaD::SetDataDaD, ") + step + ", Logipath:" + std::to_string(r.L_PathNo) +
             ", Logiheight:" + std::to_string(r.L_Height) + ", Physirack:" + std::to_string(r.P_RackNo) +
             ", Physiheight:" + std::to_string(r.P_Height) + ", Unit:" + r.UnitData +
             ", Serial:" + r.SerialNo + ", DriveID:" + r.UnitID + ", QLI-ID," + r.QLI_ID);
}

}  // namespace

bool IsFirstHalf(const UnitRecord& record) {
    return record.QLI_ID == kQliHalfA || record.QLI_ID == kQliLoneA;
}

MoveRules::MoveRules(CConstCtrl_Base& model, int modelCode, const CIniSetting& names, CellGrid grid)
    : m_Model(model), m_ModelCode(modelCode), m_Row(MoveModelOf(modelCode)), m_Names(names), m_Grid(grid) {}

MoveOutcome MoveRules::DragAndDrop(int sourceId, int targetId) {
    const bool physical = IsPhysicalCellId(sourceId);
    // A drop that names no cell of the source's diagram and view moves nothing.
    if (!m_Row || sourceId == targetId || physical != IsPhysicalCellId(targetId) ||
        physical == m_Grid.IsLogical() || !m_Grid.PositionOf(sourceId) || !m_Grid.PositionOf(targetId))
        return kRefusedQuietly;
    const std::string name = m_Row->family->name;
    TraceLog("CEditForDaD::" + name + ", FUNC_IN");
    const std::vector<UnitRecord> before = m_Model.m_ConstData;
    try {
        const UnitRecord source = ReadRecord(sourceId);
        const UnitRecord target = ReadRecord(targetId);
        const MoveOutcome outcome = physical ? Physical(source, target) : Logical(source, target);
        TraceLog("CEditForDaD::" + name + ", FUNC_OUT, " + std::to_string(outcome.result));
        return outcome;
    } catch (...) {
        // An exchange stopped half way would leave one box twice and the other lost.
        m_Model.m_ConstData = before;
        TraceLog("CEditForDaD::" + name + ", SYSTEM_ERR");
        return Refused(kSystemError);
    }
}

UnitRecord MoveRules::ReadRecord(int cellId) const {
    const CellPos pos = m_Grid.PositionOf(cellId).value();
    if (!IsPhysicalCellId(cellId)) return ReadLogical(pos.column, pos.height);
    UnitRecord r;
    r.P_RackNo = pos.column;
    r.P_Height = pos.height;
    if (m_Model.Get_Physical_Data(&r) == 0) {
        ClearTexts(r);
        return r;
    }
    if (m_Row->family->readsQliThroughA && IsQli(r) && r.QLI_ID == kQliHalfB)
        m_Model.Get_Physical_Data_QLI(&r);
    return r;
}

UnitRecord MoveRules::ReadLogical(int path, int height) const {
    UnitRecord r;
    r.L_PathNo = path;
    r.L_Height = height;
    if (m_Model.Get_Logical_Data(&r) == 0) ClearTexts(r);
    return r;
}

bool MoveRules::IsController(const UnitRecord& record) const {
    if (record.UnitData.empty()) return false;
    for (std::string CIniSetting::*name : m_Row->controllerNames)
        if (name && record.UnitData == m_Names.*name) return true;
    return false;
}

bool MoveRules::IsQli(const UnitRecord& record) const {
    return !record.UnitData.empty() && record.UnitData == m_Names.m_DRIVE_BOX3;
}

bool MoveRules::IsControllerSpot(int path, int height) const {
    return m_Row->family->controllerSpotPath >= 0 && path == m_Row->family->controllerSpotPath && height == 0;
}

// The controller box moves only inside rack 0.
MoveOutcome MoveRules::Physical(const UnitRecord& source, const UnitRecord& target) {
    if ((IsController(source) && target.P_RackNo != 0) || (IsController(target) && source.P_RackNo != 0))
        return Refused(kCannotSetHere);
    SetDataDaD(source, target, 1);
    return {0, 0, false, true};
}

MoveOutcome MoveRules::Logical(const UnitRecord& source, const UnitRecord& target) {
    if (auto refusal = ControllerSpot(source, target)) return *refusal;
    if (m_Row->family->qliPairs) {
        MoveOutcome outcome = QliDispatch(source, target);
        outcome.rewrite = true;
        return outcome;
    }
    SetDataDaD(source, target, 0);
    return {0, 0, false, true};
}

// The controller's logical cell: the controller stays there, and anything else there is only
// exchanged with an empty cell.
std::optional<MoveOutcome> MoveRules::ControllerSpot(const UnitRecord& source,
                                                     const UnitRecord& target) const {
    if (IsControllerSpot(source.L_PathNo, source.L_Height)) {
        if (IsController(source)) return Refused(kControllerMoved);
        if (!target.UnitData.empty()) return Refused(kCannotSetHere);
    } else if (IsControllerSpot(target.L_PathNo, target.L_Height)) {
        if (IsController(target)) return Refused(kControllerMoved);
        if (!source.UnitData.empty()) return Refused(kCannotSetHere);
    }
    return std::nullopt;
}

void MoveRules::SetDataDaD(const UnitRecord& source, const UnitRecord& target, int diagram) {
    const UnitRecord r1 = TextsAt(target, source, diagram);
    const UnitRecord r2 = TextsAt(source, target, diagram);
    if (diagram == 0) {
        m_Model.Set_Logical_Data_DaD(r1);
        m_Model.Set_Logical_Data_DaD(r2);
    } else {
        // Both partners are read before the first placement replaces the source's box.
        const std::string partner1 = PartnerUnitId(target);
        const std::string partner2 = PartnerUnitId(source);
        PlacePhysical(r1, partner1);
        PlacePhysical(r2, partner2);
    }
    TraceRecord("FUNC_DRAG", r1);
    TraceRecord("FUNC_DROP", r2);
}

// The unit id of the other half of the QLI box of record, for the model whose halves keep their
// own ids; empty otherwise or when there is none.
std::string MoveRules::PartnerUnitId(const UnitRecord& box) const {
    if (m_ModelCode != kOwnHalfIdsModel || !IsQli(box)) return {};
    UnitRecord partner = box;
    return m_Model.Get_Physical_Data_QLI(&partner) == 1 ? partner.UnitID : std::string();
}

void MoveRules::PlacePhysical(const UnitRecord& record, const std::string& partnerIdB) {
    if (!IsQli(record))
        m_Model.Set_Physical_Data(record);
    else if (m_ModelCode == kOwnHalfIdsModel)
        m_Model.Set_Physical_Data_QLI_PQ(record, partnerIdB);
    else
        m_Model.Set_Physical_Data_QLI(record);
}
