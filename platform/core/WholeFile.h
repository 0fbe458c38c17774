// WholeFile.h: reading a small file in one piece, and replacing a file in one step so that a
// failed write never leaves a half-written file behind.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "platform/core/Status.h"

namespace core {

// Reads the regular file at path into bytes. Fails, with bytes emptied, for a missing or
// unreadable path, a folder, a FIFO or device (opened without blocking), and a file longer than
// maxBytes.
Status ReadWholeFile(const std::string& path, std::size_t maxBytes, std::string& bytes);

// Writes bytes to a new temporary file in the folder of path, flushes it to disk and renames it
// over path. On any failure the temporary file is removed and whatever stood at path stays as
// it was. A replaced file keeps its permission bits; a new one gets the usual 0666 less umask.
// An existing file that may not be written (read-only) is refused and left as it is.
Status ReplaceFile(const std::string& path, std::string_view bytes);

}  // namespace core
