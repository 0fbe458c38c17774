// TableModel.h: the virtual operations that every model class answers from its rows alone, written
// once. A model class derives from TableModel<itself> and gives its rows (Constants, Rows,
// BoxCountLimits) and its controller box name; it keeps only its rule chains and what really
// differs, which it overrides in turn.
#pragma once

#include <string>
#include <vector>

#include "model/BoxCountRules.h"
#include "model/CConstCtrl_Base.h"
#include "model/CableCounts.h"
#include "model/DriveSlotRules.h"
#include "model/LayoutBuilder.h"
#include "model/ModelConstants.h"
#include "model/ModelRules.h"
#include "model/PositionConversion.h"
#include "settings/CIniSetting.h"

// The rows of one model class for the shared walks, beside its ModelConstants.
struct ModelRows {
    cable_counts::CableRules cabling;
    conversion::ConversionTraits conversion;
    layout_build::BuildRules building;
    // A diagram built from box counts is numbered by Create_UnitID_for_Logical_PQ, not
    // Create_UnitID_for_Logical.
    bool numbersLogicalPq = false;
};

template <class Derived>
class TableModel : public CConstCtrl_Base {
  public:
    // Conversions between the logical and the physical diagram.
    int Create_Logical_Data() override {
        return conversion::CreateLogicalData(*this, Derived::Constants(), Rows().conversion, Name());
    }
    void Create_Physical_Data() override {
        conversion::CreatePhysicalData(*this, Derived::Constants(), Rows().conversion, Name());
    }
    void Create_UnitID_for_Physical() override {
        conversion::CreatePhysicalUnitIds(*this, Derived::Constants(), Rows().conversion, Name());
    }

    // Racks, the default layout and the settings.
    void AddRackDefault() override { model_rules::AddRackDefault(*this, Derived::Constants()); }
    void Create_LP_Data_Default(const std::string& serialNo) override {
        model_rules::CreateDefaultUnits(*this, Derived::Constants(), m_IniSetting, Name(), serialNo);
    }
    void Get_Rack_Limit(int& maxRackNum, int& maxRackSize) const override {
        model_rules::GetRackLimit(*this, Derived::Constants(), maxRackNum, maxRackSize);
    }
    int Check_RackUnitSize(int rackIndex, int size) const override {
        return model_rules::CheckRackUnitSize(*this, Derived::Constants(), rackIndex, size);
    }
    int AddRack(int rackNo, int size) override {
        return model_rules::AddRack(*this, Derived::Constants(), rackNo, size);
    }
    int Get_Path_Num() const override { return Derived::Constants().pathNum; }
    int Get_BaseDrive_Layout() const override { return Derived::Constants().layoutCode; }
    int Get_SelectDrive_Menu(int pathOrRack, int rowOrPosition, int kind, const std::string&) const override {
        return model_rules::SelectDriveMenu(*this, Derived::Constants(), Name(), Derived::Constants().boxMenu,
                                            pathOrRack, rowOrPosition, kind);
    }
    void Set_IniSetting(const CIniSetting& setting) override { m_IniSetting = setting; }
    std::string Get_BaseUnit_SerialNo() const override {
        return model_rules::BaseUnitSerialNo(*this, Derived::Constants(), Name());
    }
    // Only a controller box outside the grid is kept apart; elsewhere nothing is, as in the base.
    void Backup_BaseUnit(std::vector<UnitRecord>& backup) const override {
        if (!Derived::Constants().ControllerInGrid())
            model_rules::BackupBaseUnit(*this, Derived::Constants(), backup);
    }

    // Cable counts.
    int GetENC_CableNum(int path) const override { return Cables().PathCables(path); }
    int GetENC_CableNum_CTL(int route) const override { return Cables().RouteCables(route); }
    int GetENC_BetweenRack(int) const override { return Cables().BetweenRack(); }
    int GetENC_SelectDrive_Cable_Rack(int rack, int position, int) const override {
        return Cables().SelectedRack(rack, position);
    }
    int GetENC_SelectDrive_Cable_Path(int rack, int position, int) const override {
        return Cables().SelectedPath(rack, position);
    }
    // The one-path models count no links of a single cell: 0, as in the base.
    int Get_SelDrive_CableRack_Sub(int path, int row, int rack) const override {
        return OnePath() ? 0 : Cables().CellRack(path, row, rack);
    }
    int Get_SelDrive_CablePath_Sub(int path, int row) const override {
        return OnePath() ? 0 : Cables().CellPath(path, row);
    }

