/*
 * Serves a byte range of a File to the LHA library through a 64 KiB buffer: Read drains the buffer
 * and calls Refill whenever it runs empty, while Skip moves the buffer position and the next file
 * offset without reading anything.
 */
#include "platform/core/ArchiveStream.h"

#include <algorithm>
#include <cstring>
#include <limits>

namespace core {

ArchiveStream::ArchiveStream(const File& file, std::uint64_t offset, std::uint64_t size)
    : m_File(file), m_Next(offset), m_End(offset + size), m_Buffer(kBufferSize) {}

bool ArchiveStream::Refill() {
    const std::size_t want =
        static_cast<std::size_t>(std::min<std::uint64_t>(m_Buffer.size(), m_End - m_Next));
    // At the end of the range Refill reports that no data is left without touching the file.
    if (want == 0) return false;
    const std::size_t got = m_File.ReadAt(m_Next, m_Buffer.data(), want);
    m_Next += got;
    m_BufferPos = 0;
    m_BufferEnd = got;
    return got > 0;
}

int ArchiveStream::Read(void* buf, std::size_t size) {
    size = std::min<std::size_t>(size, std::numeric_limits<int>::max());
    auto* out = static_cast<unsigned char*>(buf);
    std::size_t done = 0;
    while (done < size) {
        if (Buffered() == 0 && !Refill()) break;
        const std::size_t n = std::min(size - done, Buffered());
        std::memcpy(out + done, m_Buffer.data() + m_BufferPos, n);
        m_BufferPos += n;
        done += n;
    }
    // A request that yields no byte at all gives -1, so the library sees the end of the range or a
    // failed file read as an error rather than as a read of 0 bytes.
    return (done == 0 && size > 0) ? -1 : static_cast<int>(done);
}

bool ArchiveStream::Skip(std::size_t bytes) {
    if (bytes > Buffered() + (m_End - m_Next)) return false;
    const std::size_t inBuffer = std::min(bytes, Buffered());
    m_BufferPos += inBuffer;
    m_Next += bytes - inBuffer;
    return true;
}

}  // namespace core
