#pragma once
// The layout as a table for people: one line per control.

#include <array>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "layout.h"

namespace morphel::tool {

// The table made as the layout is read. A column is as wide as its widest cell, known only at
// the end, so the rows are kept meanwhile: as their cells' text, far smaller than the layout.
class LayoutTableWriter final : public LayoutSink {
 public:
  static constexpr std::size_t kColumns = 12;
  LayoutTableWriter();
  ~LayoutTableWriter() override;
  void Form(const FormLayout& form) override;
  void Control(ControlLayout&& control) override { Add(control); }
  void Add(const ControlLayout& control);
  // The form's line, a blank line, the heading row and a row per control.
  void WriteTo(std::ostream& out) const;
  struct Row;  // a row's cells

 private:
  void AddRow(Row&& row);
  std::string header_;
  std::vector<std::string> chunks_;  // the rows' cells, a chunk holding whole rows
  std::unique_ptr<Row> above_;       // the row last added
  std::string row_text_;             // the row being added
  std::array<std::size_t, kColumns> widths_{};
  std::size_t widest_ends_ = 0;  // of a line's "x1,y1 → x2,y2"
};

std::string LayoutTable(const FormLayout& layout);

// The table's first line: the form's sizes, units, percentages, window state and clamps.
std::string FormHeader(const FormLayout& layout);

}  // namespace morphel::tool
