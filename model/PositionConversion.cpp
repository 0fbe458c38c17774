#include "model/PositionConversion.h"

#include "platform/core/TraceLog.h"
#include "model/ModelConsistencyError.h"
#include "model/ResultCodes.h"

namespace conversion {
namespace {

// Height units of every unit the class gives no size of its own.
constexpr int kOrdinarySize = 2;
// First number of the second counter of the split numberings.
constexpr int kSecondCounterStart = 24;

void TraceException(const ModelConstants& constants, const char* operation, const std::string& detail) {
    TraceLog(std::string(constants.className) + "::" + operation + "  exception. " + detail);
}

void SetLogical(UnitRecord& unit, int path, int row) {
    unit.L_PathNo = path;
    unit.L_Height = row;
}

void SetPhysical(UnitRecord& unit, int rack, int position) {
    unit.P_RackNo = rack;
    unit.P_Height = position;
}

bool IsFirstHalf(const UnitRecord& unit) {
    return unit.QLI_ID == kQliHalfA || unit.QLI_ID == kQliLoneA;
}

int StackingSize(const CConstCtrl_Base& model, const ModelConstants& constants,
                 const ConversionTraits& traits, const std::string& controllerName, const UnitRecord& unit) {
    if (unit.UnitData == controllerName) return constants.controllerHeight;
    if (model.IsQliUnit(unit)) return traits.qliSize;
    if (model.IsQloUnit(unit)) return traits.qloSize;
    if (unit.UnitData == model.m_Base_IniSetting.m_DRIVE_BOX6) return traits.ql72Size;
    return kOrdinarySize;
}

// The racks being filled: the current rack, the next position in it and the height units used.
// The fill only moves on to later racks, never back.
class RackFill {
  public:
    RackFill(const CConstCtrl_Base& model, int usedAtStart)
        : m_Model(model), m_Used(usedAtStart), m_Size(model.GetRackUnitSize(0)) {}

    int Rack() const { return m_Rack; }
    int Position() const { return m_Position; }
    void SetPosition(int position) { m_Position = position; }

    // Finds room for a unit of size height units: in the current rack when it fits there below
    // the top position, else at the bottom of the next rack that is big enough. False when no
    // later rack is; the fill then stays where it was.
    bool Fit(int size) {
        if (m_Used + size <= m_Size && m_Position <= kTopPosition) {
            m_Used += size;
            return true;
        }
        for (int rack = m_Rack + 1; rack < m_Model.GetRackNum(); ++rack) {
            const int rackSize = m_Model.GetRackUnitSize(rack);
            if (rackSize < size) continue;
            m_Rack = rack;
            m_Position = 0;
            m_Used = size;
            m_Size = rackSize;
            return true;
        }
        return false;
    }

  private:
    const CConstCtrl_Base& m_Model;
    int m_Rack = 0;
    int m_Position = 0;
    int m_Used;
    int m_Size;
};

// The other half of the QLI unit at index at its physical position: the "A" half for a "B" half,
// else the half that is neither "A" nor "a"; -1 for a lone "a" half or a unit without half mark.
int PhysicalPartnerOf(const CConstCtrl_Base& model, int index) {
    const UnitRecord& unit = model.m_ConstData[index];
    if (unit.QLI_ID.empty() || unit.QLI_ID == kQliLoneA) return -1;
    const int mode = unit.QLI_ID == kQliHalfB ? 1 : 0;
    const int partner = model.Search_Physical_Data_QLI(unit.P_RackNo, unit.P_Height, mode);
    if (partner < 0 || partner == index)
        throw ModelConsistencyError("QLI half without partner at rack " + std::to_string(unit.P_RackNo) +
                                    ", position " + std::to_string(unit.P_Height));
    return partner;
}

// The fill point of the dealing: the next logical cell to give out.
struct FillPoint {
    int path = 0;
    int row = 0;
    int paths = 1;