    // Box counts and drive slots; a walk the class's row has no limit for answers 0, as in the base.
    // loneQliHalves: the lone "a" halves that the caller counted as whole QLI boxes; each lowers
    // the total by one.
    int Check_Box_Num(int qla, int qle, int qli, int qlo, int qly, int ql72, int loneQliHalves = 0) const {
        return count_rules::CheckBoxNum(Self().BoxCountLimits(), {qla, qle, qli, qlo, qly, ql72},
                                        loneQliHalves);
    }
    int Check_Exist_BaseUnit() override {
        return count_rules::CheckExistBaseUnit(*this, Derived::Constants(), Name());
    }
    int Check_Drive_Num_Path_slot() override {
        if (Derived::Constants().slots.pathWalk.limit == 0) return 0;
        return slot_rules::PathSlotWalk(*this, Derived::Constants(), slot_rules::Names{m_IniSetting, Name()});
    }
    int Check_Drive_Num_1Path() override {
        if (Derived::Constants().slots.pathTotal.limit == 0) return 0;
        return slot_rules::PathSlotTotals(*this, Derived::Constants(),
                                          slot_rules::Names{m_IniSetting, Name()});
    }
    int Check_Drive_Num_Array_slot() override {
        if (Derived::Constants().slots.arrayWalk.limit == 0) return 0;
        return slot_rules::ArraySlotWalk(*this, Derived::Constants(),
                                         slot_rules::Names{m_IniSetting, Name()});
    }
    void Clear_Over_Limit_Mark() override { slot_rules::ClearOverLimitMark(*this, Derived::Constants()); }

    // Building both diagrams from the six box counts (QLA, QLE, QLI, QLO, QLY, QL72).
    int Create_LP_Data_Base(int qla, int qle, int qli, int qlo, int qly, int ql72) override {
        return layout_build::CreateLayout(
            *this, Derived::Constants(),
            [&] { return Create_LP_Data_Base_Normal(qla, qle, qli, qlo, qly, ql72); },
            [this] {
                Rows().numbersLogicalPq ? Create_UnitID_for_Logical_PQ() : Create_UnitID_for_Logical();
            });
    }
    int Get_Enable_RackPoint(int& rack, int& position, int& usedHeight, int boxKind) const override {
        return layout_build::EnableRackPoint(*this, Derived::Constants(), Rows().building, rack, position,
                                             usedHeight, boxKind);
    }
    // 0 built, or 18 when a box found no rack with room.
    int Create_LP_Data_Base_Normal(int qla, int qle, int qli, int qlo, int qly, int ql72) {
        return layout_build::Build(*this, Derived::Constants(), Rows().building, m_IniSetting, Name(),
                                   {qla, qle, qli, qlo, qly, ql72},
                                   [this](int& path, int& row) { Self().FillNext(path, row); });
    }
    // 0 when the counts fit the racks, else 18.
    int Check_Enable_Set_Rack(int qla, int qle, int qli, int qlo, int qly, int ql72) const {
        return layout_build::CheckEnableSetRack(*this, Derived::Constants(), Rows().building,
                                                {qla, qle, qli, qlo, qly, ql72});
    }

    // Display name of the controller box, by which every rule recognises it: the settings field
    // that the class's row names. The families whose variants name it hide this with their own.
    const std::string& ControllerName() const { return m_IniSetting.*Derived::Constants().controllerName; }
    // The cell after (path, row) in the order boxes are filled in; a class with its own order hides it.
    void FillNext(int& path, int& row) const { NextCell(path, row); }

    CIniSetting m_IniSetting;

  private:
    const Derived& Self() const { return static_cast<const Derived&>(*this); }
    static const ModelRows& Rows() { return Derived::Rows(); }
    decltype(auto) Name() const { return Self().ControllerName(); }
    bool OnePath() const { return Rows().cabling.link == cable_counts::ControllerLink::OnePath; }
    cable_counts::CableCounter Cables() const {
        return {*this, Derived::Constants(), Rows().cabling, Name()};
    }
};
