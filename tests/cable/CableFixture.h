// CableFixture.h: ten-rack ORN QX configurations for the cable figure tests, written as unit texts
// of the model fixture, and the box id of a rack position.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "cable/WiringLayout.h"
#include "tests/model/ModelFixture.h"

namespace cable_test {

inline std::unique_ptr<CConstCtrl_Base> TenRacks(const std::vector<std::string>& units) {
    return model_test::ModelOfCode(4, units, {42, 42, 42, 42, 42, 42, 42, 42, 42, 42});
}

inline const std::string kController = "ORN_QX L-2,-2 P0,0 #00";

inline int Id(int rack, int row) {
    return WiringLayout::IdOf(rack, row);
}

}  // namespace cable_test
