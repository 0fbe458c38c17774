/*
 * Presents a run of byte ranges, taken from several open files, as one contiguous dump. Append
 * records each range with its start in the dump. ReadAt binary-searches for the range that holds
 * an offset, then reads across the ranges that follow until the request is met or a file gives
 * fewer bytes.
 */
#include "files/TraceDump.h"

#include <algorithm>

void TraceDump::Append(const core::File& file, std::uint64_t offset, std::uint64_t size) {
    // Empty ranges are dropped, so every piece covers at least one dump byte.
    if (size == 0) return;
    m_Pieces.push_back(Piece{&file, offset, size, m_Size});
    m_Size += size;
}

std::size_t TraceDump::ReadAt(std::uint64_t offset, void* buf, std::size_t size) const {
    auto* out = static_cast<char*>(buf);
    std::size_t done = 0;
    // The first piece that ends after offset; the pieces follow each other without a hole.
    auto piece = std::upper_bound(m_Pieces.begin(), m_Pieces.end(), offset,
                                  [](std::uint64_t at, const Piece& p) { return at < p.at + p.size; });
    for (; piece != m_Pieces.end() && done < size; ++piece) {
        // skip is nonzero only in the first piece read; e.g. pieces at 0 (size 10) and 10 (size
        // 5), offset 8, size 6: 2 bytes at skip 8, then 4 at skip 0.
        const std::uint64_t skip = offset + done - piece->at;
        const auto want = static_cast<std::size_t>(std::min<std::uint64_t>(size - done, piece->size - skip));
        const std::size_t got = piece->file->ReadAt(piece->offset + skip, out + done, want);
        done += got;
        if (got != want) {
            m_Cut = true;
            break;
        }
    }
    return done;
}
