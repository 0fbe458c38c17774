// PQ500Variant.h: the variant operations of the OKT model families that hand on one field of the
// variant's limits row, written once. A variant derives from PQ500Variant<its family, itself>,
// gives its row (Limits) and keeps only the operations that differ.
#pragma once

#include <string>

#include "model/PQ500Limits.h"

template <class Family, class Derived>
class PQ500Variant : public Family {
  public:
    std::string Get_Ctl_Name() const override { return this->m_IniSetting.*Row().controllerName; }
    int Get_Box_Max() const override { return Row().boxMax; }
    int Get_QLA_Max() const override { return Row().qlaMax; }
    int Get_QLE_Max() const override { return Row().qleMax; }
    int Get_QLY_Max() const override { return Row().qlyMax; }
    int Get_QL72_Max() const override { return Row().ql72Max; }

  private:
    const PQ500Limits& Row() const { return static_cast<const Derived&>(*this).Limits(); }
};
