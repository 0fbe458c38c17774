// Fuzz target: the model's operations on an arbitrary unit list of any model code: the rule
// chains, both conversions with their numbering, building from box counts, the drive checks,
// marks, backups and cable counts. Each runs on a fresh copy of the input's model. Whatever the
// list holds, nothing may crash, hang or break a sanitizer rule; the only exceptions allowed are
// the model's own (a QLI half without its partner, an index out of range).
#include <cstdint>
#include <functional>
#include <stdexcept>
#include <vector>

#include "model/ModelConsistencyError.h"
#include "tests/fuzz/ModelInput.h"

namespace {

using Op = std::function<void(CConstCtrl_Base&, const fuzz::ModelInput&)>;

void Cables(CConstCtrl_Base& m, const fuzz::ModelInput& in) {
    for (int path = -1; path <= 8; ++path) m.GetENC_CableNum(path);
    for (int route = -1; route <= 8; ++route) m.GetENC_CableNum_CTL(route);
    m.GetENC_BetweenRack(0);
    for (const UnitRecord& u : in.units) {
        m.GetENC_SelectDrive_Cable_Rack(u.P_RackNo, u.P_Height, 0);
        m.GetENC_SelectDrive_Cable_Path(u.P_RackNo, u.P_Height, 0);
        m.Get_SelDrive_CableRack_Sub(u.L_PathNo, u.L_Height, u.P_RackNo);
        m.Get_SelDrive_CablePath_Sub(u.L_PathNo, u.L_Height);
        m.Get_SelectDrive_Menu(u.L_PathNo, u.L_Height, 0, u.UnitData);
        m.Get_SelectDrive_Menu(u.P_RackNo, u.P_Height, 1, u.UnitData);
    }
}

const Op kOps[] = {
    // The Create command from the logical diagram.
    [](CConstCtrl_Base& m, const fuzz::ModelInput&) {
        if (m.Check_Logical_Data() != 0) return;
        m.Create_UnitID_for_Logical();
        m.Create_UnitID_for_Logical_PQ();
        m.Create_Physical_Data();
        m.Create_UnitID_for_Physical();
    },
    // The Create command from the physical diagram.
    [](CConstCtrl_Base& m, const fuzz::ModelInput&) {
        if (m.Check_Physical_Data() != 0) return;
        if (m.Create_Logical_Data() != 0) return;
        if (m.Check_Logical_Data_Phy() != 0) return;
        m.Create_UnitID_for_Physical();
        m.Create_UnitID_for_Logical();
    },
    // Each conversion and numbering alone, whatever the checks would say.
    [](CConstCtrl_Base& m, const fuzz::ModelInput&) {
        m.Create_Physical_Data();
        m.Create_UnitID_for_Physical();
    },
    [](CConstCtrl_Base& m, const fuzz::ModelInput&) {
        m.Create_Logical_Data();
        m.Create_UnitID_for_Logical_PQ();
    },
    [](CConstCtrl_Base& m, const fuzz::ModelInput&) { m.Create_UnitID_for_Logical(); },
    [](CConstCtrl_Base& m, const fuzz::ModelInput&) { m.Check_Logical_Data_Phy(); },
    [](CConstCtrl_Base& m, const fuzz::ModelInput&) {
        m.Check_Logical_Data_Path();
        m.Check_Exist_BaseUnit();
        m.Check_Logical_QLO_360HDD();
        m.Check_Physical_QLO_360HDD();
        m.Check_Logical_Data_QLI_a();
        m.Check_QLO_after_cnt();
    },
    [](CConstCtrl_Base& m, const fuzz::ModelInput& in) {
        m.Check_Drive_Num_Path_slot();
        m.Check_Drive_Num_1Path();
        m.Check_Drive_Num_1Path_OFFHDD();
        m.Check_Drive_Num_Array_slot();
        m.Check_Drive_Num_OFFHDD(in.counts[0], in.counts[1], in.counts[2]);
        m.Check_Drive_Num_For_Save();
        m.Create_UnitID_for_OverLimit();
        m.Create_PhysiMark_for_OverLimit();
        m.Create_UnitID_for_Blue();
        m.Create_PhysiMark_for_Blue();
        m.Clear_Over_Limit_Mark();
    },
    // The drive box count dialog's check, then the Base command's build.
    [](CConstCtrl_Base& m, const fuzz::ModelInput& in) {
        const auto& c = in.counts;
        if (m.Check_LP_Data_Base(c[0], c[1], c[2], c[3], c[4], c[5]) != 0) return;
        m.Create_LP_Data_Base(c[0], c[1], c[2], c[3], c[4], c[5]);
    },
    [](CConstCtrl_Base& m, const fuzz::ModelInput& in) {
        const auto& c = in.counts;
        m.Check_Enable_Set_Path(c[0], c[1], c[2], c[3], c[4], c[5]);
        for (int kind = 0; kind < 3; ++kind) {
            int rack = 0, position = 0, used = 0;
            m.Get_Enable_RackPoint(rack, position, used, kind);
        }
    },
    [](CConstCtrl_Base& m, const fuzz::ModelInput&) {
        std::vector<UnitRecord> backup;
        for (int mode = 0; mode < 3; ++mode) m.Backup_ConstData(backup, mode);
        m.Backup_BaseUnit(backup);
        m.Get_BaseUnit_SerialNo();
    },
    Cables,
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const fuzz::ModelInput input = fuzz::DecodeModelInput({reinterpret_cast<const char*>(data), size});
    for (const Op& op : kOps) {
        const auto model = fuzz::MakeModel(input);
        try {
            op(*model, input);
        } catch (const ModelConsistencyError&) {
        } catch (const std::out_of_range&) {
        }
    }
    return 0;
}
