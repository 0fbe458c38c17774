// CConstPhysiTenRackDlg.h: the physical diagram of ten racks of 21 heights, shared by the four
// model families that show it: the cells, rack captions, rack-size edits and "U" labels, the cell
// texts and marks of the family, and scrolling while a box is dragged near either edge.
#pragma once

#include <array>
#include <string>

#include "views/CellText.h"
#include "views/DiagramFormView.h"

// What the four ten-rack classes differ in.
struct TenRackClass {
    PhysicalFamily family;
    int overLimitIds;    // entries of m_OverLimitID painted
    int overLimitMarks;  // entries of m_OverLimitMark taken over from the model
    bool blue;
    bool overLimitColor;  // SetOverLimitColor
    // A rack outside 0..9 asked of Get_RackUnitSize is a failure (else rack 9 is read).
    bool rackOutsideFails;
};

class CConstPhysiTenRackDlg : public DiagramFormView {
  public:
    static constexpr int kRacks = 10;
    static constexpr int kHeights = 21;

    CConstPhysiTenRackDlg(int templateId, const TenRackClass& cls);

    bool IsLogical() const override { return false; }
    int OverLimitIdCount() const override { return m_Class.overLimitIds; }
    int OverLimitMarkCount() const override { return m_Class.overLimitMarks; }
    bool HasBlue() const override { return m_Class.blue; }
    bool HasSelectColor() const override { return true; }
    bool HasOverLimitColor() const override { return m_Class.overLimitColor; }
    bool HasPathSlotDisp() const override { return false; }
    bool HasRackSizes() const override { return true; }
    CellGrid Grid() const override { return CellGrid::Physical(kRacks, kHeights); }

    void OnInitialUpdate() override;
    void SetPhysiWindowText() override;
    int Get_RackUnitSize(int rack) override;
    void Init_RackUnitSize() override;
    // Scrolls one line left while the pointer is at client x 0..74, one line right above 380.
    ui::DropEffect OnDragOver(const ui::DataObject& data, ui::Point point) override;

    std::array<std::string, kRacks> m_RackCaption;

  protected:
    bool IsActiveStatic(int id) const override;

  private:
    void WriteUnits();
    void TakeOverMarks();

    TenRackClass m_Class;
    ui::Font m_pCaptionFont;
    ui::Font m_pSizeFont;
    ui::Font m_pCellFont;
};
