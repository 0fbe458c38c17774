// CConstCtrl_KV420XS.h: the rule class of the ORN210 model.
#pragma once

#include "model/ModelConstants.h"
#include "model/TableModel.h"

class CConstCtrl_KV420XS : public TableModel<CConstCtrl_KV420XS> {
  public:
    CConstCtrl_KV420XS();
    ~CConstCtrl_KV420XS() override;

    int Is_Dual_Enable() const override;

    // Box counts, and building both diagrams from them.
    int Check_1Path_Box_Max() const;
    // The box-count limits in the current mode.
    BoxLimits BoxCountLimits() const;

    int Check_LP_Data_Base(int qla, int qle, int qli, int qlo, int qly, int ql72) override;

    static const ModelConstants& Constants();
    static const ModelRows& Rows();

    // Rule chains of the logical diagram and the checks of the physical diagram.
    int Check_Logical_Data() override;
    int Check_Physical_Data() override;
    int Check_Logical_Data_Phy() override;
};
