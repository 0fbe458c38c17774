// RuleChain.h: runs a rule chain, an ordered list of small checks in which the first failure
// wins, each check with the code mapping the chain applies to its result.
#pragma once

#include <functional>
#include <initializer_list>
#include <string>

#include "platform/core/TraceLog.h"
#include "model/ResultCodes.h"

namespace chain {

// What the chain reports for a failing check: its own code, or `to` in place of `from`
// (kAnyFailure maps every non-zero result).
struct Map {
    static constexpr int kAnyFailure = -1;
    int from = 0;
    int to = 0;

    int Apply(int code) const {
        if (code == rc::kOk || from == 0) return code;
        return from == kAnyFailure || code == from ? to : code;
    }
};

inline constexpr Map kAsIs{};
// Every failure becomes `to`.
constexpr Map AnyTo(int to) {
    return {Map::kAnyFailure, to};
}
// The one result `from` becomes `to`; every other failure is reported as it is.
constexpr Map From(int from, int to) {
    return {from, to};
}

struct Step {
    std::function<int()> check;
    Map map = kAsIs;
};

// Runs the steps in order and returns the mapped code of the first failing one, or 0. An
// exception is traced with the chain's name and the step number and passed on.
inline int Run(const char* name, std::initializer_list<Step> steps) {
    int spot = 0;
    try {
        for (const Step& step : steps) {
            ++spot;
            if (const int code = step.map.Apply(step.check()); code != rc::kOk) return code;
        }
        return rc::kOk;
    } catch (...) {
        TraceLog(std::string(name) + "  exception. SpotCode=" + std::to_string(spot));
        throw;
    }
}

}  // namespace chain
