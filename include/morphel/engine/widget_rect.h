#pragma once
// A toolkit widget's geometry as the engine reads and writes it through a control port: a
// rectangle in whole units, a line's end points along the middle of its rectangle. One rule for
// every toolkit.

#include <optional>

#include "morphel/engine/ports.h"
#include "morphel/engine/window_form.h"
#include "morphel/export.h"

namespace morphel::engine {

// A horizontal line runs from (X1, Y) to (X2, Y), a vertical one from (X, Y1) to (X, Y2).
enum class LineAxis { Horizontal, Vertical };

// A line's end X1, Y1, X2 or Y2 at `rect`.
MORPHEL_EXPORT int LineEnd(WindowRect rect, LineAxis line, Coordinate end);

// What `coordinate` reads of a widget at `rect` (a line when `line` is set): nothing for the
// rectangle's ends or a line's Left, Top, Width and Height, which it does not have (inline: a
// pass reads every coordinate of every control).
inline std::optional<int> CoordinateOf(WindowRect rect, std::optional<LineAxis> line,
                                       Coordinate coordinate) {
  const bool end = coordinate > Coordinate::Height;
  if (end != line.has_value()) return std::nullopt;
  if (end) return LineEnd(rect, *line, coordinate);
  const int sides[] = {rect.left, rect.top, rect.width, rect.height};
  return sides[static_cast<int>(coordinate)];
}

// The rectangle `plan` gives a widget at `now`, nothing when it leaves it as it is. A route a
// widget cannot take (a rectangle's for a line, a line's for a rectangle), and a Move of a widget
// that its toolkit's layout places (`fixed`), change nothing; a Move with a value past what a
// rectangle takes makes the smaller Moves the route falls back on, as the host's Move fails.
MORPHEL_EXPORT std::optional<WindowRect> PlannedRect(const Plan& plan, WindowRect now,
                                                     std::optional<LineAxis> line, bool fixed);

}  // namespace morphel::engine
