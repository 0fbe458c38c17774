// DiagramFormView.h: what every diagram view shares: a form view that implements the diagram
// view interface, owns its cells, paints them gold (selection), light yellow (over-limit marks)
// and light cyan (blue mark), and paints its captions and background light green while its
// diagram is the editor's active one. Each view class adds its grid, texts and marks.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "platform/ui/Color.h"
#include "platform/ui/Font.h"
#include "platform/ui/FormView.h"
#include "views/CEditForDaD.h"
#include "views/DiagramView.h"

class DiagramFormView : public ui::FormView, public DiagramView {
  public:
    explicit DiagramFormView(int templateId);
    ~DiagramFormView() override;

    void ShowNewModel() override;
    void ClearWindowText() override;
    void SetSelectColor(int selected, int dropped, int overLimit) override;
    void SetOverLimitColor(int id2, int id3, int id4, int id5) override;
    void SetBlueColor(int id) override;
    void Repaint() override;

    // The two gold cells.
    int m_SelectID1 = 0;
    int m_SelectID2 = 0;

    static constexpr ui::Color kColorActive = ui::RGB(200, 250, 200);
    static constexpr ui::Color kColorCell = ui::RGB(250, 250, 250);
    static constexpr ui::Color kColorSelect = ui::RGB(255, 215, 0);
    static constexpr ui::Color kColorOverLimit = ui::RGB(255, 255, 153);
    static constexpr ui::Color kColorBlue = ui::RGB(153, 255, 255);

  protected:
    // The face of the view's fonts in its language.
    std::string Face() const;
    // Makes the cells of the view's grid its cells: cell font, members, drop target, settings.
    void SetUpCells(const ui::Font& cellFont);
    // Writes a text of the model (code page 932 bytes) into cell id.
    void WriteCell(int id, const std::string& text);
    // Texts of the model by cell id, as a rewrite gathers them.
    using CellTexts = std::map<int, std::string>;
    // Rewrites the cells from the texts gather finds: each cell is written once, those without a
    // text emptied, and a cell whose text stays is not repainted. When gather fails, what it found
    // is shown before the failure goes on, as a rewrite cell by cell would have left it.
    void RewriteCells(const std::function<void(CellTexts&)>& gather);
    // Shows the system-error message of where in the view's language; a failure while painting
    // or dragging is shown once, since it would come again at every repaint or move.
    void ReportFailure(const char* where, bool once);
    // Scrolls the view while a drag goes over it: one line left while the pointer is at client
    // x 0..74, one line right above 380. Always offers a copy.
    ui::DropEffect ScrollNearEdges();

    // A caption, label or count static that is painted light green while the view's diagram is
    // the active one.
    virtual bool IsActiveStatic(int id) const = 0;

    void OnCtlColor(int id, ui::CtlType type, ui::CtlColor& colors) override;
    bool OnEraseBkgnd(ui::DC& dc) override;

    std::map<int, CEditForDaD> m_EditCell;
    ui::Color m_ColorFace;

  private:
    bool IsActive() const;
    ui::Color CellColor(int id) const;
    // The cells painted in another colour than an ordinary cell's, as far as the view knows.
    std::vector<int> MarkedCells() const;
    void ShowCellTexts(CellTexts texts);
    // Runs change (a colour setter's) and repaints the cells whose colour it changed.
    void RepaintChangedColours(const std::function<void()>& change);
    bool m_FailureShown = false;
};
