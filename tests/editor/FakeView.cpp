/*
 * Implements the fake view's side effects. Each overridden call appends a text tag to calls, and
 * the color setters also store their ids in the base's over-limit and blue fields. Rewrite
 * rebuilds the cell map from the model's units, using logical or physical coordinates as the
 * traits choose. It then moves the model's marks into the view and zeroes them in the model.
 * Get_RackUnitSize reads back whatever rackTexts holds, so a test may overwrite those texts after
 * Init_RackUnitSize has filled them from the model.
 */
#include "tests/editor/FakeView.h"

#include <charconv>

#include "model/CConstCtrl_Base.h"

void FakeView::ClearWindowText() {
    calls.push_back("clear");
    // Clearing also drops the cells, so a check after a clear sees none until the next rewrite.
    cells.clear();
}

// The number at the start of the text, as the edit's integer read gives it; 0 for none.
int FakeView::Get_RackUnitSize(int rackIndex) {
    // An index past the typed texts counts as an edit with no number and gives 0.
    if (rackIndex >= static_cast<int>(rackTexts.size())) return 0;
    const std::string& text = rackTexts[rackIndex];
    int size = 0;
    // from_chars stops at the first character that is not part of a number and leaves size
    // unchanged on failure, so "12a" gives 12 while "abc", "" or an overflowing value gives 0.
    std::from_chars(text.data(), text.data() + text.size(), size);
    return size;
}

void FakeView::Init_RackUnitSize() {
    calls.push_back("init racks");
    rackTexts.clear();
    // One text per model rack, in rack order, so Get_RackUnitSize returns the model's sizes until
    // a test changes a text.
    for (int rack = 0; rack < m_cls_ConstCtrl->GetRackNum(); ++rack)
        rackTexts.push_back(std::to_string(m_cls_ConstCtrl->GetRackUnitSize(rack)));
}

void FakeView::SetSelectColor(int selected, int second, int overLimit) {
    calls.push_back("select " + std::to_string(selected) + "," + std::to_string(second) + "," +
                    std::to_string(overLimit));
    // Slot 0 holds the over-limit id of the selection call; SetOverLimitColor fills slots 1 to 4.
    m_OverLimitID[0] = overLimit;
}

void FakeView::SetOverLimitColor(int id2, int id3, int id4, int id5) {
    calls.push_back("over " + std::to_string(id2) + "," + std::to_string(id3) + "," + std::to_string(id4) +
                    "," + std::to_string(id5));
    m_OverLimitID[1] = id2;
    m_OverLimitID[2] = id3;
    m_OverLimitID[3] = id4;
    m_OverLimitID[4] = id5;
}

void FakeView::SetBlueColor(int id) {
    calls.push_back("blue " + std::to_string(id));
    m_BlueID = id;
}

std::string FakeView::LastCall(const std::string& prefix) const {
    for (auto it = calls.rbegin(); it != calls.rend(); ++it)
        if (it->rfind(prefix, 0) == 0) return *it;
    return {};
}

// Writes every unit of the view's diagram into its cell and takes the model's marks over, as a
// view's rewrite does.
void FakeView::Rewrite() {
    calls.push_back("text");
    cells.clear();
    CConstCtrl_Base& model = *m_cls_ConstCtrl;
    for (const UnitRecord& unit : model.m_ConstData) {
        // A logical view places a unit by path number and logical height, a physical one by rack
        // number and physical height.
        const int place = m_Traits.logical ? unit.L_PathNo : unit.P_RackNo;
        const int height = m_Traits.logical ? unit.L_Height : unit.P_Height;
        // A unit with a negative place or height, such as the controller at L-2,-2, gets no cell.
        if (place < 0 || height < 0) continue;
        std::string& cell = cells[{place, height}];
        // Units at the same cell are joined by "+", e.g. "QLI","A" then "QLI","B" give
        // "QLIA+QLIB".
        cell += (cell.empty() ? "" : "+") + unit.UnitData + unit.QLI_ID + unit.UnitID;
    }
    std::array<int, kMaxMarks>& marks =
        m_Traits.logical ? model.m_OverLimitMark_Logi : model.m_OverLimitMark_Physi;
    int& blue = m_Traits.logical ? model.m_BlueMark_Logi : model.m_BlueMark_Physi;
    // Only the first m_Traits.marks marks are taken. Each is reset to 0 in the model, so a second
    // rewrite without new marks shows zeros.
    for (int i = 0; i < m_Traits.marks; ++i) {
        m_OverLimitMark[i] = marks[i];
        marks[i] = 0;
    }
    // The blue mark moves the same way, but only when the traits give the view one.
    if (m_Traits.blue) {
        m_BlueMark = blue;
        blue = 0;
    }
}
