// CConstCtrl_Base.h: the configuration of one array (units, racks, option switches and the
// marks the rule checks leave for the diagrams) and the interface through which the editor,
// its dialogs, the file code, the diagram views and the cable figures work on it. Every array
// model derives from it and overrides the virtual operations its mounting rules need.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "model/RackRecord.h"
#include "model/UnitRecord.h"
#include "settings/CIniSetting.h"

namespace ui {
class ControlHandle;
}

// A logical position (path, row); (0, 0) in a mark member means "no mark".
struct LogicalPos {
    int Path = 0;
    int Row = 0;

    bool operator==(const LogicalPos&) const = default;
};

// Drive slots of one path: counted up to the per-path limit, and the excess above it.
struct SlotCount {
    int Usable = 0;
    int Over = 0;

    bool operator==(const SlotCount&) const = default;
};

class CConstCtrl_Base {
  public:
    CConstCtrl_Base();

    // Virtual operations, in the order of the model interface; the base gives the defaults.
    virtual ~CConstCtrl_Base();
    virtual void AddRackDefault();
    virtual void Create_LP_Data_Default(const std::string& serialNo);
    virtual void Get_Rack_Limit(int& maxRackNum, int& maxRackSize) const;
    virtual int Check_RackUnitSize(int rackIndex, int size) const;
    virtual int AddRack(int rackNo, int size);
    virtual int Is_Dual_Enable() const;
    virtual int Is_360HDD_Enable() const;
    virtual int Is_TRZ_Enable() const;
    virtual int Get_Path_Num() const;
    virtual int Create_LP_Data_Base(int qla, int qle, int qli, int qlo, int qly, int ql72);
    virtual int Get_BaseDrive_Layout() const;
    virtual int Check_LP_Data_Base(int qla, int qle, int qli, int qlo, int qly, int ql72);
    virtual int Check_Logical_Data();
    virtual int Check_Physical_Data();
    virtual int Create_Logical_Data();
    virtual void Create_Physical_Data();
    // kind: 0 logical diagram, 1 physical diagram.
    virtual int Get_SelectDrive_Menu(int pathOrRack, int rowOrPosition, int kind,
                                     const std::string& unitType) const;
    virtual int Check_Logical_Data_Phy();
    virtual void Create_UnitID_for_Logical();
    virtual void Create_UnitID_for_Logical_PQ();
    virtual void Create_UnitID_for_Physical();
    virtual void Set_IniSetting(const CIniSetting& setting);
    virtual int Check_Exist_BaseUnit();
    virtual int Reserve_A(int a, int b, int c, int d, int e);
    virtual int Reserve_B(int a, int b, int c, int d, int e);
    virtual std::string Get_BaseUnit_SerialNo() const;
    virtual int GetENC_CableNum(int path) const;
    virtual int GetENC_CableNum_CTL(int route) const;
    virtual int GetENC_BetweenRack(int unused) const;
    virtual int GetENC_SelectDrive_Cable_Rack(int rack, int position, int unused) const;
    virtual int GetENC_SelectDrive_Cable_Path(int rack, int position, int unused) const;
    virtual int Check_Drive_Num_Path_slot();
    virtual int Check_Drive_Num_1Path();
    virtual int Check_Drive_Num_1Path_OFFHDD();
    virtual int Check_Drive_Num_Array_slot();
    virtual int Check_Drive_Num_OFFHDD(int qla, int qle, int qli);
    virtual int Check_Drive_Num_For_Save();
    virtual void Clear_Over_Limit_Mark();
    virtual int Check_Logical_QLO_360HDD();
    virtual int Check_Physical_QLO_360HDD();
    virtual int Check_Logical_Data_Path();
    // mode 1: looks at the cell before (path, row); any other mode: the cell after. -1 none.
    virtual int Search_Logical_Data_QLI(int path, int row, int mode) const;
    virtual int Check_Enable_Set_Path(int qla, int qle, int qli, int qlo, int qly, int ql72);
    // boxKind: 0 a 4-unit box, 1 a 2-unit box, 2 a 5-unit box.
    virtual int Get_Enable_RackPoint(int& rack, int& position, int& usedHeight, int boxKind) const;
    virtual int Reserve_C(int a, int b, int c, int d, int e);
    virtual int Create_LP_Data_Base_Optimize(int a, int b, int c);
    virtual int Get_SelDrive_CableRack_Sub(int path, int row, int rack) const;
    virtual int Get_SelDrive_CablePath_Sub(int path, int row) const;
    virtual void Backup_BaseUnit(std::vector<UnitRecord>& backup) const;

    // Rack list. Racks are found by RackNo, the first match in list order.
    int GetRackNum() const;
    int GetRackUnitSize(int rackNo) const;  // -1 when there is no such rack
    int Get_Rack_MaxUnitNum(int rackNo) const;
    int ModifyRackUnitSize(int rackNo, int size);  // 0 done, 1 no such rack
    int DeleteRack(int rackNo);                    // 0 done, 1 no such rack

    // Option accessors.
    void Set_Drive_Size(int size);
    void Set_SD_Control(int control);
    int Get_SD_Control() const;
    void Set_ONOFF_HDD(int onOff);
    int Get_ONOFF_HDD() const;
    void Set_ONOFF_TRZ(int onOff);
    int Get_ONOFF_TRZ() const;

