// PhysicalRackView.h: a physical diagram of racks side by side, one column of cells per rack and
// one cell per height, with rack captions under the columns and a rack-size edit with its "U"
// label over each. Every physical view class is one row of RackViewClass: the racks and heights,
// the cell texts, the marks it keeps and paints, its rule for a rack it has no edit for, its fonts
// and whether it scrolls while a box is dragged near either edge.
#pragma once

#include <string>
#include <vector>

#include "views/CellText.h"
#include "views/DiagramFormView.h"

// What Get_RackUnitSize does for a rack the view has no size edit for.
enum class RackOutside {
    LastRack,  // reads the last rack's edit
    Zero,      // reads nothing and gives 0
    Fails,     // the system-error message, and 0
};

struct RackViewClass {
    int racks = 0;
    int heights = 21;  // 21, or 20 in the views of three to nine racks
    PhysicalFamily family = PhysicalFamily::Orn250;
    int overLimitIds = 0;         // entries of m_OverLimitID painted
    int overLimitMarks = 0;       // entries of m_OverLimitMark taken over from the model
    int modelMarksZeroed = 0;     // entries of the model's physical marks set to 0 by the take-over
    bool blue = false;            // m_BlueID, m_BlueMark and SetBlueColor
    bool selectColor = true;      // the editor hands it the selection
    bool overLimitColor = false;  // SetOverLimitColor
    RackOutside rackOutside = RackOutside::LastRack;
    bool missingRackAs42 = true;   // a rack the model lacks shows 42, not -1
    bool cellAndSizeFonts = true;  // else cells and size edits keep the template's font
    bool scrolls = false;          // OnDragOver scrolls near the edges
    bool traces = true;            // entry and exit traces
};

class PhysicalRackView : public DiagramFormView {
  public:
    PhysicalRackView(int templateId, const RackViewClass& cls);

    bool IsLogical() const override { return false; }
    int OverLimitIdCount() const override { return m_Class.overLimitIds; }
    int OverLimitMarkCount() const override { return m_Class.overLimitMarks; }
    bool HasBlue() const override { return m_Class.blue; }
    bool HasSelectColor() const override { return m_Class.selectColor; }
    bool HasOverLimitColor() const override { return m_Class.overLimitColor; }
    bool HasPathSlotDisp() const override { return false; }
    bool HasRackSizes() const override { return true; }
    CellGrid Grid() const override { return CellGrid::Physical(m_Class.racks, m_Class.heights); }

    void OnInitialUpdate() override;
    void SetPhysiWindowText() override;
    int Get_RackUnitSize(int rack) override;
    void Init_RackUnitSize() override;
    // Where the class scrolls: one line left while the pointer is at client x 0..74, one line
    // right above 380; a class that does not scroll refuses, as a view without the handler.
    ui::DropEffect OnDragOver(const ui::DataObject& data, ui::Point point) override;

    std::vector<std::string> m_RackCaption;

  protected:
    bool IsActiveStatic(int id) const override;

  private:
    void Trace(const std::string& text) const;
    ui::Font TemplateFont() const;
    // The text of each unit of the model by its cell.
    void UnitTexts(CellTexts& texts) const;
    void TakeOverMarks();

    RackViewClass m_Class;
    int m_TemplateId;
    ui::Font m_pCaptionFont;
    ui::Font m_pSizeFont;
    ui::Font m_pCellFont;
};
