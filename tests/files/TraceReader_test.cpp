/*
 * Checks, case by case, how TraceReader::partNumber takes a part's number from its file name.
 */
#include "files/TraceReader.h"

#include <gtest/gtest.h>

namespace {

TEST(TraceReaderPartNumber, TakesTheLastDigitRunBeforeTheDot) {
    struct Case {
        const char* name;
        int number;
    };
    // It takes the last digit run before the first dot, which may be followed only by an uppercase
    // S, C or E. Five digits or any other letter give 0.
    const Case kCases[] = {
        {"TRACE_1.dat", 1},  {"TRACE_10.dat", 10},
        {"A1B22.dat", 22},   {"T12S.dat", 12},
        {"T12C.dat", 12},    {"T12E.dat", 12},
        {"T12X.dat", 0},     {"T12SX.dat", 0},
        {"T1234.dat", 1234}, {"T12345.dat", 0},
        {"NONE.dat", 0},     {"T7", 7},
        {"T3.5.dat", 3},     {"", 0},
        {"T12s.dat", 0},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(TraceReader::partNumber(c.name), c.number);
    }
}

}  // namespace
