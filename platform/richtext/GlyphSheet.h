#pragma once

#include <optional>
#include <string>

namespace platform {

// The picture that inline sprites come from: square cells in rows, index 0 at the top left, counted
// along the rows. The default is the game's sheet (drawn by scripts/draw-glyph-sheet.py).
struct GlyphSheet {
  struct Cell {
    int x = 0;
    int y = 0;
    int size = 0;
  };

  // Location in the data's resources folder.
  std::string picture = "ui/Glyphs.png";
  int cellSize = 64;
  int columns = 8;
  int rows = 5;

  // The cell of the index; nothing for an index outside the sheet.
  std::optional<Cell> CellOf(int index) const {
    if (index < 0 || columns <= 0 || index >= columns * rows) return std::nullopt;
    return Cell{(index % columns) * cellSize, (index / columns) * cellSize, cellSize};
  }
};

}  // namespace platform
