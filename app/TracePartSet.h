// TracePartSet.h: whether the ".dat" files in the folder of a chosen trace file form one
// complete set of parts of one trace, and which of them holds part 0, where the import starts.
#pragma once

#include <string>

namespace trace_parts {

// The parts form one set.
inline constexpr int kOneSet = 0;
// No ".dat" entry in the folder, or one that is no regular file or cannot be opened.
inline constexpr int kCannotOpen = 5;
// The files are not one complete set: a number twice, none or two marked last, a number above
// the last part's, a count that does not match, another trace's number or identification, or a
// file shorter than the part header.
inline constexpr int kNotOneSet = 11;

// Examines every ".dat" entry of the folder of chosenPath (up to its last "/"); the chosen file
// itself gets no special treatment. partZeroPath is emptied first and holds the path of part 0
// when the result is kOneSet.
int CheckTraceParts(const std::string& chosenPath, std::string& partZeroPath);

}  // namespace trace_parts
