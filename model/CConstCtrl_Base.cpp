#include "model/CConstCtrl_Base.h"

CConstCtrl_Base::CConstCtrl_Base() = default;
CConstCtrl_Base::~CConstCtrl_Base() = default;
void CConstCtrl_Base::AddRackDefault() {}
void CConstCtrl_Base::Create_LP_Data_Default(const std::string&) {}
void CConstCtrl_Base::Get_Rack_Limit(int&, int&) const {}
int CConstCtrl_Base::Check_RackUnitSize(int, int) const {
    return 0;
}
int CConstCtrl_Base::AddRack(int, int) {
    return 0;
}
int CConstCtrl_Base::Is_Dual_Enable() const {
    return 0;
}
int CConstCtrl_Base::Is_360HDD_Enable() const {
    return 0;
}
int CConstCtrl_Base::Is_TRZ_Enable() const {
    return 0;
}
int CConstCtrl_Base::Get_Path_Num() const {
    return 0;
}
int CConstCtrl_Base::Create_LP_Data_Base(int, int, int, int, int, int) {
    return 0;
}
int CConstCtrl_Base::Get_BaseDrive_Layout() const {
    return 0;
}
int CConstCtrl_Base::Check_LP_Data_Base(int, int, int, int, int, int) {
    return 0;
}
int CConstCtrl_Base::Check_Logical_Data() {
    return 0;
}
int CConstCtrl_Base::Check_Physical_Data() {
    return 0;
}
int CConstCtrl_Base::Create_Logical_Data() {
    return 0;
}
void CConstCtrl_Base::Create_Physical_Data() {}
int CConstCtrl_Base::Get_SelectDrive_Menu(int, int, int, const std::string&) const {
    return 0;
}
int CConstCtrl_Base::Check_Logical_Data_Phy() {
    return 0;
}
void CConstCtrl_Base::Create_UnitID_for_Logical() {}
void CConstCtrl_Base::Create_UnitID_for_Logical_PQ() {}
void CConstCtrl_Base::Create_UnitID_for_Physical() {}
void CConstCtrl_Base::Set_IniSetting(const CIniSetting&) {}
int CConstCtrl_Base::Check_Exist_BaseUnit() {
    return 0;
}
int CConstCtrl_Base::Reserve_A(int, int, int, int, int) {
    return 0;
}
int CConstCtrl_Base::Reserve_B(int, int, int, int, int) {
    return 0;
}
std::string CConstCtrl_Base::Get_BaseUnit_SerialNo() const {
    return {};
}
int CConstCtrl_Base::GetENC_CableNum(int) const {
    return 0;
}
int CConstCtrl_Base::GetENC_CableNum_CTL(int) const {
    return 0;
}
int CConstCtrl_Base::GetENC_BetweenRack(int) const {
    return 0;
}
int CConstCtrl_Base::GetENC_SelectDrive_Cable_Rack(int, int, int) const {
    return 0;
}
int CConstCtrl_Base::GetENC_SelectDrive_Cable_Path(int, int, int) const {
    return 0;
}
int CConstCtrl_Base::Check_Drive_Num_Path_slot() {
    return 0;
}
int CConstCtrl_Base::Check_Drive_Num_1Path() {
    return 0;
}
int CConstCtrl_Base::Check_Drive_Num_1Path_OFFHDD() {
    return 0;
}
int CConstCtrl_Base::Check_Drive_Num_Array_slot() {
    return 0;
}
int CConstCtrl_Base::Check_Drive_Num_OFFHDD(int, int, int) {
    return 0;
}
int CConstCtrl_Base::Check_Drive_Num_For_Save() {
    return 0;
}
void CConstCtrl_Base::Clear_Over_Limit_Mark() {}
int CConstCtrl_Base::Check_Logical_QLO_360HDD() {
    return 0;
}
int CConstCtrl_Base::Check_Physical_QLO_360HDD() {
    return 0;
}
int CConstCtrl_Base::Check_Logical_Data_Path() {
    return 0;
}
int CConstCtrl_Base::Search_Logical_Data_QLI(int, int, int) const {
    return 0;
}
int CConstCtrl_Base::Check_Enable_Set_Path(int, int, int, int, int, int) {
    return 0;
}
int CConstCtrl_Base::Get_Enable_RackPoint(int&, int&, int&, int) const {
    return 0;
}
int CConstCtrl_Base::Reserve_C(int, int, int, int, int) {
    return 0;
}
int CConstCtrl_Base::Create_LP_Data_Base_Optimize(int, int, int) {
    return 0;
}
int CConstCtrl_Base::Get_SelDrive_CableRack_Sub(int, int, int) const {
    return 0;
}
int CConstCtrl_Base::Get_SelDrive_CablePath_Sub(int, int) const {
    return 0;
}
void CConstCtrl_Base::Backup_BaseUnit(std::vector<UnitRecord>&) const {}
int CConstCtrl_Base::GetRackNum() const {
    return 0;
}
int CConstCtrl_Base::GetRackUnitSize(int) const {
    return 0;
}
int CConstCtrl_Base::Get_Rack_MaxUnitNum(int) const {
    return 0;
}
int CConstCtrl_Base::ModifyRackUnitSize(int, int) {
    return 0;
}
int CConstCtrl_Base::DeleteRack(int) {
    return 0;
}
void CConstCtrl_Base::Set_Drive_Size(int) {}
void CConstCtrl_Base::Set_SD_Control(int) {}
int CConstCtrl_Base::Get_SD_Control() const {
    return 0;
}
void CConstCtrl_Base::Set_ONOFF_HDD(int) {}
int CConstCtrl_Base::Get_ONOFF_HDD() const {
    return 0;
}
void CConstCtrl_Base::Set_ONOFF_TRZ(int) {}
int CConstCtrl_Base::Get_ONOFF_TRZ() const {
    return 0;
}
void CConstCtrl_Base::Create_Default_Info() {}
void CConstCtrl_Base::InitConstData() {}
int CConstCtrl_Base::InitRackData() {
    return 0;
}
void CConstCtrl_Base::Set_Base_IniSetting(const CIniSetting&) {}
int CConstCtrl_Base::Check_QLO_Mix(int, int, int, int, int) const {
    return 0;
}
int CConstCtrl_Base::Search_Logical_Data(int, int) const {
    return 0;
}
int CConstCtrl_Base::Search_Physical_Data(int, int) const {
    return 0;
}
int CConstCtrl_Base::Search_BaseUnit_By_Physical_Data(const std::string&) const {
    return 0;
}
int CConstCtrl_Base::Get_Logical_Data(UnitRecord*) const {
    return 0;
}
int CConstCtrl_Base::Get_Physical_Data(UnitRecord*) const {
    return 0;
}
int CConstCtrl_Base::Get_Physical_Data_QLI(UnitRecord*) const {
    return 0;
}
void CConstCtrl_Base::Set_Logical_Data(const UnitRecord&) {}
int CConstCtrl_Base::Set_Logical_Data_QLI(const UnitRecord&) {
    return 0;
}
int CConstCtrl_Base::Set_Logical_QLI_A(const UnitRecord&) {
    return 0;
}
int CConstCtrl_Base::Set_Logical_QLI_B(const UnitRecord&) {
    return 0;
}
void CConstCtrl_Base::Set_Logical_Data_DaD(const UnitRecord&) {}
void CConstCtrl_Base::Set_Physical_Data(const UnitRecord&) {}
void CConstCtrl_Base::Set_Physical_Data_QLI(const UnitRecord&) {}
void CConstCtrl_Base::Set_Physical_Data_QLI_PQ(const UnitRecord&, const std::string&) {}
void CConstCtrl_Base::Set_P_Data_QLI_Array(const UnitRecord&) {}
void CConstCtrl_Base::Delete_Logical_Data() {}
void CConstCtrl_Base::Delete_Physical_Data() {}
void CConstCtrl_Base::Create_UnitID_for_OverLimit() {}
void CConstCtrl_Base::Create_PhysiMark_for_OverLimit() {}
void CConstCtrl_Base::Create_UnitID_for_Blue() {}
void CConstCtrl_Base::Create_PhysiMark_for_Blue() {}
int CConstCtrl_Base::Search_Physical_Data_QLI(int, int, int) const {
    return 0;
}
int CConstCtrl_Base::Delete_QLI_Pair_for_Logical(int) {
    return 0;
}
void CConstCtrl_Base::Delete_QLI_Pair_for_Physical(int) {}
int CConstCtrl_Base::Create_Logical_Data_QLI(int, int&, int&, UnitRecord&, const UnitRecord&) {
    return 0;
}
int CConstCtrl_Base::Backup_ConstData(std::vector<UnitRecord>&, int) const {
    return 0;
}
void CConstCtrl_Base::Free_BackupConstData(std::vector<UnitRecord>&) const {}
int CConstCtrl_Base::Check_Logical_Data_QLI_a() {
    return 0;
}
int CConstCtrl_Base::Check_QLO_after_cnt() const {
    return 0;
}
bool CConstCtrl_Base::IsQliUnit(const UnitRecord&) const {
    return false;
}
bool CConstCtrl_Base::IsQloUnit(const UnitRecord&) const {
    return false;
}
void CConstCtrl_Base::NextCell(int&, int&) const {}
bool CConstCtrl_Base::PrevCell(int&, int&) const {
    return false;
}
std::string CConstCtrl_Base::UnitIdText(int) {
    return {};
}
int CConstCtrl_Base::PhysicalCellCode(int, int) {
    return 0;
}
