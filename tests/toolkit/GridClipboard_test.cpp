/*
 * Checks both directions between a grid's cells and tabbed clipboard text. Copying goes from a
 * selection or a pair of corners to rows of cells, then to text with a tab between cells and CR LF
 * after each row. Pasting needs no grid: it splits text into rows of a given number of cells, up
 * to a longest cell length.
 */
#include "toolkit/GridClipboard.h"

#include <gtest/gtest.h>

#include "FakeGrid.h"

using namespace syl;

TEST(GridClipboard, CopiesBlocksOfCellsAsTabbedLinesEndingInCrLf) {
  syltest::FakeGrid grid(4, 3);  // heading row 0 and three rows
  grid.SetText(0, 0, "Elevation");
  const GridRows data{{"100", "0", "0"}, {"102", "12", "3"}};
  for (int r = 0; r < 2; ++r)
    for (int c = 0; c < 3; ++c) grid.SetText(r + 1, c, data[static_cast<size_t>(r)][static_cast<size_t>(c)]);

  // Select all: rows 1 to the last, the blank row included, no heading line.
  grid.SetCurrentCell(2, 2);
  // The current cell and top row are first moved away from the start, so the values checked below
  // can come only from SelectAllCells.
  grid.SetTopRow(3);
  GridSelection sel;
  SelectAllCells(grid, 1, sel);
  EXPECT_EQ(1, grid.CurrentRow());
  EXPECT_EQ(0, grid.CurrentCol());
  EXPECT_EQ(1, grid.TopRow());
  EXPECT_EQ("100\t0\t0\r\n102\t12\t3\r\n\t\t\r\n", SelectedCellsText(grid, sel));
  // A block given by its corners in either order.
  EXPECT_EQ("0\t0\r\n12\t3\r\n", GridRowsText(GridCellRows(grid, 2, 2, 1, 1)));
  // Equal corners give a single cell, which still ends in CR LF; no rows at all give no line end.
  EXPECT_EQ("12\r\n", GridRowsText(GridCellRows(grid, 2, 1, 2, 1)));
  EXPECT_EQ("", GridRowsText({}));
}

TEST(GridClipboard, PasteRowsStopsWhereAnEntryWouldNotFit) {
  struct Case {
    const char* name;
    std::string text;
    // Counts the text's lines, including those after the row where pasting stopped: a short second
    // line of three gives 3 lines but one row. A final line end starts no further line.
    int lines;
    GridRows rows;
  } cases[] = {
      {"CR LF", "100\t0\t0\r\n102\t12\t3\r\n", 2, {{"100", "0", "0"}, {"102", "12", "3"}}},
      {"LF only", "100\t0\t0\n102\t12\t3\n", 2, {{"100", "0", "0"}, {"102", "12", "3"}}},
      {"no last line end", "100\t0\t0\r\n102\t12\t3", 2, {{"100", "0", "0"}, {"102", "12", "3"}}},
      {"a fourth cell ignored", "100\t0\t0\tnote\r\n", 1, {{"100", "0", "0"}}},
      {"a short line ends it", "100\t0\t0\r\n101\t5\r\n102\t12\t3\r\n", 3, {{"100", "0", "0"}}},
      {"an empty line ends it", "100\t0\t0\r\n\r\n102\t12\t3\r\n", 3, {{"100", "0", "0"}}},
      {"copied blank rows end it", "100\t0\t0\r\n\t\t\r\n\t\t\r\n", 3, {{"100", "0", "0"}}},
      {"a blank cell ends it", "100\t0\t0\r\n101\t \t2\r\n", 2, {{"100", "0", "0"}}},
      {"a blank first cell", "\t1\t2\r\n100\t0\t0\r\n", 2, {}},
      {"an over-long cell", "100\t0\t0\r\n101\t12345678901\t2\r\n", 2, {{"100", "0", "0"}}},
      {"ten characters fit, trimmed", " 1234567890 \t0\t0\r\n", 1, {{" 1234567890 ", "0", "0"}}},
      {"empty text", "", 0, {}},
      {"one word", "clipboard", 1, {}},
  };
  for (const Case& c : cases) {
    const PastedRows p = PasteRows(c.text, 3, 10);
    EXPECT_EQ(c.lines, p.lines) << c.name;
    EXPECT_EQ(c.rows, p.rows) << c.name;
  }

  // More than ten rows: every line counts and is placed, in the text's order.
  std::string text;
  GridRows rows;
  // The keys run down from 12 to 1, so sorting the rows or stopping at ten would show.
  for (int i = 12; i >= 1; --i) {
    text += std::to_string(i) + "\t" + std::to_string(2 * i) + "\t" + std::to_string(3 * i) + "\r\n";
    rows.push_back({std::to_string(i), std::to_string(2 * i), std::to_string(3 * i)});
  }
  const PastedRows p = PasteRows(text, 3, 10);
  EXPECT_EQ(12, p.lines);
  EXPECT_EQ(rows, p.rows);
}
