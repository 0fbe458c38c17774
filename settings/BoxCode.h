// BoxCode.h: the optional box code of a new configuration: which codes the main dialog accepts,
// and the padded form the editor hands to the model as the controller's serial number.
#pragma once

#include <string>
#include <string_view>

inline constexpr std::size_t kBoxCodeMaxLength = 8;

// Empty, or 1 to maxLength ASCII letters and digits.
bool IsValidBoxCode(std::string_view code, std::size_t maxLength = kBoxCodeMaxLength);

// code filled with blanks on the right to length; an empty code, or one of length or more, is
// unchanged.
std::string PadBoxCodeTo(std::string_view code, std::size_t length);

// A code of 1 to 7 characters filled with blanks on the right to 8; a 6-character code stays as
// it is for ORN QX (model codes 4 and 6); an empty or longer code is unchanged.
std::string PadBoxCode(std::string_view code, int modelCode);
