// MoveRules.h: the move rules of a drop inside one diagram, run on the model without a window:
// the records of both positions are read again, the family's rules refuse the move with a
// message or exchange the two positions, and a QLI box moves as a whole pair. A move that fails
// half way puts the unit list back, so it never leaves a box twice or lost.
#pragma once

#include <optional>
#include <string>

#include "model/UnitRecord.h"
#include "views/CellIds.h"
#include "views/MoveFamilies.h"

class CConstCtrl_Base;
class CIniSetting;

// What the cell does after the rules ran.
struct MoveOutcome {
    int result = 0;            // 0 moved (or accepted without change), 1 refused
    int message = 0;           // Japanese id of the message to show with the stop icon; 0 none
    bool withQliName = false;  // the QLI box type's display name goes in for "%1"
    bool rewrite = false;      // the view of the diagram is rewritten from the model

    bool operator==(const MoveOutcome&) const = default;
};

class MoveRules {
  public:
    // names: the cell's settings copy (controller and QLI display names); grid: how the view
    // that hosts the cells turns an id into a position.
    MoveRules(CConstCtrl_Base& model, int modelCode, const CIniSetting& names, CellGrid grid);

    // The move of the box at cell sourceId onto cell targetId of the same diagram.
    MoveOutcome DragAndDrop(int sourceId, int targetId);

    // Exchanges the units of the two records' positions in the model; diagram 0 logical,
    // 1 physical. The other diagram's coordinates of both become -1, -1.
    void SetDataDaD(const UnitRecord& source, const UnitRecord& target, int diagram);

    // Logical QLI moves: both records QLI halves, or only the source one.
    MoveOutcome DragDrop_QLI(const UnitRecord& source, const UnitRecord& target);
    MoveOutcome Drag_QLI(const UnitRecord& source, const UnitRecord& target);
    // Exchanges the pairs of two halves of one kind (halves 0: "A" halves, 1: "B" halves). A lone
    // half exchanged with a pair brings the pair whole into its cell and the one beside it, whose
    // box (or nothing) takes the place of the pair's other half; refused before any change when
    // that would split another pair or leave the grid or the controller's cell.
    MoveOutcome SetLogicalDataQLIDaD(const UnitRecord& first, const UnitRecord& second, int halves);

  private:
    MoveOutcome Physical(const UnitRecord& source, const UnitRecord& target);
    MoveOutcome Logical(const UnitRecord& source, const UnitRecord& target);
    std::optional<MoveOutcome> ControllerSpot(const UnitRecord& source, const UnitRecord& target) const;
    MoveOutcome QliDispatch(const UnitRecord& source, const UnitRecord& target);

    UnitRecord ReadRecord(int cellId) const;
    UnitRecord ReadLogical(int path, int height) const;
    void PlacePhysical(const UnitRecord& record, const std::string& partnerIdB);
    std::string PartnerUnitId(const UnitRecord& box) const;

    bool IsController(const UnitRecord& record) const;
    bool IsQli(const UnitRecord& record) const;
    bool IsControllerSpot(int path, int height) const;
    // The cell after or before a logical position in fill order; none beyond the grid.
    std::optional<UnitRecord> Next(const UnitRecord& at) const;
    std::optional<UnitRecord> Prev(const UnitRecord& at) const;
    std::optional<UnitRecord> PartnerCell(const UnitRecord& half, int halves) const;
    bool HasPartner(const UnitRecord& half, int halves) const;
    bool IsHalfOfAPair(const UnitRecord& cell) const;
    bool CanGiveWayToPartner(const std::optional<UnitRecord>& cell, const UnitRecord& first,
                             const UnitRecord& second) const;

    CConstCtrl_Base& m_Model;
    int m_ModelCode;
    const MoveModel* m_Row;
    const CIniSetting& m_Names;
    CellGrid m_Grid;
};

// Half marks the rules treat as the first half of a pair: "A" and the lone "a".
bool IsFirstHalf(const UnitRecord& record);
