#include "table_output.h"

#include <algorithm>
#include <array>
#include <vector>

namespace morphel::tool {

namespace {

// Display width of UTF-8 text: code points, which is close enough for a table.
std::size_t Width(std::string_view text) {
  return static_cast<std::size_t>(std::count_if(text.begin(), text.end(), [](char c) {
    return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
  }));
}

std::string Cell(const std::optional<Number>& number) {
  return number ? NumberText(*number) : std::string("-");
}

}  // namespace

std::string LayoutTable(const FormLayout& layout) {
  std::string out = "Form " + layout.name + ": " + NumberText(layout.width) + " x " +
                    NumberText(layout.height) + " twips outer, inner " +
                    NumberText(layout.scale_width) + " x " + NumberText(layout.scale_height);
  if (layout.width_percent && layout.height_percent) {
    out += " (" + std::to_string(*layout.width_percent) + "% x " +
           std::to_string(*layout.height_percent) + "% of design)";
  }
  if (layout.window_state != 0) {
    out += layout.window_state == 1 ? ", minimized" : ", maximized";
  }
  out += "\n\n";

  using Row = std::array<std::string, 10>;
  std::vector<Row> rows;
  rows.push_back(
      {"name", "kind", "container", "left", "top", "width", "height", "font", "visible", "tag"});
  for (const ControlLayout& c : layout.controls) {
    std::string name = c.name;
    if (c.index) name += "(" + std::to_string(*c.index) + ")";
    Row row{name,
            c.kind,
            c.container.value_or("-"),
            Cell(c.left),
            Cell(c.top),
            Cell(c.width),
            Cell(c.height),
            Cell(c.font_size),
            c.visible ? (*c.visible ? "yes" : "no") : "-",
            c.tag.value_or("")};
    if (c.x1) {  // a line: its two ends, under left/top and width/height
      row[3] = "(" + Cell(c.x1);
      row[4] = Cell(c.y1) + ")";
      row[5] = "(" + Cell(c.x2);
      row[6] = Cell(c.y2) + ")";
    }
    if (c.parked) row[9] = row[9].empty() ? "(parked)" : row[9] + " (parked)";
    rows.push_back(std::move(row));
  }
  std::array<std::size_t, 10> widths{};
  for (const Row& row : rows) {
    for (std::size_t i = 0; i < row.size(); ++i) widths[i] = std::max(widths[i], Width(row[i]));
  }
  for (const Row& row : rows) {
    std::string line;
    for (std::size_t i = 0; i < row.size(); ++i) {
      const bool numeric = i >= 3 && i <= 7;
      const std::string pad(widths[i] - Width(row[i]), ' ');
      line += numeric ? pad + row[i] : row[i] + (i + 1 < row.size() ? pad : "");
      if (i + 1 < row.size()) line += "  ";
    }
    while (!line.empty() && line.back() == ' ') line.pop_back();
    out += line + "\n";
  }
  return out;
}

}  // namespace morphel::tool