    void Step() {
        if (++path >= paths) {
            path = 0;
            ++row;
        }
    }
};

int DealPaths(const CConstCtrl_Base& model, const ConversionTraits& traits) {
    const int paths = model.Get_ONOFF_TRZ() == 1 ? traits.dealPathsTrz : traits.dealPaths;
    return paths > 0 ? paths : model.Get_Path_Num();
}

// Puts the controller of rack 0 back into its logical spot, without serial number or id; when
// rack 0 holds none, a new controller record at the bottom of rack 0 heads the unit list.
void ControllerOnly(CConstCtrl_Base& model, const std::string& controllerName) {
    UnitRecord controller;
    controller.UnitData = controllerName;
    SetLogical(controller, kControllerSpot, kControllerSpot);
    const int found = model.Search_BaseUnit_By_Physical_Data(controllerName);
    if (found >= 0) {
        SetPhysical(controller, model.m_ConstData[found].P_RackNo, model.m_ConstData[found].P_Height);
        model.m_ConstData[found] = controller;
        return;
    }
    SetPhysical(controller, 0, 0);
    model.m_ConstData.insert(model.m_ConstData.begin(), controller);
}

}  // namespace

void CreatePhysicalData(CConstCtrl_Base& model, const ModelConstants& constants,
                        const ConversionTraits& traits, const std::string& controllerName) {
    int spotCode = 0;
    try {
        const bool outsideGrid = !constants.ControllerInGrid();
        RackFill fill(model, outsideGrid ? constants.controllerHeight : 0);
        if (outsideGrid && model.GetRackNum() > 0) {
            spotCode = 1;
            if (const int i = model.Search_Logical_Data(kControllerSpot, kControllerSpot); i >= 0) {
                SetPhysical(model.m_ConstData[i], 0, 0);
                fill.SetPosition(1);
            }
        }
        // The rack and position of the QLI box whose first half was placed by the unit just
        // before; its "B" half, met in the next cell, joins it there and the fill goes on above.
        // A "B" half met after any other unit has lost its first half and is stacked as a box.
        bool pairOpen = false;
        int pairRack = 0;
        int pairPosition = 0;
        bool racksFull = false;
        for (int row = 0; row <= kTopRow; ++row) {
            for (int path = 0; path < model.Get_Path_Num(); ++path) {
                spotCode = 2;
                const int i = model.Search_Logical_Data(path, row);
                if (i < 0) {
                    const bool passOver =
                        traits.emptyCell == EmptyCell::PassedOver ||
                        (traits.emptyCell == EmptyCell::PassedOverAtOrigin && path == 0 && row == 0);
                    if (passOver) continue;
                    return;
                }
                UnitRecord& unit = model.m_ConstData[i];
                const bool qli = traits.qliPairs && model.IsQliUnit(unit);
                spotCode = 3;
                if (qli && !IsFirstHalf(unit) && pairOpen) {
                    pairOpen = false;
                    SetPhysical(unit, pairRack, pairPosition);
                    continue;
                }
                spotCode = 4;
                racksFull =
                    racksFull || !fill.Fit(StackingSize(model, constants, traits, controllerName, unit));
                if (racksFull) {
                    pairOpen = false;
                    SetPhysical(unit, kNotPlaced, kNotPlaced);
                    continue;
                }
                spotCode = 5;
                pairOpen = qli && IsFirstHalf(unit);
                pairRack = fill.Rack();
                pairPosition = fill.Position();
                SetPhysical(unit, fill.Rack(), fill.Position());
                fill.SetPosition(fill.Position() + 1);
            }
        }
    } catch (...) {
        TraceException(constants, "Create_Physical_Data", "SpotCode=" + std::to_string(spotCode));
        throw;
    }
}

void CreatePhysicalUnitIds(CConstCtrl_Base& model, const ModelConstants& constants,
                           const ConversionTraits& traits, const std::string& controllerName) {
    if (traits.physicalIds == PhysicalIds::Base) {
        model.CConstCtrl_Base::Create_UnitID_for_Physical();
        return;
    }
    int spotCode = 0;
    try {
        int counters[2] = {0, kSecondCounterStart};
        for (int rack = 0; rack < model.GetRackNum(); ++rack) {
            for (int position = 0; position <= kTopPosition; ++position) {
                spotCode = 1;
                const int i = model.Search_Physical_Data(rack, position);
                if (i < 0) continue;
                UnitRecord& unit = model.m_ConstData[i];
                if (unit.UnitData == controllerName) {
                    unit.UnitID.clear();
                    continue;
                }
                const bool second = traits.secondCounterPath > 0 && unit.L_PathNo >= traits.secondCounterPath;
                int& n = counters[second ? 1 : 0];
                spotCode = 2;
                // The visited unit is numbered before its partner is searched, so a half whose
                // partner is missing keeps its new id when the numbering fails.
                const bool pairs = traits.physicalIds != PhysicalIds::Plain && model.IsQliUnit(unit);
                const bool twoIds = traits.physicalIds == PhysicalIds::PairTwoIds;
                const int offset = pairs && twoIds && unit.QLI_ID == kQliHalfB ? 1 : 0;
                unit.UnitID = CConstCtrl_Base::UnitIdText(n + offset);
                const int partner = pairs ? PhysicalPartnerOf(model, i) : -1;
                if (partner < 0) {
                    ++n;
                    continue;
                }
                spotCode = 3;
                if (!twoIds) {
                    model.m_ConstData[partner].UnitID = unit.UnitID;
                    ++n;
                    continue;
                }
                model.m_ConstData[partner].UnitID = CConstCtrl_Base::UnitIdText(n + 1 - offset);
                n += 2;
            }
        }
        spotCode = 4;
        if (traits.overLimitMarks) model.Create_PhysiMark_for_OverLimit();
    } catch (...) {
        TraceException(constants, "Create_UnitID_for_Physical", "SpotCode=" + std::to_string(spotCode));
        throw;
    }
}

int CreateLogicalData(CConstCtrl_Base& model, const ModelConstants& constants, const ConversionTraits& traits,
                      const std::string& controllerName) {
    int spotCode = 0;
    int rack = -1;
    int height = -1;
    try {
        if (traits.controllerDeal == ControllerDeal::OutsideGrid && model.m_CTL_Only == 1) {
            spotCode = 1;
            ControllerOnly(model, controllerName);
            return rc::kOk;
        }
        FillPoint fill{.paths = DealPaths(model, traits)};
        for (rack = 0; rack < model.GetRackNum(); ++rack) {
            for (height = 0; height <= kTopPosition; ++height) {
                spotCode = 2;
                const int i = model.Search_Physical_Data(rack, height);
                if (i < 0) continue;
                UnitRecord unit = model.m_ConstData[i];
                spotCode = 3;
                if (unit.UnitData == controllerName && traits.controllerDeal != ControllerDeal::Ordinary) {
                    // Outside the grid the fill point stays: the controller takes no cell.
                    if (traits.controllerDeal == ControllerDeal::OutsideGrid) {
                        SetLogical(unit, kControllerSpot, kControllerSpot);
                    } else {
                        fill.Step();
                        SetLogical(unit, fill.path, fill.row);
                        fill.Step();
                    }
                    model.m_ConstData[i] = unit;
                    continue;
                }
                SetLogical(unit, fill.path, fill.row);
                if (traits.qliPairs && model.IsQliUnit(unit)) {
                    spotCode = 4;
                    const UnitRecord old = model.m_ConstData[i];
                    if (model.Create_Logical_Data_QLI(i, fill.path, fill.row, unit, old) != rc::kOk)
                        return rc::kSystemError;
                    continue;
                }
                spotCode = 5;
                model.m_ConstData[i] = unit;
                fill.Step();
            }
        }
        spotCode = 6;
        if (!traits.checkPathDrives) return rc::kOk;
        const int code = model.Check_Drive_Num_1Path();
        if (code != rc::kOk) model.Delete_Logical_Data();
        return code;
    } catch (...) {
        const std::string where = constants.pathNum == 1
                                      ? "rackno=" + std::to_string(rack) + " height=" + std::to_string(height)
                                      : "SpotCode=" + std::to_string(spotCode) +
                                            " i=" + std::to_string(rack) + " j=" + std::to_string(height);
        TraceException(constants, "Create_Logical_Data", where);
        throw;
    }
}

void CreateLogicalUnitIdsSplit(CConstCtrl_Base& model, const ModelConstants& constants,
                               const ConversionTraits& traits) {
    int spotCode = 0;
    int path = -1;
    int row = -1;
    try {
        auto number = [&](int firstPath, int endPath, int n) {
            for (row = 0; row <= kTopRow; ++row)
                for (path = firstPath; path < endPath; ++path)
                    if (const int i = model.Search_Logical_Data(path, row); i >= 0)
                        model.m_ConstData[i].UnitID = CConstCtrl_Base::UnitIdText(n++);
        };
        spotCode = 1;
        number(0, traits.secondCounterPath, 0);
        if (model.Get_ONOFF_TRZ() != 1) return;
        spotCode = 2;
        number(traits.secondCounterPath, model.Get_Path_Num(), kSecondCounterStart);
    } catch (...) {
        TraceException(constants, "Create_UnitID_for_Logical_PQ",
                       "SpotCode=" + std::to_string(spotCode) + " path=" + std::to_string(path) +
                           " height=" + std::to_string(row));
        throw;
    }
}

bool UsesLogicalNumberingPQ(int modelCode) {
    return modelCode == 4 || (modelCode >= 7 && modelCode <= 13);
}

void CreateLogicalUnitIds(CConstCtrl_Base& model, int modelCode) {
    if (UsesLogicalNumberingPQ(modelCode))
        model.Create_UnitID_for_Logical_PQ();
    else
        model.Create_UnitID_for_Logical();
}

}  // namespace conversion
