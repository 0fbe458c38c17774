// CConstCtrl_KV420S.h: the rule class of the ORN230 model.
#pragma once

#include <string>

#include "model/ModelConstants.h"
#include "model/TableModel.h"

namespace count_rules {
struct BoxCounts;
}

class CConstCtrl_KV420S : public TableModel<CConstCtrl_KV420S> {
  public:
    CConstCtrl_KV420S();
    ~CConstCtrl_KV420S() override;

    int Is_360HDD_Enable() const override;
    int Get_BaseDrive_Layout() const override;
    int Get_SelectDrive_Menu(int pathOrRack, int rowOrPosition, int kind,
                             const std::string& unitType) const override;

    // Box counts, and building both diagrams from them.
    int Check_1Path_Box_Max() const;
    // The drive slots of box counts against the array limit: 0, or 5 over.
    int Check_Drive_Num(int qla, int qle, int qli, int qlo, int qly, int ql72) const;
    int Check_Drive_Num_1Path_OFFHDD() override;
    // The counts are not read: the counters come from the logical diagram.
    int Check_Drive_Num_OFFHDD(int qla, int qle, int qli) override;
    int Check_Drive_Num_For_Save() override;
    // The box-count limits in the current mode.
    BoxLimits BoxCountLimits() const;

    int Check_LP_Data_Base(int qla, int qle, int qli, int qlo, int qly, int ql72) override;

    static const ModelConstants& Constants();
    static const ModelRows& Rows();

    // Rule chains of the logical diagram and the checks of the physical diagram.
    int Check_Logical_Data() override;
    int Check_Physical_Data() override;
    int Check_Logical_Data_Phy() override;
    int Check_Logical_Data_Path() override;
    // Marks the last lone "a" half and the cell where its second half belongs; always 0.
    int Check_Logical_Data_Blue();
    // 52 when the counts hold a QLO box outside 360HDD mode, else 0.
    int Check_QLO_OFFHDD(int qla, int qle, int qli, int qlo, int qly) const;
    // 1 when the settings leave 360HDD off and the logical diagram (the unit list) holds a QLO box.
    int Check_Logical_QLO_360HDD() override;
    int Check_Physical_QLO_360HDD() override;

  private:
    // The drive-slot rules of the array (with the controller box's drives added to the counts)
    // and of each path, in the form of the 360HDD mode.
    int ArraySlotRules(const count_rules::BoxCounts& counts);
    int PathSlotRules();
};
