// ModelInput.h: the byte form in which the model fuzz target receives a configuration: model
// code, options, box counts, racks and an arbitrary unit list. Decode accepts any bytes; Encode
// writes a configuration back in that form, for the seed corpus.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "model/CConstCtrl_Base.h"

namespace fuzz {

struct ModelInput {
    int modelCode = 0;
    int language = 1;
    int sdControl = 0, onoffHdd = 0, onoffTrz = 0, hddMode = 0, trzMode = 0, ctlOnly = 0;
    std::array<int, 6> counts{};  // QLA, QLE, QLI, QLO, QLY, QL72
    std::vector<RackRecord> racks;
    std::vector<UnitRecord> units;
};

ModelInput DecodeModelInput(std::string_view bytes);
std::string EncodeModelInput(const ModelInput& input);

// The model of the input's code with its settings, options, racks and units, as they are.
std::unique_ptr<CConstCtrl_Base> MakeModel(const ModelInput& input);

}  // namespace fuzz
