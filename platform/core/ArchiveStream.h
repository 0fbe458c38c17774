// ArchiveStream.h: the input stream that the LHA library reads an archive through: a byte
// range of an open file, read through a large buffer. A read or skip that wants bytes past the
// end of the range fails, so the library can never wait for data that will not come.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/core/File.h"

namespace core {

class ArchiveStream {
  public:
    static constexpr std::size_t kBufferSize = 64 * 1024;

    // The archive is the size bytes of file from offset; the file must outlive the stream.
    ArchiveStream(const File& file, std::uint64_t offset, std::uint64_t size);

    // Fills buf with size bytes, fewer only at the end of the range; -1 when no byte is left
    // for a request, or the file cannot be read.
    int Read(void* buf, std::size_t size);
    // Passes over bytes; false, with nothing passed over, when fewer are left.
    bool Skip(std::size_t bytes);

  private:
    std::size_t Buffered() const { return m_BufferEnd - m_BufferPos; }
    bool Refill();

    const File& m_File;
    std::uint64_t m_Next;  // file offset of the first byte after the buffer
    std::uint64_t m_End;   // file offset of the end of the range
    std::vector<unsigned char> m_Buffer;
    std::size_t m_BufferPos = 0;
    std::size_t m_BufferEnd = 0;
};

}  // namespace core
