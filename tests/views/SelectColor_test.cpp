/*
 * Tests of ServeSelectColor, which hands a view's selection ids and over-limit marks to its colour
 * setters and copies its marks out to a five-entry array and a blue value. Each test builds a
 * FakeDiagram from Traits and sets its marks. It then checks which setters ran and in what order,
 * the values each received, and the two outputs.
 */
#include "views/SelectColor.h"

#include <gtest/gtest.h>

#include "tests/views/FakeDiagram.h"

namespace {

using viewtest::FakeDiagram;
using viewtest::Traits;

// With five ids, five marks, blue and the over-limit colour on, the setters run in the order
// select, overLimit, blue. Select gets both selection ids plus mark 4001, overLimit gets the other
// four marks 4002..4005, and blue gets 4010; both outputs receive the marks.
TEST(SelectColor, AFiveMarkViewWithBlueGetsEverySetterInOrder) {
    FakeDiagram view(Traits{.overLimitIds = 5, .overLimitMarks = 5, .blue = true, .overLimitColor = true});
    view.m_OverLimitMark = {4001, 4002, 4003, 4004, 4005};
    view.m_BlueMark = 4010;
    std::array<int, 5> disp{};
    int blue = 0;
    ServeSelectColor(view, 4020, 4021, disp, blue);
    EXPECT_EQ(view.colors.order, (std::vector<std::string>{"select", "overLimit", "blue"}));
    EXPECT_EQ(view.colors.select, (std::array<int, 3>{4020, 4021, 4001}));
    EXPECT_EQ(view.colors.overLimit, (std::array<int, 4>{4002, 4003, 4004, 4005}));
    EXPECT_EQ(view.colors.blue, 4010);
    EXPECT_EQ(disp, (std::array<int, 5>{4001, 4002, 4003, 4004, 4005}));
    EXPECT_EQ(blue, 4010);
}

// With one id and three marks, only select runs. The output array takes the first three marks and
// zeros the last two, and blue keeps its prior 7.
TEST(SelectColor, AThreeMarkViewPassesOnlyItsFirstMark) {
    FakeDiagram view(Traits{.overLimitIds = 1, .overLimitMarks = 3});
    view.m_OverLimitMark = {4001, 4002, 4003, 4004, 4005};
    std::array<int, 5> disp{};
    int blue = 7;
    ServeSelectColor(view, 4020, 0, disp, blue);
    EXPECT_EQ(view.colors.order, (std::vector<std::string>{"select"}));
    EXPECT_EQ(view.colors.select, (std::array<int, 3>{4020, 0, 4001}));
    EXPECT_EQ(disp, (std::array<int, 5>{4001, 4002, 4003, 0, 0}));
    EXPECT_EQ(blue, 7);
}

// Default Traits still call select, which gets 0 as its third value even though the view holds
// mark 4001.
TEST(SelectColor, AViewWithoutMarksGetsTheSelectionOnly) {
    FakeDiagram view(Traits{});
    view.m_OverLimitMark = {4001, 0, 0, 0, 0};
    std::array<int, 5> disp{};
    int blue = 0;
    ServeSelectColor(view, 4030, 4031, disp, blue);
    EXPECT_EQ(view.colors.order, (std::vector<std::string>{"select"}));
    EXPECT_EQ(view.colors.select, (std::array<int, 3>{4030, 4031, 0}));
}

// With the select colour off, no setter runs and both outputs keep their prior 9s.
TEST(SelectColor, AViewWithoutColourSettersTakesNoPart) {
    FakeDiagram view(Traits{.logical = false, .selectColor = false, .grid = CellGrid::Physical(5, 20)});
    view.m_OverLimitMark = {5001, 0, 0, 0, 0};
    std::array<int, 5> disp{9, 9, 9, 9, 9};
    int blue = 9;
    ServeSelectColor(view, 5000, 0, disp, blue);
    EXPECT_TRUE(view.colors.order.empty());
    EXPECT_EQ(disp, (std::array<int, 5>{9, 9, 9, 9, 9}));
    EXPECT_EQ(blue, 9);
}

}  // namespace
