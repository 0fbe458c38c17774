#include "files/MmBlockScanner.h"

#include <algorithm>
#include <cctype>
#include <cstring>
#include <string_view>

namespace {

constexpr std::uint64_t kPartHeaderSize = 64;
constexpr std::size_t kMarkSize = 5;  // "MM", two hexadecimal digits, a blank
// A search for a mark first reads a small window, as the next block mostly follows at once, and
// goes on in large reads through a gap.
constexpr std::size_t kProbeSize = 4096;
constexpr std::size_t kBufferSize = 1 << 20;

bool IsHex(char c) {
    return std::isxdigit(static_cast<unsigned char>(c)) != 0;
}

int HexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    return std::tolower(static_cast<unsigned char>(c)) - 'a' + 10;
}

bool isBlockMark(const char* w) {
    return w[0] == 'M' && w[1] == 'M' && IsHex(w[2]) && IsHex(w[3]) && w[4] == ' ';
}

int blockHeaderLength(const char* w) {
    return HexValue(w[2]) * 16 + HexValue(w[3]);
}

bool IsSpace(char c) {
    return std::isspace(static_cast<unsigned char>(c)) != 0;
}

// One "0x%x" field of the block header text: "0x" and at least one hexadecimal digit, the value
// held in 32 bits as the format's unsigned int holds it.
bool ReadHexField(std::string_view& text, std::uint64_t& value) {
    while (!text.empty() && IsSpace(text.front())) text.remove_prefix(1);
    if (text.size() < 3 || text[0] != '0' || text[1] != 'x' || !IsHex(text[2])) return false;
    text.remove_prefix(2);
    value = 0;
    int digits = 0;
    for (; !text.empty() && IsHex(text.front()); text.remove_prefix(1)) {
        value = value * 16 + static_cast<std::uint64_t>(HexValue(text.front()));
        if (value != 0 && ++digits > 8) return false;
    }
    return true;
}

// The block header text read with "%s 0x%x 0x%x": name, an unused number, the data size.
bool ParseBlockHeader(std::string_view text, std::string& name, std::uint64_t& size) {
    text = text.substr(0, text.find('\0'));
    while (!text.empty() && IsSpace(text.front())) text.remove_prefix(1);
    std::size_t end = 0;
    while (end < text.size() && !IsSpace(text[end])) ++end;
    if (end == 0) return false;
    name.assign(text.substr(0, end));
    text.remove_prefix(end);
    std::uint64_t unused = 0;
    return ReadHexField(text, unused) && ReadHexField(text, size);
}

}  // namespace

MmBlockScanner::MmBlockScanner(const core::File& part)
    : m_Part(part), m_End(part.Size()), m_Pos(kPartHeaderSize), m_Buffer(kProbeSize) {}

std::size_t MmBlockScanner::Fill(std::uint64_t pos, std::size_t want, std::size_t read) {
    const std::uint64_t bufferEnd = m_BufferStart + m_BufferLength;
    const std::uint64_t wantEnd = std::min(m_End, pos + want);
    if (pos < m_BufferStart || wantEnd > bufferEnd) {
        const std::size_t size = std::max(want, read);
        if (m_Buffer.size() < size) m_Buffer.resize(size);
        m_BufferStart = pos;
        m_BufferLength = m_Part.ReadAt(pos, m_Buffer.data(), size);
    }
    const std::uint64_t end = m_BufferStart + m_BufferLength;
    return end > pos ? static_cast<std::size_t>(end - pos) : 0;
}

// Moves m_Pos to the first block mark at or after it that lies wholly within the part.
bool MmBlockScanner::FindMark() {
    for (std::size_t read = kProbeSize;; read = kBufferSize) {
        const std::size_t have = Fill(m_Pos, kMarkSize, read);
        if (have < kMarkSize) return false;
        const char* from = At(m_Pos);
        const std::size_t last = have - kMarkSize;  // the last offset a whole mark fits at
        for (const char* p = from; p <= from + last;) {
            if (isBlockMark(p)) {
                m_Pos += static_cast<std::uint64_t>(p - from);
                return true;
            }
            const void* next = std::memchr(p + 1, 'M', static_cast<std::size_t>(from + last - p));
            if (!next) break;
            p = static_cast<const char*>(next);
        }
        m_Pos += last + 1;
    }
}

MmBlockScanner::Step MmBlockScanner::Next(Block& block) {
    if (m_Pos > m_End || m_End - m_Pos < kMarkSize) return Step::kDone;
    if (!FindMark()) return Step::kMalformed;
    const std::size_t length = static_cast<std::size_t>(blockHeaderLength(At(m_Pos)));
    const std::uint64_t textAt = m_Pos + kMarkSize;
    if (Fill(textAt, length, kProbeSize) < length) return Step::kMalformed;
    if (!ParseBlockHeader(std::string_view(At(textAt), length), block.name, block.size))
        return Step::kMalformed;
    block.start = textAt + length;
    m_Pos = block.start + block.size;
    return Step::kBlock;
}
