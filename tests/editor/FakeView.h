// FakeView.h: a diagram view without a window for the editor's tests. It keeps one text per
// cell position of its diagram (what the cell would show), records the calls it gets, and reads
// its rack sizes from texts the test types.
#pragma once

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "views/DiagramView.h"

class FakeView : public DiagramView {
  public:
    struct Traits {
        bool logical = true;
        int marks = 0;  // over-limit ids and marks
        bool blue = false;
        bool pathSlots = false;
    };
    explicit FakeView(Traits traits) : m_Traits(traits) {}

    // Calls in order: "text", "clear", "path slots", "init racks", "select a,b,c", "over a,b,c,d",
    // "blue a".
    std::vector<std::string> calls;
    // Unit type and id by position (path or rack, height), as the last rewrite wrote them.
    std::map<std::pair<int, int>, std::string> cells;
    // The rack-size edits as typed, rack by rack.
    std::vector<std::string> rackTexts;

    bool IsLogical() const override { return m_Traits.logical; }
    int OverLimitIdCount() const override { return m_Traits.marks; }
    int OverLimitMarkCount() const override { return m_Traits.marks; }
    bool HasBlue() const override { return m_Traits.blue; }
    bool HasSelectColor() const override { return true; }
    bool HasOverLimitColor() const override { return m_Traits.marks == kMaxMarks; }
    bool HasPathSlotDisp() const override { return m_Traits.pathSlots; }
    bool HasRackSizes() const override { return !m_Traits.logical; }
    CellGrid Grid() const override {
        return m_Traits.logical ? CellGrid::Logical(CellGrid::Kind::FourPath) : CellGrid::Physical(10, 21);
    }

    void OnInitialUpdate() override {}
    void SetLogiWindowText() override { Rewrite(); }
    void SetPhysiWindowText() override { Rewrite(); }
    void ClearWindowText() override;
    void Get_Path_Slot_Disp() override { calls.push_back("path slots"); }
    int Get_RackUnitSize(int rackIndex) override;
    void Init_RackUnitSize() override;
    void SetSelectColor(int selected, int second, int overLimit) override;
    void SetOverLimitColor(int id2, int id3, int id4, int id5) override;
    void SetBlueColor(int id) override;
    void Repaint() override {}

    // "select 0,0,m" of the last select call, or empty.
    std::string LastCall(const std::string& prefix) const;

  private:
    void Rewrite();
    Traits m_Traits;
};
