// CellIds.h: the control id of a diagram cell is also its position. Each view class lays its
// cells out by one of these grids; an id turns into a position and back only through the grid of
// the view that hosts the cell.
#pragma once

#include <optional>

// A cell's position: the path (logical) or the rack (physical), and the height from the bottom.
struct CellPos {
    int column = 0;
    int height = 0;
    bool operator==(const CellPos&) const = default;
};

class CellGrid {
  public:
    enum class Kind {
        OnePath,          // 4000 + h
        TwoPathWideBase,  // 3999 + 2h + p; 4000 spans both paths at height 0, (0, 0) has no cell
        TwoPath,          // 4000 + 2h + p
        FourPath,         // 4000 + 4h + p
        EightPath,        // paths 0-3 from 4000, paths 4-7 from 4084, 4 per height each
        Racks,            // 5000 + heightsPerRack * r + h
    };

    static constexpr int kLogicalBase = 4000;
    static constexpr int kPhysicalBase = 5000;
    static constexpr int kLogicalHeights = 21;

    static CellGrid Logical(Kind kind);
    // racks columns of heightsPerRack cells: 21, or 20 in the views of three to nine racks.
    static CellGrid Physical(int racks, int heightsPerRack);

    Kind GetKind() const { return m_Kind; }
    bool IsLogical() const { return m_Kind != Kind::Racks; }
    int Columns() const { return m_Columns; }
    int HeightsPerColumn() const { return m_Heights; }

    // The id of the cell at pos; 0 when the grid has no cell there.
    int IdAt(CellPos pos) const;
    // The position of the cell id; none when the grid has no cell of that id.
    std::optional<CellPos> PositionOf(int id) const;

  private:
    CellGrid(Kind kind, int columns, int heights) : m_Kind(kind), m_Columns(columns), m_Heights(heights) {}

    Kind m_Kind;
    int m_Columns;
    int m_Heights;
};

// The one diagram test: physical exactly when the id is 5000 or more.
inline bool IsPhysicalCellId(int id) {
    return id >= CellGrid::kPhysicalBase;
}
// The ids the cell handlers act on.
inline bool IsCellId(int id) {
    return id >= 4000 && id <= 5999;
}
