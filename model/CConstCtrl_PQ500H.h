// CConstCtrl_PQ500H.h: the rules of the OKT R280 model; the concrete variant supplies its limits through
// the variant operations.
#pragma once

#include <string>

#include "model/ModelConstants.h"
#include "model/TableModel.h"

class CConstCtrl_PQ500H : public TableModel<CConstCtrl_PQ500H> {
  public:
    CConstCtrl_PQ500H();
    ~CConstCtrl_PQ500H() override;

    // Numbers the logical diagram, the paths from 4 on by a second counter while TRZ is on.
    void Create_UnitID_for_Logical_PQ() override;

    int Is_TRZ_Enable() const override;

    // Variant operations: the limits of the concrete model; 0 here.
    virtual std::string Get_Ctl_Name() const = 0;
    virtual int Get_Box_Max() const;
    virtual int Get_Path_Box_Max() const;
    virtual int Get_QLA_Max() const;
    virtual int Get_QLE_Max() const;
    virtual int Get_QLY_Max() const;
    virtual int Get_QL72_Max() const;

    // Box counts, and building both diagrams from them.
    int Check_1Path_Box_Max() const;
    // The box-count limits in the current mode.
    BoxLimits BoxCountLimits() const;

    int Check_LP_Data_Base(int qla, int qle, int qli, int qlo, int qly, int ql72) override;
    int Check_Enable_Set_Path(int qla, int qle, int qli, int qlo, int qly, int ql72) override;
    // Moves (path, row) to the next cell of the fill order: paths 0-3, or 0-7 with the TRZ option on.
    void Get_Next_PathPoint(int& path, int& row) const;
    // Boxes are filled in by that order.
    void FillNext(int& path, int& row) const { Get_Next_PathPoint(path, row); }

    static const ModelConstants& Constants();
    static const ModelRows& Rows();
    // The variant names the controller box.
    std::string ControllerName() const { return Get_Ctl_Name(); }

    // Rule chains of the logical diagram and the checks of the physical diagram.
    int Check_Logical_Data() override;
    int Check_Physical_Data() override;
    int Check_Logical_Data_Phy() override;
    int Check_Logical_Data_Path() override;
};
