// WiringLayout.h: the boxes of a cable figure: where each rack position's box stands, how tall it
// is, what it is labelled, where a click selects it, and which boxes are cabled to a selected one.
// Positions are in figure coordinates (the scrolled contents of the view, scroll position 0).
// The model does not change while a figure is shown, so the boxes are laid out once.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "cable/FigureRow.h"
#include "model/UnitRecord.h"
#include "platform/ui/Geometry.h"
#include "settings/CIniSetting.h"

class CConstCtrl_Base;

// What stands at a box id (UnitKind).
enum class UnitKind {
    None = 0,
    Unit = 1,
    QliFirst = 2,
    QliSecond = 3,
    Ql72 = 4
};  // Ql72: the tall box of the row

// The box of one rack position.
struct UnitBox {
    int id = 0;  // 3001 + 21 x rack + row
    int rack = 0, row = 0;
    int slot = 0;  // the slot of its point: the upper one of a box over two slots
    UnitKind kind = UnitKind::None;
    bool controller = false;
    UnitRecord unit;     // the unit there; empty strings for an empty position
    UnitRecord partner;  // the other half of a QLI box
    ui::Rect rect;       // as drawn
    ui::Rect hit;        // where a click selects it; both edges included
    ui::Point Point() const { return {rect.left, rect.top}; }
};

class WiringLayout {
  public:
    static constexpr int kFirstId = 3001;
    static constexpr int kRows = 21;

    // Throws what the model's reads throw.
    WiringLayout(const CConstCtrl_Base& model, const CIniSetting& names, const FigureRow& row);

    static int IdOf(int rack, int row) { return kFirstId + kRows * rack + row; }

    // Every box, rack by rack and row by row; a position past its rack's slots has none, and so
    // has a QLI half without its other half.
    const std::vector<UnitBox>& Boxes() const { return m_Boxes; }
    const UnitBox* BoxOf(int id) const;
    const UnitBox* BoxAt(int rack, int row) const;
    // The controller's box, nullptr when it has none.
    const UnitBox* Controller() const;
    const FigureRow& Row() const { return m_Row; }
    ui::Point SlotPoint(int rack, int slot) const;

    // The unit box a click at point selects: the first in box order; 0 for none (a gap, an
    // empty position, a position without a box).
    int HitTest(ui::Point point) const;

    // The label of a box for the two toggles.
    std::string Label(const UnitBox& box, bool unitId, bool serial, int modelCode) const;
    // The label every box gets when it is made: with the unit id and without the box code
    // whatever the toggles say, or for the toggles where the row says so.
    std::string InitialLabel(const UnitBox& box, bool unitId, bool serial, int modelCode) const;

    // The box cabled directly to selected in direction 0 to 3; 0 for none.
    int Neighbour(int selected, int direction) const;
    // Whether the unit of box id is cabled to a unit before or after it (directions 0 and 1).
    bool IsCabled(int id) const;
    // How many controller sides the controller's ports and cables have: 1 for a single
    // controller where the row says so, else 2.
    int ControllerSides() const { return m_ControllerSides; }

    // Reads the unit of a logical cell into out; false when the cell is empty or below height 0.
    bool ReadCell(int path, int height, UnitRecord& out) const;
    // The box of the unit of a logical cell; nullptr when the cell is empty or its unit has no box.
    const UnitBox* BoxOfCell(int path, int height) const;
    // The cell after and before a cell in fill order over the paths.
    void NextCell(int& path, int& height) const;
    void PrevCell(int& path, int& height) const;

    bool IsController(const UnitRecord& r) const;
    bool IsQli(const UnitRecord& r) const;
    bool IsTall(const UnitRecord& r) const;  // the row's tall box: QL72, or QLO when stacked

  private:
    void LayOutRack(int rack, bool& controllerSeen);
    void StackRack(int rack);
    UnitBox ReadBox(int rack, int row) const;
    std::string StackedLabel(const UnitBox& box, bool unitId, bool serial) const;
    std::string FiveBlankLabel(const UnitBox& box, bool unitId, bool serial) const;
    std::string SeparatedLabel(const UnitBox& box, bool unitId, bool serial) const;
    std::string PaddedCode(const std::string& serial) const;
    int NeighbourOfQli(UnitRecord r, int direction) const;
    int ControllerId() const;

    const CConstCtrl_Base& m_Model;
    FigureRow m_Row;
    std::string m_ControllerName, m_QliName, m_TallName;
    CIniSetting m_Names;
    std::vector<UnitBox> m_Boxes;
    int m_ControllerSides = 2;
};
