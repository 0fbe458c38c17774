// DiagramView.h: what the editor and its commands use of a diagram view, whatever the view's
// class: the members written before the view initialises, its refresh, clear, colour and
// rack-size operations, and questions for what the class has. Every logical and physical view
// class implements it, so no caller assumes a view class from the model code: a loaded
// configuration can have any rack count, and with it another physical view class.
#pragma once

#include <array>
#include <optional>

#include "platform/ui/DragDrop.h"
#include "platform/ui/Geometry.h"
#include "settings/CIniSetting.h"
#include "views/CellIds.h"

class CConstCtrl_Base;
class DiagramEditor;

class DiagramView {
  public:
    static constexpr int kMaxMarks = 5;

    DiagramView() = default;
    DiagramView(const DiagramView&) = delete;
    DiagramView& operator=(const DiagramView&) = delete;
    virtual ~DiagramView() = default;

    // What the class has. An operation below that the class does not have does nothing.
    virtual bool IsLogical() const = 0;
    // Entries of m_OverLimitID the view paints, and of m_OverLimitMark it keeps: 0 to 5.
    virtual int OverLimitIdCount() const = 0;
    virtual int OverLimitMarkCount() const = 0;
    // Entries of m_OverLimitID the editor hands over from its kept ids before OnInitialUpdate.
    virtual int PresetOverLimitIdCount() const { return OverLimitIdCount(); }
    // m_BlueID, m_BlueMark and SetBlueColor.
    virtual bool HasBlue() const = 0;
    virtual bool HasSelectColor() const = 0;
    virtual bool HasOverLimitColor() const = 0;
    // Per-path drive slot counts (Get_Path_Slot_Disp).
    virtual bool HasPathSlotDisp() const = 0;
    // Rack-size edits (physical views): Get_RackUnitSize and Init_RackUnitSize.
    virtual bool HasRackSizes() const = 0;

    // How the view lays out its cells: a cell's id is its position through this grid only.
    virtual CellGrid Grid() const = 0;
    int CellIdAt(CellPos pos) const { return Grid().IdAt(pos); }
    std::optional<CellPos> CellPosition(int id) const { return Grid().PositionOf(id); }
    // Heights per rack (physical views: 21, or 20 in the views of three to nine racks) or per path.
    int HeightsPerColumn() const { return Grid().HeightsPerColumn(); }
    // The racks a physical view shows (the rack-size edits it has); 0 for a logical view.
    int RackCount() const { return Grid().IsLogical() ? 0 : Grid().Columns(); }

    // Asked by a cell's drop target while a drag that the view may scroll for moves over one of its
    // cells; point is in the view's client area. The default refuses, as a view without a handler.
    virtual ui::DropEffect OnDragOver(const ui::DataObject& /*data*/, ui::Point /*point*/) {
        return ui::DropEffect::None;
    }

    // Builds the cells and fills them from the model; the members below are written before.
    virtual void OnInitialUpdate() = 0;
    // Writes each unit of the model's logical (logical views) or physical (physical views) data
    // into its cell and empties every other cell, moving the model's marks into the view.
    virtual void SetLogiWindowText() {}
    virtual void SetPhysiWindowText() {}
    // Shows the model that m_cls_ConstCtrl now names as a view just made for it shows it after
    // OnInitialUpdate: its cells take the model and the settings, nothing is selected, and every
    // cell (and rack size) is written from the model, moving the model's marks into the view.
    virtual void ShowNewModel() {
        if (IsLogical()) {
            SetLogiWindowText();
            return;
        }
        SetPhysiWindowText();
        Init_RackUnitSize();
    }
    // Empties every cell; the model is not touched.
    virtual void ClearWindowText() = 0;
    virtual void Get_Path_Slot_Disp() {}
    // The number typed into the size edit of rack rackIndex; 0 when it is not a number.
    virtual int Get_RackUnitSize(int /*rackIndex*/) { return 0; }
    virtual void Init_RackUnitSize() {}
    // selected and dropped: the cell clicked and the target of its accepted move (0: none). The
    // colour setters repaint the cells whose colour they change.
    virtual void SetSelectColor(int /*selected*/, int /*dropped*/, int /*overLimit*/) {}
    virtual void SetOverLimitColor(int /*id2*/, int /*id3*/, int /*id4*/, int /*id5*/) {}
    virtual void SetBlueColor(int /*id*/) {}
    // Sets to 0 the over-limit and blue marks the view keeps (a diagram was cleared).
    void ZeroMarks() {
        for (int i = 0; i < OverLimitMarkCount(); ++i) m_OverLimitMark[i] = 0;
        if (HasBlue()) m_BlueMark = 0;
    }
    // Repaints the view at the next chance (after m_Edit_Mode changed).
    virtual void Repaint() = 0;

    int m_Language = 0;
    int m_Model = 0;
    CConstCtrl_Base* m_cls_ConstCtrl = nullptr;  // not owned
    CIniSetting m_IniSetting;
    std::array<int, kMaxMarks> m_OverLimitID{};
    int m_BlueID = 0;
    std::array<int, kMaxMarks> m_OverLimitMark{};
    int m_BlueMark = 0;
    // The view's copy of the editor's active diagram; the view paints itself light green while
    // it names the view's diagram.
    int m_Edit_Mode = 0;
    DiagramEditor* m_cls_ConstitutionDlg = nullptr;  // not owned; set after OnInitialUpdate
};
