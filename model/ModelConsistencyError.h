// ModelConsistencyError.h: raised when the unit list breaks a pairing rule the operation relies
// on, such as a QLI half whose partner is missing at its physical position.
#pragma once

#include <stdexcept>

class ModelConsistencyError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};
