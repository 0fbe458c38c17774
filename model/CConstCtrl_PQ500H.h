// CConstCtrl_PQ500H.h: the rules of the OKT R280 model; the concrete variant supplies its limits through
// the variant operations.
#pragma once

#include <string>
#include <vector>

#include "model/CConstCtrl_Base.h"
#include "model/ModelConstants.h"

class CConstCtrl_PQ500H : public CConstCtrl_Base {
  public:
    CConstCtrl_PQ500H();
    ~CConstCtrl_PQ500H() override;

    // Conversions between the logical and the physical diagram.
    int Create_Logical_Data() override;
    void Create_Physical_Data() override;
    void Create_UnitID_for_Logical_PQ() override;
    void Create_UnitID_for_Physical() override;

    void AddRackDefault() override;
    void Create_LP_Data_Default(const std::string& serialNo) override;
    void Get_Rack_Limit(int& maxRackNum, int& maxRackSize) const override;
    int Check_RackUnitSize(int rackIndex, int size) const override;
    int AddRack(int rackNo, int size) override;
    int Is_TRZ_Enable() const override;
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

    // Variant operations: the limits of the concrete model; 0 here.
    virtual std::string Get_Ctl_Name() const = 0;
    virtual int Get_Box_Max() const;
    virtual int Get_Path_Box_Max() const;
    virtual int Get_QLA_Max() const;
    virtual int Get_QLE_Max() const;
    virtual int Get_QLY_Max() const;
    virtual int Get_QL72_Max() const;

    // Box-count limits. loneQliHalves: the lone "a" halves that the caller counted as whole QLI
    // boxes; each lowers the total by one.
    int Check_Box_Num(int qla, int qle, int qli, int qlo, int qly, int ql72, int loneQliHalves = 0) const;
    int Check_1Path_Box_Max() const;
    int Check_Exist_BaseUnit() override;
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
    int Check_Enable_Set_Path(int qla, int qle, int qli, int qlo, int qly, int ql72) override;
    // Moves (path, row) to the next cell of the fill order: paths 0-3, or 0-7 with the TRZ option on.
    void Get_Next_PathPoint(int& path, int& row) const;

    static const ModelConstants& Constants();

    // Rule chains of the logical diagram and the checks of the physical diagram.
    int Check_Logical_Data() override;
    int Check_Physical_Data() override;
    int Check_Logical_Data_Phy() override;
    int Check_Logical_Data_Path() override;

    CIniSetting m_IniSetting;
};
