/*
 * Converts between a cell's control id and its position for each grid kind. IdAt computes the id
 * from a position by the kind's formula. PositionOf inverts that formula and then accepts the
 * position only if IdAt maps it back to the same id, which rejects ids in gaps and out of range.
 */
#include "views/CellIds.h"

namespace {

// Paths 4 to 7 start after the 4 × 21 = 84 ids that paths 0 to 3 use from 4000.
constexpr int kEightPathSplit = 4084;

int ColumnsOf(CellGrid::Kind kind) {
    switch (kind) {
        case CellGrid::Kind::OnePath:
            return 1;
        case CellGrid::Kind::TwoPathWideBase:
        case CellGrid::Kind::TwoPath:
            return 2;
        case CellGrid::Kind::FourPath:
            return 4;
        case CellGrid::Kind::EightPath:
            return 8;
        case CellGrid::Kind::Racks:
            // A logical grid built with Racks has no columns, so every lookup on it fails.
            return 0;
    }
    return 0;
}

}  // namespace

CellGrid CellGrid::Logical(Kind kind) {
    return {kind, ColumnsOf(kind), kLogicalHeights};
}

CellGrid CellGrid::Physical(int racks, int heightsPerRack) {
    return {Kind::Racks, racks, heightsPerRack};
}

int CellGrid::IdAt(CellPos pos) const {
    const int p = pos.column, h = pos.height;
    // A position outside the grid gives 0, the id of no cell.
    if (p < 0 || p >= m_Columns || h < 0 || h >= m_Heights) return 0;
    switch (m_Kind) {
        case Kind::OnePath:
            return kLogicalBase + h;
        case Kind::TwoPathWideBase:
            // For example, (1, 0) gives 4000, (0, 1) gives 4001 and (1, 1) gives 4002; (0, 0)
            // would give 3999 and is refused.
            return p == 0 && h == 0 ? 0 : kLogicalBase - 1 + 2 * h + p;
        case Kind::TwoPath:
            return kLogicalBase + 2 * h + p;
        case Kind::FourPath:
            return kLogicalBase + 4 * h + p;
        case Kind::EightPath:
            // For example, (5, 2) gives 4084 + 8 + 1 = 4093.
            return p < 4 ? kLogicalBase + 4 * h + p : kEightPathSplit + 4 * h + (p - 4);
        case Kind::Racks:
            // For example, with 21 heights per rack, (2, 3) gives 5000 + 42 + 3 = 5045.
            return kPhysicalBase + m_Heights * p + h;
    }
    return 0;
}

std::optional<CellPos> CellGrid::PositionOf(int id) const {
    const int base = IsLogical() ? kLogicalBase : kPhysicalBase;
    // Ids below the grid's base, such as a logical id on a rack grid, and grids without cells give
    // none.
    if (id < base || m_Columns <= 0 || m_Heights <= 0) return std::nullopt;
    const int d = id - base;
    CellPos pos;
    switch (m_Kind) {
        case Kind::OnePath:
            pos = {0, d};
            break;
        case Kind::TwoPathWideBase:
            // An even offset lies on path 1 and an odd one on path 0; for example, d = 1 gives (0,
            // 1), which maps back to 4001.
            pos = d % 2 == 0 ? CellPos{1, d / 2} : CellPos{0, (d + 1) / 2};
            break;
        case Kind::TwoPath:
            pos = {d % 2, d / 2};
            break;
        case Kind::FourPath:
            // For example, id 4090 gives (2, 22), which the round trip rejects because height 22
            // is beyond the grid's 21 heights.
            pos = {d % 4, d / 4};
            break;
        case Kind::EightPath:
            pos = id < kEightPathSplit ? CellPos{d % 4, d / 4}
                                       : CellPos{4 + (id - kEightPathSplit) % 4, (id - kEightPathSplit) / 4};
            break;
        case Kind::Racks:
            pos = {d / m_Heights, d % m_Heights};
            break;
    }
    // Only ids the grid gives back from a position of its own are its cells.
    if (IdAt(pos) != id) return std::nullopt;
    return pos;
}
