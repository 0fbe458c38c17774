// LayoutBuilder.h: building both diagrams from box counts (the controller box, then the drive
// boxes in the class's build order, stacked rack by rack and dealt over the paths row by row), and
// the pre-checks that tell from the counts alone whether the boxes fit the racks and the paths;
// written once for every model class, which owns one row of build rules.
#pragma once

#include <array>
#include <functional>
#include <span>
#include <string>

#include "model/BoxCountRules.h"
#include "model/CConstCtrl_Base.h"
#include "model/LimitRows.h"
#include "model/ModelConstants.h"

namespace layout_build {

// Box kinds of the rack step: a 4-unit box (QLI, QL72), a 2-unit box (QLA, QLE, QLY), a 5-unit
// box (QLO).
inline constexpr int kFourUnitBox = 0;
inline constexpr int kTwoUnitBox = 1;
inline constexpr int kFiveUnitBox = 2;

// One drive box type of the build order and its box kind.
struct BuildStep {
    UnitKind type = UnitKind::Other;
    int boxKind = kTwoUnitBox;
};

struct BuildRules {
    // The types in the order they are built; the first typeCount entries count.
    std::array<BuildStep, 5> order{};
    int typeCount = 0;
    // Heights in rack units of the box kinds 0 and 2, and of any other kind.
    int fourUnitHeight = 4;
    int fiveUnitHeight = 2;
    int otherHeight = 2;
    LogicalPos firstBoxCell{};  // the logical cell of the first drive box

    int Height(int boxKind) const;
};

// Moves a logical cell to the next one of the class's fill order.
using CellStep = std::function<void(int& path, int& row)>;
// The path maximum of a path holding that many QL72 boxes.
using PathMax = count_rules::PathMax;

// The counts the class builds: negative counts taken as 0, types outside the build order as 0.
count_rules::BoxCounts UsedCounts(const BuildRules& rules, const count_rules::BoxCounts& counts);

// The rack step: adds the box's height to the rack fill state (rack, position, used height) and
// moves on to the next rack while it does not fit. 0 the box fits in the returned rack, -1 no rack
// has room (the state is then at rack GetRackNum, position 0, nothing used).
int EnableRackPoint(const CConstCtrl_Base& model, const ModelConstants& constants, const BuildRules& rules,
                    int& rack, int& position, int& usedHeight, int boxKind);

// 0 when the counts fit the racks as the builder will stack them, else 18 (also when there is no
// rack or rack 0 cannot hold the controller box).
int CheckEnableSetRack(const CConstCtrl_Base& model, const ModelConstants& constants, const BuildRules& rules,
                       const count_rules::BoxCounts& counts);

// Replaces every unit by the layout of the counts, keeping the controller box's serial number.
// 0 built, 18 a box found no rack with room (the units placed so far stay).
int Build(CConstCtrl_Base& model, const ModelConstants& constants, const BuildRules& rules,
          const CIniSetting& names, const std::string& controllerName, const count_rules::BoxCounts& counts,
          const CellStep& step);

// Builds, runs the model's logical rule chain and numbers the units; a failed build or chain
// leaves no unit at all. 0 or the code that stopped it.
int CreateLayout(CConstCtrl_Base& model, const ModelConstants& constants, const std::function<int()>& build,
                 const std::function<void()>& number);

// Deals the boxes over the paths in build order and weighs each path against its maximum:
// 0, or 48 at the first path (in path order) that is over.
int CheckEnableSetPath(const CConstCtrl_Base& model, const ModelConstants& constants, const BuildRules& rules,
                       const count_rules::BoxCounts& counts, const LogicalPos& firstCell,
                       const CellStep& step, const PathMax& pathMax);

// One step of a base-data check: 0 or a result code.
using CheckStep = std::function<int()>;
// Runs the steps in order; the first code that is not 0 wins and no later step runs.
int CheckSteps(const ModelConstants& constants, std::span<const CheckStep> steps);

}  // namespace layout_build
