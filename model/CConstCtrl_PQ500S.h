// CConstCtrl_PQ500S.h: the rules of the OKT R210 and R220 models; the concrete variant supplies its limits
// through the variant operations.
#pragma once

#include <string>

#include "model/ModelConstants.h"
#include "model/TableModel.h"

class CConstCtrl_PQ500S : public TableModel<CConstCtrl_PQ500S> {
  public:
    CConstCtrl_PQ500S();
    ~CConstCtrl_PQ500S() override;

    int Get_SelectDrive_Menu(int pathOrRack, int rowOrPosition, int kind,
                             const std::string& unitType) const override;

    // Variant operations: the limits of the concrete model; 0 here.
    virtual std::string Get_Ctl_Name() const = 0;
    virtual int Get_Box_Max() const;
    // The limit of the boxes on one path that holds ql72OnPath QL72 boxes.
    virtual int Get_Path_Box_Max(int ql72OnPath) const;
    virtual int Get_QLA_Max() const;
    virtual int Get_QLE_Max() const;
    virtual int Get_QLY_Max() const;
    virtual int Get_QL72_Max() const;
    virtual int Get_SelectDrive_Box_Menu() const;

    // Box counts, and building both diagrams from them.
    int Check_1Path_Box_Max() const;
    // The box-count limits in the current mode.
    BoxLimits BoxCountLimits() const;

    int Check_LP_Data_Base(int qla, int qle, int qli, int qlo, int qly, int ql72) override;
    int Check_Enable_Set_Path(int qla, int qle, int qli, int qlo, int qly, int ql72) override;

    static const ModelConstants& Constants();
    static const ModelRows& Rows();
    // The variant names the controller box.
    std::string ControllerName() const { return Get_Ctl_Name(); }

    // Rule chains of the logical diagram and the checks of the physical diagram.
    int Check_Logical_Data() override;
    int Check_Physical_Data() override;
    int Check_Logical_Data_Phy() override;
};