    // Default snapshot.
    void Create_Default_Info();
    void InitConstData();
    int InitRackData();  // 0 done, 99 a rack number was missing

    void Set_Base_IniSetting(const CIniSetting& setting);
    int Check_QLO_Mix(int qla, int qle, int qli, int qlo, int qly) const;

    // Searches: the index of the first unit at a position in list order, -1 when none.
    int Search_Logical_Data(int path, int row) const;
    int Search_Physical_Data(int rack, int position) const;
    int Search_BaseUnit_By_Physical_Data(const std::string& unitType) const;

    // Reads: look up the unit at the record's position and copy its other fields into the record;
    // 1 found, 0 not found (the record is left unchanged).
    int Get_Logical_Data(UnitRecord* record) const;
    int Get_Physical_Data(UnitRecord* record) const;
    int Get_Physical_Data_QLI(UnitRecord* record) const;

    // Placement. An empty UnitData removes the unit at the position.
    void Set_Logical_Data(const UnitRecord& record);
    int Set_Logical_Data_QLI(const UnitRecord& record);
    int Set_Logical_QLI_A(const UnitRecord& record);  // 0 done, 1 next cell taken, 2 beyond row 20
    int Set_Logical_QLI_B(const UnitRecord& record);  // 0 done, 1 no cell before
    void Set_Logical_Data_DaD(const UnitRecord& record);
    void Set_Physical_Data(const UnitRecord& record);
    void Set_Physical_Data_QLI(const UnitRecord& record);
    void Set_Physical_Data_QLI_PQ(const UnitRecord& record, const std::string& unitIdB);
    void Set_P_Data_QLI_Array(const UnitRecord& record);
    void Delete_Logical_Data();
    void Delete_Physical_Data();

    // Unit ids and marks.
    void Create_UnitID_for_OverLimit();
    void Create_PhysiMark_for_OverLimit();
    void Create_UnitID_for_Blue();
    void Create_PhysiMark_for_Blue();

    // QLI pairs. mode 1 looks for the "A" half, mode 0 for the other half; -1 none.
    int Search_Physical_Data_QLI(int rack, int position, int mode) const;
    int Delete_QLI_Pair_for_Logical(int index);  // 0 deleted, 1 nothing deleted
    void Delete_QLI_Pair_for_Physical(int index);
    int Create_Logical_Data_QLI(int index, int& path, int& row, UnitRecord& newRecord,
                                const UnitRecord& oldRecord);  // 0 done, 99 partner missing

    // Backups. mode 0 or 1: logical walk, any other mode: physical walk.
    int Backup_ConstData(std::vector<UnitRecord>& backup, int mode) const;
    void Free_BackupConstData(std::vector<UnitRecord>& backup) const;

    int Check_Logical_Data_QLI_a();   // 0 done, 99 a lone half could not be completed
    int Check_QLO_after_cnt() const;  // 0, or 54 when a path has more than two units after a QLO

    // Helpers of our own for the model classes.
    bool IsQliUnit(const UnitRecord& unit) const;  // UnitData is the QLI display name
    bool IsQloUnit(const UnitRecord& unit) const;  // UnitData is the QLO display name
    // The cell after (path, row) in fill order, and the cell before it (false for path 0 of row 0,
    // which has none; the arguments are then unchanged).
    void NextCell(int& path, int& row) const;
    bool PrevCell(int& path, int& row) const;
    static std::string UnitIdText(int number);            // "#%02d"
    static int PhysicalCellCode(int rack, int position);  // 5000 + 21 x rack + position

    std::vector<UnitRecord> m_ConstData;
    std::vector<UnitRecord> m_DefaultConstData;
    std::vector<RackRecord> m_RackData;
    std::vector<RackRecord> m_DefaultRackData;
    int m_MaxUnitSize = 42;
    int m_SD_Control = 1;
    int m_ONOFF_HDD = 0;
    int m_ONOFF_TRZ = 0;
    int m_Drive_Size = 0;
    CIniSetting m_Base_IniSetting;
    int m_CTL_Only = 0;
    int m_360HDD_Mode = 0;
    int m_TRZ_Mode = 0;
    std::array<LogicalPos, 5> m_OverLimit_Pos{};
    std::array<int, 5> m_OverLimitMark_Logi{};
    std::array<int, 5> m_OverLimitMark_Physi{};
    std::array<std::string, 5> m_OverLimit_UnitID{};
    int m_Array_Slot_Usable = 0;
    int m_Array_Slot_Over = 0;
    std::array<int, 4> m_Array_Slot_Over_Path{};
    std::array<SlotCount, 4> m_Path_Slot{};
    LogicalPos m_Blue_Pos{};
    int m_BlueMark_Logi = 0;
    int m_BlueMark_Physi = 0;
    std::string m_Blue_UnitID;
    int m_Exist_QLI_a = 0;
    // The editor's Create button; only stored here, never used by the model.
    ui::ControlHandle* m_pCreateButton = nullptr;

  private:
    int LogicalPartner(int index) const;
    void MarkByUnitId(const std::string& unitId, int& mark) const;
    void CopyUnitIdAt(const LogicalPos& pos, std::string& unitId) const;
};
