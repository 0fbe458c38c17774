// CConstCtrl_PQ300.h: the rule class of the ORN QX model.
#pragma once

#include "model/ModelConstants.h"
#include "model/TableModel.h"

class CConstCtrl_PQ300 : public TableModel<CConstCtrl_PQ300> {
  public:
    CConstCtrl_PQ300();
    ~CConstCtrl_PQ300() override;

    // Box counts, and building both diagrams from them.
    // The drive slots of box counts against the array limit: 0, or 5 over.
    int Check_Drive_Num(int qla, int qle, int qli, int qlo, int qly, int ql72) const;
    // The box-count limits in the current mode.
    BoxLimits BoxCountLimits() const;

    int Check_LP_Data_Base(int qla, int qle, int qli, int qlo, int qly, int ql72) override;

    static const ModelConstants& Constants();
    static const ModelRows& Rows();

    // Rule chains of the logical diagram and the checks of the physical diagram.
    int Check_Logical_Data() override;
    int Check_Physical_Data() override;
    int Check_Logical_Data_Path() override;
};
