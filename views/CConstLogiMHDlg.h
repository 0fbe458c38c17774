// CConstLogiMHDlg.h: the logical diagram of the ORN250: four paths of 21 heights, the path
// captions below and the drive slot counts of every path above the grid.
#pragma once

#include <array>
#include <string>

#include "views/DiagramFormView.h"

class CConstLogiMHDlg : public DiagramFormView {
  public:
    CConstLogiMHDlg();

    bool IsLogical() const override { return true; }
    int OverLimitIdCount() const override { return 5; }
    int OverLimitMarkCount() const override { return 5; }
    bool HasBlue() const override { return true; }
    bool HasSelectColor() const override { return true; }
    bool HasOverLimitColor() const override { return true; }
    bool HasPathSlotDisp() const override { return true; }
    bool HasRackSizes() const override { return false; }
    CellGrid Grid() const override { return CellGrid::Logical(CellGrid::Kind::FourPath); }

    void OnInitialUpdate() override;
    void SetLogiWindowText() override;
    void Get_Path_Slot_Disp() override;

    std::array<std::string, 4> m_PathCaption;
    std::string m_QLINote;

  protected:
    bool IsActiveStatic(int id) const override;

  private:
    void WriteUnits();

    ui::Font m_pCaptionFont;
    ui::Font m_pCountFont;
    ui::Font m_pCellFont;
};
