/*
 * Checks DecideDragOver on a table of DragState values, each paired with the answer the cells give
 * for it: Accept, Refuse, or AskView to leave the choice to the view.
 */
#include "views/DropDecision.h"

#include <gtest/gtest.h>

namespace {

struct Case {
    const char* name;
    DragState drag;
    DropAnswer answer;
};

// Logical and physical ids never mix, and a missing format or a source id of 0 refuses. Physical
// drags with 4 to 10 in the fourth field ask the view, while 0, 3 and 11 accept. The eight-path
// model code 13 asks the view for a logical drag but accepts a physical one.
const Case kCases[] = {
    {"LogicalToLogical", {true, 4001, 4005, 0, 5}, DropAnswer::Accept},
    {"PhysicalToPhysicalTwoRacks", {true, 5001, 5003, 0, 0}, DropAnswer::Accept},
    {"PhysicalThreeRacksOfOrn250", {true, 5001, 5003, 3, 5}, DropAnswer::Accept},
    {"DataWithoutTheFormat", {false, 4001, 4005, 0, 5}, DropAnswer::Refuse},
    {"NoSourceCell", {true, 0, 4005, 0, 5}, DropAnswer::Refuse},
    {"LogicalOverPhysical", {true, 4001, 5005, 10, 5}, DropAnswer::Refuse},
    {"PhysicalOverLogical", {true, 5001, 4005, 10, 13}, DropAnswer::Refuse},
    {"PhysicalFourRacksAsksView", {true, 5001, 5003, 4, 5}, DropAnswer::AskView},
    {"PhysicalTenRacksAsksView", {true, 5001, 5003, 10, 11}, DropAnswer::AskView},
    {"PhysicalElevenRacksAccepts", {true, 5001, 5003, 11, 5}, DropAnswer::Accept},
    {"EightPathLogicalAsksView", {true, 4001, 4100, 0, 13}, DropAnswer::AskView},
    {"EightPathPhysicalTwoRacksAccepts", {true, 5001, 5003, 0, 13}, DropAnswer::Accept},
    {"FormatMissingBeforeDiagram", {false, 4001, 5005, 10, 13}, DropAnswer::Refuse},
};

// Each state is traced by name, so a failing row shows which case broke.
TEST(DropDecision, AnswersEveryDragStateAsTheCellsDo) {
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(DecideDragOver(c.drag), c.answer);
    }
}

}  // namespace
