// CWiringPQDlg.h: the cable figure view of the ten-rack models with four paths and two
// controllers: a bordered box per rack position, a caption picture above each rack, and over
// them the port symbols and the cables of both controllers in the current highlight mode. A
// click on a unit selects it, highlights its cables and tells the host dialog.
#pragma once

#include <memory>

#include "cable/FigureRow.h"
#include "cable/WiringLayout.h"
#include "cable/WiringView.h"
#include "platform/ui/FormView.h"

class CWiringPQDlg : public ui::FormView, public WiringView {
  public:
    // Drawing flags: the boxes exist, the figure may be drawn, the host asked for a repaint.
    static constexpr unsigned kBoxesMade = 0x80000000u;
    static constexpr unsigned kMayDraw = 0x40000000u;
    static constexpr unsigned kFirstDrawn = 0x20000000u;
    static constexpr unsigned kRepaintRequest = 0x10000000u;

    CWiringPQDlg();
    ~CWiringPQDlg() override;

    void OnInitialUpdate() override;
    void SetSelectUnit(int unitStaticId) override;
    void SetLineMode(int lineMode) override;
    void SetPaintFlag(unsigned bits) override;
    void SetStaticWindowText() override;

    unsigned m_PaintFlag = 0;
    int m_SelectUnit = 0;
    int m_LineMode = 0;

  protected:
    // A view of another figure row, on its own form template.
    CWiringPQDlg(int templateId, const FigureRow& row);

    bool PreTranslateMessage(const ui::Message& msg) override;
    void OnCtlColor(int id, ui::CtlType type, ui::CtlColor& colors) override;
    void OnDraw(ui::DC& dc) override;

  private:
    void CreateStaticRack();
    void CreateBitmap();
    void WindowView(ui::DC& dc);
    void InOutFigure(ui::DC& dc);
    void LineCableFigure(ui::DC& dc, int mode);
    // Selects the unit at a click; false when the click hits none.
    bool SelectAt(ui::Point client);
    ui::Color ColorSelect(int id) const;
    ui::Point ToClient(ui::Point figure) const;
    ui::Rect ToClient(ui::Rect figure) const;
    void SetScrollFromFigure();

    const FigureRow& m_Row;
    std::unique_ptr<WiringLayout> m_Layout;
    ui::Font m_Font;
    bool m_PaintErrorShown = false;
};
