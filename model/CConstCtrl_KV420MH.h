// CConstCtrl_KV420MH.h: the rule class of the ORN250 model.
#pragma once

#include <string>
#include <vector>

#include "model/CConstCtrl_Base.h"
#include "model/ModelConstants.h"

class CConstCtrl_KV420MH : public CConstCtrl_Base {
  public:
    CConstCtrl_KV420MH();
    ~CConstCtrl_KV420MH() override;

    // Conversions between the logical and the physical diagram.
    int Create_Logical_Data() override;
    void Create_Physical_Data() override;
    void Create_UnitID_for_Physical() override;

    void AddRackDefault() override;
    void Create_LP_Data_Default(const std::string& serialNo) override;
    void Get_Rack_Limit(int& maxRackNum, int& maxRackSize) const override;
    int Check_RackUnitSize(int rackIndex, int size) const override;
    int AddRack(int rackNo, int size) override;
    int Get_Path_Num() const override;
    int Get_BaseDrive_Layout() const override;
    int Get_SelectDrive_Menu(int pathOrRack, int rowOrPosition, int kind,
                             const std::string& unitType) const override;
    void Set_IniSetting(const CIniSetting& setting) override;
    std::string Get_BaseUnit_SerialNo() const override;
    int GetENC_CableNum(int path) const override;
    int GetENC_CableNum_CTL(int route) const override;
    int GetENC_BetweenRack(int unused) const override;
    int GetENC_SelectDrive_Cable_Rack(int rack, int position, int unused) const override;
    int GetENC_SelectDrive_Cable_Path(int rack, int position, int unused) const override;
    int Get_SelDrive_CableRack_Sub(int path, int row, int rack) const override;
    int Get_SelDrive_CablePath_Sub(int path, int row) const override;
    void Backup_BaseUnit(std::vector<UnitRecord>& backup) const override;

    // Box-count limits. loneQliHalves: the lone "a" halves that the caller counted as whole QLI
    // boxes; each lowers the total by one.
    int Check_Box_Num(int qla, int qle, int qli, int qlo, int qly, int ql72, int loneQliHalves = 0) const;
    int Check_1Path_Box_Max() const;
    int Check_Exist_BaseUnit() override;
    int Check_Drive_Num_Path_slot() override;
    int Check_Drive_Num_Array_slot() override;
    void Clear_Over_Limit_Mark() override;
    // The box-count limits in the current mode.
    BoxLimits BoxCountLimits() const;

    // Building both diagrams from the six box counts (QLA, QLE, QLI, QLO, QLY, QL72).
    int Create_LP_Data_Base(int qla, int qle, int qli, int qlo, int qly, int ql72) override;
    int Check_LP_Data_Base(int qla, int qle, int qli, int qlo, int qly, int ql72) override;
    int Get_Enable_RackPoint(int& rack, int& position, int& usedHeight, int boxKind) const override;
    // 0 built, or 18 when a box found no rack with room.
    int Create_LP_Data_Base_Normal(int qla, int qle, int qli, int qlo, int qly, int ql72);
    // 0 when the counts fit the racks, else 18.
    int Check_Enable_Set_Rack(int qla, int qle, int qli, int qlo, int qly, int ql72) const;

    static const ModelConstants& Constants();
    // Display name of the controller box, by which every rule recognises it.
    const std::string& ControllerName() const;

    // Rule chains of the logical diagram and the checks of the physical diagram.
    int Check_Logical_Data() override;
    int Check_Physical_Data() override;
    int Check_Logical_Data_Phy() override;
    int Check_Logical_Data_Path() override;
    // Marks the last lone "a" half and the cell where its second half belongs; always 0.
    int Check_Logical_Data_Blue();

    CIniSetting m_IniSetting;
};
