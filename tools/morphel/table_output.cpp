#include "table_output.h"

#include <algorithm>
#include <array>
#include <sstream>
#include <vector>

#include "terminal_text.h"

namespace morphel::tool {

struct LayoutTableWriter::Row {
  std::array<std::string, kColumns> cells;
  std::string ends;  // a line's "x1,y1 → x2,y2", over the columns left to height
};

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

using Row = LayoutTableWriter::Row;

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

}  // namespace

// A row's cells end with kCellEnd; a cell that repeats the one above it is kept as kSame. No
// cell holds a control character (Printable escapes them).
constexpr char kCellEnd = '\x1f';
constexpr char kSame = '\x1e';
// The rows are kept in chunks of about this size, so that a large table is never copied whole
// as it grows.
constexpr std::size_t kChunk = 1 << 20;
static_assert(LayoutTableWriter::kColumns == kColumns);

LayoutTableWriter::LayoutTableWriter() {
  AddRow(HeaderRow());
}

LayoutTableWriter::~LayoutTableWriter() = default;

void LayoutTableWriter::Form(const FormLayout& form) {
  header_ = FormHeader(form);
}

void LayoutTableWriter::Add(const ControlLayout& control) {
  AddRow(ControlRow(control));
}

void LayoutTableWriter::AddRow(Row&& row) {
  std::string& text = row_text_;
  text.clear();
  const auto keep = [&](const std::string& cell, const std::string* above) {
    if (above != nullptr && !cell.empty() && cell == *above) {
      text += kSame;
    } else {
      text += cell;
    }
    text += kCellEnd;
  };
  for (std::size_t i = 0; i < kColumns; ++i) {
    if (row.ends.empty() || i < kLeft || i > kHeight) {
      widths_[i] = std::max(widths_[i], std::min(Width(row.cells[i]), kWidestColumn));
    }
    keep(row.cells[i], above_ ? &above_->cells[i] : nullptr);
  }
  widest_ends_ = std::max(widest_ends_, Width(row.ends));
  keep(row.ends, above_ ? &above_->ends : nullptr);
  if (chunks_.empty() || chunks_.back().size() + text.size() > chunks_.back().capacity()) {
    chunks_.emplace_back().reserve(std::max(kChunk, text.size()));
  }
  chunks_.back() += text;
  if (!above_) above_ = std::make_unique<Row>();
  *above_ = std::move(row);
}

void LayoutTableWriter::WriteTo(std::ostream& stream) const {
  std::string out = header_ + "\n\n";
  std::array<std::size_t, kColumns> widths = widths_;
  // A line's ends span the four geometry columns; the last of them grows if they need more.
  std::size_t span = widths[kLeft] + widths[kTop] + widths[kWidth] + widths[kHeight] + 6;
  if (widest_ends_ > span) {
    widths[kHeight] += widest_ends_ - span;
    span = widest_ends_;
  }
  std::array<std::string_view, kColumns + 1> cells;  // the row's, then its ends
  std::string line;
  for (const std::string& chunk : chunks_) {
    std::string_view rest = chunk;
    while (!rest.empty()) {
      for (std::string_view& cell : cells) {
        const std::size_t end = rest.find(kCellEnd);
        // A cell kept as kSame is the one above's, which is still in `cells`.
        if (rest.substr(0, end) != std::string_view(&kSame, 1)) cell = rest.substr(0, end);
        rest.remove_prefix(end + 1);
      }
      const std::string_view ends = cells[kColumns];
      line.clear();
      for (std::size_t i = 0; i < kColumns; ++i) {
        if (!ends.empty() && i >= kLeft && i <= kHeight) {
          if (i == kLeft) {
            line.append(ends).append(span - Width(ends), ' ').append("  ");
          }
          continue;
        }
        const bool numeric = i >= kLeft && i <= kFont;
        const std::size_t width = Width(cells[i]);
        // The last column is not padded: nothing follows it.
        const std::size_t pad = i + 1 < kColumns && widths[i] > width ? widths[i] - width : 0;
        if (numeric) line.append(pad, ' ');
        line.append(cells[i]);
        if (!numeric) line.append(pad, ' ');
        if (i + 1 < kColumns) line += "  ";
      }
      while (!line.empty() && line.back() == ' ') line.pop_back();
      out.append(line).append("\n");
      if (out.size() > 1 << 16) {
        stream << out;
        out.clear();
      }
    }
  }
  stream << out;
}

std::string LayoutTable(const FormLayout& layout) {
  LayoutTableWriter writer;
  writer.Form(layout);
  for (const ControlLayout& c : layout.controls) writer.Add(c);
  std::ostringstream out;
  writer.WriteTo(out);
  return std::move(out).str();
}

}  // namespace morphel::tool
