#pragma once
// The columns a grid or a list view control is saved with.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace morphel::frm {

struct ColumnWidth {
  int column = 0;
  double twips = 0;
};

struct ColumnHeader {
  std::string text;
  std::optional<double> width;  // twips; unset: the control's default
  std::string group;            // ColumnHeader(1)
  std::int64_t line = 0;
};

struct ColumnsModel {
  // A flex grid's Rows and Cols as written, and the later of their lines (where the grid's cells
  // are counted).
  std::optional<double> rows, cols;
  std::int64_t rows_cols_line = 0;
  std::string rows_cols_name = "Cols";
  std::vector<ColumnWidth> col_widths;  // ColWidth(i), twips
  // A data grid's ColumnCount (held within 0..10000) or, without it, one past its last ColumnNN
  // group; the widths of its first split's columns (twips).
  int column_count = 0;
  bool column_count_written = false;
  std::int64_t column_count_line = 0;
  std::vector<ColumnWidth> split_widths;
  std::vector<ColumnHeader> headers;  // a list view's, in file order
};

}  // namespace morphel::frm
