// LogicalDiagramView.h: the frame every logical diagram view shares: one column of cells per path,
// the path captions below, and where the class has one the drive slot count block above. Each
// view class is one row of LogicalClass: its grid, texts, captions, marks, counts and note.
#pragma once

#include <array>
#include <span>
#include <string>
#include <vector>

#include "views/DiagramFormView.h"
#include "views/LogicalFamilyText.h"

// How a view's count block shows and how it books the array excess of a path.
struct CountBlock {
    enum class Use {
        None,             // the template has none
        Shown,            // always counted
        Hidden,           // the template's block is hidden, never counted
        HiddenForModel4,  // hidden for model code 4; counted by the rewrite only for code 6
    };
    enum class Rule {
        BookedWithoutOver,  // array excess shown as the over count while over is 0
        BookedAlways,       // array excess shown as the over count whenever it is not 0
        NoArray,            // usable and over of the path, the array excess not used
    };
    Use use = Use::None;
    Rule rule = Rule::NoArray;
    int header = 0;
    int paths = 0;
    // Per path: the usable, over and total captions, and their count statics.
    std::array<std::array<int, 3>, 4> captions{};
    std::array<std::array<int, 3>, 4> counts{};
};

// What the logical view classes differ in.
struct LogicalClass {
    enum class Note { None, FormattedHidden, Emptied };
    struct IdRange {
        int first, last;
    };

    int templateId;
    CellGrid::Kind grid;
    LogicalFamily family;
    std::span<const int> captionIds;  // static of path p's caption
    std::span<const int> captionTexts;
    int overLimitIds;    // entries of m_OverLimitID painted
    int overLimitMarks;  // entries of the model's over-limit marks taken over
    bool blue;
    bool overLimitColor;  // SetOverLimitColor
    CountBlock counts;
    Note note;
    int noteId;
    std::span<const IdRange> activeStatics;  // painted light green with the diagram
    // Paths 4-7 shown only while the model offers the TRZ option, with horizontal scrolling.
    bool trzPaths;
};

class LogicalDiagramView : public DiagramFormView {
  public:
    explicit LogicalDiagramView(const LogicalClass& cls);

    bool IsLogical() const override { return true; }
    int OverLimitIdCount() const override { return m_Class.overLimitIds; }
    int OverLimitMarkCount() const override { return m_Class.overLimitMarks; }
    bool HasBlue() const override { return m_Class.blue; }
    bool HasSelectColor() const override { return true; }
    bool HasOverLimitColor() const override { return m_Class.overLimitColor; }
    bool HasPathSlotDisp() const override { return CountsShown(); }
    bool HasRackSizes() const override { return false; }
    CellGrid Grid() const override { return CellGrid::Logical(m_Class.grid); }

    void OnInitialUpdate() override;
    void SetLogiWindowText() override;
    void Get_Path_Slot_Disp() override;

    std::vector<std::string> m_PathCaption;
    std::string m_QLINote;

  protected:
    bool IsActiveStatic(int id) const override;

  private:
    bool CountsShown() const;
    void SetUpCaptions();
    void SetUpNote();
    void SetUpCountBlock();
    void ShowTrzPaths();
    // The text of each unit of the model by its cell.
    void UnitTexts(CellTexts& texts) const;
    void TakeOverMarks();

    const LogicalClass& m_Class;
    ui::Font m_pCaptionFont;
    ui::Font m_pCountFont;
    ui::Font m_pCellFont;
};
