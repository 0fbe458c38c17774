// TraceDump.h: one dump of a maintenance trace as the trace reader assembles it: the byte ranges
// of its blocks, in order, each in the file that holds it (a trace part for a plain block, the
// dump's own file in the work folder for an unpacked one). The parsers read it as one file; a
// plain block is read where it stands, never copied.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/core/File.h"

class TraceDump {
  public:
    // Appends size bytes from offset of file; the file must stay open as long as the dump is read.
    void Append(const core::File& file, std::uint64_t offset, std::uint64_t size);

    // Reads up to size bytes from offset of the dump; fewer at its end, or where a file gives
    // fewer than its range holds (the file was cut short since its blocks were walked).
    std::size_t ReadAt(std::uint64_t offset, void* buf, std::size_t size) const;
    std::uint64_t Size() const { return m_Size; }
    // Whether a read found a file cut short: what was read of the dump cannot be trusted.
    bool WasCut() const { return m_Cut; }

  private:
    struct Piece {
        const core::File* file;
        std::uint64_t offset;  // in the file
        std::uint64_t size;
        std::uint64_t at;  // where it starts in the dump
    };
    std::vector<Piece> m_Pieces;
    std::uint64_t m_Size = 0;
    mutable bool m_Cut = false;
};
