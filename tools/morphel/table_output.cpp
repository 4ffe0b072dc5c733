#include "table_output.h"

#include <algorithm>
#include <array>
#include <vector>

#include "terminal_text.h"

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

// "MaxFormWidth 10000 and MaxFormHeight 8000".
std::string Joined(const std::vector<std::string>& items) {
  std::string out;
  for (std::size_t i = 0; i < items.size(); ++i) {
    if (i > 0) out += i + 1 == items.size() ? " and " : ", ";
    out += items[i];
  }
  return out;
}

enum Column {
  kName,
  kKind,
  kContainer,
  kUnit,
  kLeft,
  kTop,
  kWidth,
  kHeight,
  kFont,
  kVisible,
  kParked,
  kTag,
  kColumns
};

// A cell wider than this overflows its row instead of widening its column for every row: one
// long name or tag must not pad each line of a large form out to its width.
constexpr std::size_t kWidestColumn = 60;

struct Row {
  std::array<std::string, kColumns> cells;
  std::string ends;  // a line's "x1,y1 → x2,y2", over the columns left to height
};

}  // namespace

std::string FormHeader(const FormLayout& layout) {
  std::string out = "Form " + Printable(layout.name) + ": " + NumberText(layout.width) + " x " +
                    NumberText(layout.height) + " twips outer, inner " +
                    NumberText(layout.scale_width) + " x " + NumberText(layout.scale_height) + " " +
                    layout.unit;
  if (layout.width_percent && layout.height_percent) {
    out += " (" + std::to_string(*layout.width_percent) + "% x " +
           std::to_string(*layout.height_percent) + "% of design)";
  }
  if (layout.window_state != host::kWindowNormal) {
    out += layout.window_state == host::kWindowMinimized ? ", minimized" : ", maximized";
  } else if (layout.saved_window_state != host::kWindowNormal) {
    out += layout.saved_window_state == host::kWindowMinimized ? ", saved minimized"
                                                               : ", saved maximized";
    out += layout.size_asked ? ", shown normal at the size asked"
                             : ", shown normal at its design size";
  }
  if (!layout.clamps.empty()) out += "; clamped to " + Joined(layout.clamps);
  return out;
}

namespace {

Row HeaderRow() {
  return {{"name", "kind", "container", "unit", "left", "top", "width", "height", "font", "visible",
           "parked", "tag"},
          {}};
}

// A line's "x1,y1 → x2,y2"; empty for other controls.
std::string Ends(const ControlLayout& c) {
  if (!c.x1) return {};
  return Cell(c.x1) + "," + Cell(c.y1) + " → " + Cell(c.x2) + "," + Cell(c.y2);
}

Row ControlRow(const ControlLayout& c) {
  return {{Printable(DisplayName(c)), Printable(c.kind), Printable(c.container.value_or("-")),
           c.unit.empty() ? "-" : c.unit, Cell(c.left), Cell(c.top), Cell(c.width), Cell(c.height),
           Cell(c.font_size), c.visible ? (*c.visible ? "yes" : "no") : "-", c.parked ? "yes" : "",
           Printable(c.tag.value_or(""))},
          Ends(c)};
}

// Calls `each` with the header row, then each control's row: made twice (for the widths, then
// for the text) rather than kept, since a large form's rows take more memory than its layout.
template <class Each>
void ForEachRow(const FormLayout& layout, Each&& each) {
  each(HeaderRow());
  for (const ControlLayout& c : layout.controls) each(ControlRow(c));
}

}  // namespace

std::string LayoutTable(const FormLayout& layout) {
  std::string out = FormHeader(layout) + "\n\n";
  std::array<std::size_t, kColumns> widths{};
  ForEachRow(layout, [&](const Row& row) {
    for (std::size_t i = 0; i < kColumns; ++i) {
      if (row.ends.empty() || i < kLeft || i > kHeight) {
        widths[i] = std::max(widths[i], std::min(Width(row.cells[i]), kWidestColumn));
      }
    }
  });
  // A line's ends span the four geometry columns; the last of them grows if they need more.
  std::size_t span = widths[kLeft] + widths[kTop] + widths[kWidth] + widths[kHeight] + 6;
  for (const ControlLayout& c : layout.controls) {
    if (!c.x1) continue;
    const std::size_t ends = Width(Ends(c));
    if (ends > span) {
      widths[kHeight] += ends - span;
      span = ends;
    }
  }
  ForEachRow(layout, [&](const Row& row) {
    std::string line;
    for (std::size_t i = 0; i < kColumns; ++i) {
      if (!row.ends.empty() && i >= kLeft && i <= kHeight) {
        if (i == kLeft) line += row.ends + std::string(span - Width(row.ends), ' ') + "  ";
        continue;
      }
      const bool numeric = i >= kLeft && i <= kFont;
      const std::size_t width = Width(row.cells[i]);
      // The last column is not padded: nothing follows it.
      const std::string pad(i + 1 < kColumns && widths[i] > width ? widths[i] - width : 0, ' ');
      line += numeric ? pad + row.cells[i] : row.cells[i] + pad;
      if (i + 1 < kColumns) line += "  ";
    }
    while (!line.empty() && line.back() == ' ') line.pop_back();
    out += line + "\n";
  });
  return out;
}

}  // namespace morphel::tool
