// MmBlockScanner.h: walks the MM blocks of one trace part in a single pass, reading the part
// through a buffer (a small read where the next block follows at once, large reads through a
// gap): the bytes between blocks are searched for the next block mark in the buffer, and the
// data of a block is passed over, not read.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/core/File.h"

class MmBlockScanner {
  public:
    struct Block {
        std::string name;
        std::uint64_t start = 0;  // offset of the data in the part
        std::uint64_t size = 0;   // as the header text says; it may reach past the end of the part
    };
    enum class Step { kBlock, kDone, kMalformed };

    // The blocks start at offset 64 of the part, after its header.
    explicit MmBlockScanner(const core::File& part);

    // The next block; kDone when fewer than 5 bytes are left; kMalformed when 5 or more bytes
    // hold no block mark, or the header text after the mark is cut short or malformed.
    Step Next(Block& block);

  private:
    // Makes the bytes from pos on available in the buffer, up to want of them (fewer at the end
    // of the part), reading at least read bytes when it reads; returns how many there are from
    // pos to the end of the buffer.
    std::size_t Fill(std::uint64_t pos, std::size_t want, std::size_t read);
    const char* At(std::uint64_t pos) const { return m_Buffer.data() + (pos - m_BufferStart); }
    bool FindMark();

    const core::File& m_Part;
    std::uint64_t m_End;
    std::uint64_t m_Pos;
    std::vector<char> m_Buffer;
    std::uint64_t m_BufferStart = 0;
    std::size_t m_BufferLength = 0;
};
