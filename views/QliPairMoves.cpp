// The logical moves of QLI boxes, whose "A" half stands in one cell and its "B" half in the next
// cell in fill order: a pair is moved or exchanged as a whole, never split.
#include <optional>

#include "model/CConstCtrl_Base.h"
#include "platform/core/TraceLog.h"
#include "settings/CIniSetting.h"
#include "views/MoveMessages.h"
#include "views/MoveRules.h"

namespace {

using namespace move_message;

constexpr MoveOutcome kMoved{0, 0, false, false};
constexpr MoveOutcome kUnchanged{0, 0, false, false};
constexpr MoveOutcome kOwnOtherHalf{1, 0, false, false};

bool SameCell(const UnitRecord& a, const UnitRecord& b) {
    return a.L_PathNo == b.L_PathNo && a.L_Height == b.L_Height;
}

}  // namespace

MoveOutcome MoveRules::QliDispatch(const UnitRecord& source, const UnitRecord& target) {
    const bool sourceQli = IsQli(source), targetQli = IsQli(target);
    if (sourceQli && targetQli) return DragDrop_QLI(source, target);
    if (sourceQli) return Drag_QLI(source, target);
    if (targetQli) return {1, kNotBetweenQli, true, false};
    SetDataDaD(source, target, 0);
    return kMoved;
}

std::optional<UnitRecord> MoveRules::Next(const UnitRecord& at) const {
    int path = at.L_PathNo, height = at.L_Height;
    m_Model.NextCell(path, height);
    if (height > kTopRow) return std::nullopt;
    return ReadLogical(path, height);
}

std::optional<UnitRecord> MoveRules::Prev(const UnitRecord& at) const {
    int path = at.L_PathNo, height = at.L_Height;
    if (!m_Model.PrevCell(path, height)) return std::nullopt;
    return ReadLogical(path, height);
}

MoveOutcome MoveRules::DragDrop_QLI(const UnitRecord& source, const UnitRecord& target) {
    TraceLog("CEditForDaD::DragDrop_QLI, FUNC_IN");
    const bool sourceA = IsFirstHalf(source), targetA = IsFirstHalf(target);
    if (sourceA == targetA) return SetLogicalDataQLIDaD(source, target, sourceA ? 0 : 1);
    // Halves of two kinds: the exchange goes through the target pair's half of the source's kind.
    const std::optional<UnitRecord> other = sourceA ? Prev(target) : Next(target);
    if (other && SameCell(*other, source)) return kOwnOtherHalf;
    const bool partner =
        other && IsQli(*other) && (sourceA ? IsFirstHalf(*other) : other->QLI_ID == kQliHalfB);
    // A target half without its partner takes no part in an exchange.
    if (!partner) return kUnchanged;
    return SetLogicalDataQLIDaD(source, *other, sourceA ? 0 : 1);
}

MoveOutcome MoveRules::Drag_QLI(const UnitRecord& source, const UnitRecord& target) {
    TraceLog("CEditForDaD::Drag_QLI, FUNC_IN");
    // A QLI box is only exchanged with a QLI box or moved to free cells.
    if (!target.UnitData.empty()) return {1, kNotBetweenQli, true, false};
    if (IsFirstHalf(source)) {
        const std::optional<UnitRecord> after = Next(target);
        if (!after) return Refused(kCannotSetHere);
        if (!after->UnitData.empty()) return Refused(kRightSideTaken);
        return SetLogicalDataQLIDaD(source, target, 0);
    }
    const std::optional<UnitRecord> before = Prev(target);
    if (!before || IsControllerSpot(before->L_PathNo, before->L_Height)) return Refused(kCannotSetHereB);
    if (!before->UnitData.empty()) return Refused(kLeftSideTaken);
    return SetLogicalDataQLIDaD(source, target, 1);
}

std::optional<UnitRecord> MoveRules::PartnerCell(const UnitRecord& half, int halves) const {
    return halves == 0 ? Next(half) : Prev(half);
}

bool MoveRules::HasPartner(const UnitRecord& half, int halves) const {
    if (!IsQli(half)) return false;
    const std::optional<UnitRecord> cell = PartnerCell(half, halves);
    if (!cell || !IsQli(*cell)) return false;
    return halves == 0 ? cell->QLI_ID == kQliHalfB : IsFirstHalf(*cell);
}

bool MoveRules::IsHalfOfAPair(const UnitRecord& cell) const {
    return IsQli(cell) && HasPartner(cell, IsFirstHalf(cell) ? 0 : 1);
}

// A cell whose content (a box or nothing) can trade places with a pair's other half, so that the
// pair stands whole beside a lone half's new cell: inside the grid, not the controller's cell, and
// no half of a pair other than the two being exchanged.
bool MoveRules::CanGiveWayToPartner(const std::optional<UnitRecord>& cell, const UnitRecord& first,
                                    const UnitRecord& second) const {
    if (!cell || IsControllerSpot(cell->L_PathNo, cell->L_Height)) return false;
    return SameCell(*cell, first) || SameCell(*cell, second) || !IsHalfOfAPair(*cell);
}

MoveOutcome MoveRules::SetLogicalDataQLIDaD(const UnitRecord& first, const UnitRecord& second, int halves) {
    TraceLog("CEditForDaD::SetLogicalDataQLIDaD, FUNC_IN");
    // Both partner cells are worked out before anything changes.
    const bool firstPaired = HasPartner(first, halves), secondPaired = HasPartner(second, halves);
    if ((firstPaired && !secondPaired && !CanGiveWayToPartner(PartnerCell(second, halves), first, second)) ||
        (secondPaired && !firstPaired && !CanGiveWayToPartner(PartnerCell(first, halves), first, second)))
        return {1, kSystemError, false, false};
    SetDataDaD(first, second, 0);
    if (firstPaired || secondPaired) {
        // Read after the exchange, at the cells the partners stand in and move to.
        const UnitRecord partner1 = *PartnerCell(first, halves);
        const UnitRecord partner2 = *PartnerCell(second, halves);
        SetDataDaD(partner1, partner2, 0);
    }
    return kMoved;
}
