// FakeDiagram.h: a diagram view interface that has what a test gives it and records what the
// editor and the cells call, for tests of the cells and of the colour service.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "views/CellIds.h"
#include "views/DiagramView.h"

namespace viewtest {

// What a fake view class has.
struct Traits {
    bool logical = true;
    int overLimitIds = 0;
    int overLimitMarks = 0;
    bool blue = false;
    bool selectColor = true;
    bool overLimitColor = false;
    CellGrid grid = CellGrid::Logical(CellGrid::Kind::FourPath);
};

// The setters' arguments as last called; calls in order.
struct ColorCalls {
    std::vector<std::string> order;
    std::array<int, 3> select{};
    std::array<int, 4> overLimit{};
    int blue = -1;
};

class FakeDiagram : public DiagramView {
  public:
    explicit FakeDiagram(Traits traits) : m_Traits(traits) {}

    bool IsLogical() const override { return m_Traits.logical; }
    int OverLimitIdCount() const override { return m_Traits.overLimitIds; }
    int OverLimitMarkCount() const override { return m_Traits.overLimitMarks; }
    bool HasBlue() const override { return m_Traits.blue; }
    bool HasSelectColor() const override { return m_Traits.selectColor; }
    bool HasOverLimitColor() const override { return m_Traits.overLimitColor; }
    bool HasPathSlotDisp() const override { return false; }
    bool HasRackSizes() const override { return false; }
    CellGrid Grid() const override { return m_Traits.grid; }
    void OnInitialUpdate() override {}
    void SetLogiWindowText() override { ++logiRewrites; }
    void SetPhysiWindowText() override { ++physiRewrites; }
    void ClearWindowText() override { ++clears; }
    void Repaint() override {}
    void SetSelectColor(int selected, int dropped, int overLimit) override {
        colors.order.push_back("select");
        colors.select = {selected, dropped, overLimit};
    }
    void SetOverLimitColor(int id2, int id3, int id4, int id5) override {
        colors.order.push_back("overLimit");
        colors.overLimit = {id2, id3, id4, id5};
    }
    void SetBlueColor(int id) override {
        colors.order.push_back("blue");
        colors.blue = id;
    }

    int logiRewrites = 0, physiRewrites = 0, clears = 0;
    ColorCalls colors;

  private:
    Traits m_Traits;
};

}  // namespace viewtest
