// TraceResultCodes.h: the result codes of reading a maintenance trace and parsing its dumps;
// 0 is success. The editor turns kOpenFailed into "Log file loading has failed." and every
// other code into "Log file contains inaccurate information.".
#pragma once

namespace trace_rc {

inline constexpr int kOk = 0;
// "FILE_INFO" is missing, or the load ended on an unexpected exception.
inline constexpr int kNoFileInfo = 1;
// The version text is not one of a known layout, or the model letter is unknown.
inline constexpr int kBadVersion = 2;
// Going to an offset failed.
inline constexpr int kSeekFailed = 3;
// Header byte 36 is not 0.
inline constexpr int kBadHeaderByte = 4;
// A part, a dump file or a temporary file could not be opened or created, a multi-part folder
// holds no "*.dat" file, or a plain block reaches past the end of its part or was cut short
// before its dump was read.
inline constexpr int kOpenFailed = 5;
// The settings or the set refuse the trace, or the dumps hold a value the import cannot take.
inline constexpr int kRefused = 6;
// A read came up short, or a block mark or block header text is malformed.
inline constexpr int kShortRead = 7;
// Unpacking a block failed; also an empty BKRT or DI2O dump.
inline constexpr int kUnpackFailed = 8;
// A temporary archive could not be deleted.
inline constexpr int kDeleteFailed = 9;
// A write came up short.
inline constexpr int kShortWrite = 10;

}  // namespace trace_rc
