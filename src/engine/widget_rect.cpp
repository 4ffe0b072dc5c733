#include "morphel/engine/widget_rect.h"

#include <algorithm>
#include <cstdlib>
#include <initializer_list>

#include "morphel/engine/whole_units.h"

namespace morphel::engine {

namespace {

struct LineEnds {
  int x1, y1, x2, y2;
};

LineEnds EndsOf(const WindowRect& g, LineAxis axis) {
  if (axis == LineAxis::Horizontal) {
    const int y = g.top + g.height / 2;
    return {g.left, y, g.left + g.width, y};
  }
  const int x = g.left + g.width / 2;
  return {x, g.top, x, g.top + g.height};
}

// The line's rectangle with one end moved. Only the ends along the line move it lengthwise; a
// coordinate across it moves the whole line.
WindowRect SetLineEnd(const WindowRect& g, LineAxis axis, Coordinate which, int value) {
  LineEnds e = EndsOf(g, axis);
  const bool horizontal = axis == LineAxis::Horizontal;
  switch (which) {
    case Coordinate::X1:
      e.x1 = value;
      if (!horizontal) e.x2 = value;
      break;
    case Coordinate::X2:
      e.x2 = value;
      if (!horizontal) e.x1 = value;
      break;
    case Coordinate::Y1:
      e.y1 = value;
      if (horizontal) e.y2 = value;
      break;
    default:
      e.y2 = value;
      if (horizontal) e.y1 = value;
      break;
  }
  if (horizontal) {
    return {std::min(e.x1, e.x2), e.y1 - g.height / 2, std::abs(e.x2 - e.x1), g.height};
  }
  return {e.x1 - g.width / 2, std::min(e.y1, e.y2), g.width, std::abs(e.y2 - e.y1)};
}

// The rectangle of a Move to `values` (left, top, width, height: as many as given); nothing
// when one is past what a rectangle takes.
std::optional<WindowRect> Moved(WindowRect rect, std::initializer_list<double> values) {
  int* sides[] = {&rect.left, &rect.top, &rect.width, &rect.height};
  std::size_t i = 0;
  for (const double value : values) {
    const auto units = WholeUnits(value, i >= 2);
    if (!units) return std::nullopt;
    *sides[i++] = *units;
  }
  return rect;
}

std::optional<WindowRect> Changed(const std::optional<WindowRect>& rect, const WindowRect& now) {
  if (!rect || *rect == now) return std::nullopt;
  return rect;
}

}  // namespace

int LineEnd(WindowRect rect, LineAxis line, Coordinate end) {
  const LineEnds ends = EndsOf(rect, line);
  if (end == Coordinate::X1) return ends.x1;
  if (end == Coordinate::Y1) return ends.y1;
  return end == Coordinate::X2 ? ends.x2 : ends.y2;
}

std::optional<WindowRect> PlannedRect(const Plan& plan, WindowRect now,
                                      std::optional<LineAxis> line, bool fixed) {
  if ((plan.route == Route::EndPoints) != line.has_value()) return std::nullopt;
  if (line) {
    WindowRect rect = now;
    const std::pair<Coordinate, std::optional<std::int32_t>> ends[] = {
        {Coordinate::X1, plan.left},
        {Coordinate::Y1, plan.top},
        {Coordinate::X2, plan.width},
        {Coordinate::Y2, plan.height}};
    for (const auto& [end, value] : ends) {
      if (const auto units = PlannedUnits(plan, value, false)) {
        rect = SetLineEnd(rect, *line, end, *units);
      }
    }
    return Changed(rect, now);
  }
  if (fixed) return std::nullopt;
  if (plan.route == Route::Properties) {
    // Each value on its own: one the widget refuses leaves the others.
    WindowRect rect = now;
    if (const auto left = PlannedUnits(plan, plan.left, false)) rect.left = *left;
    if (const auto top = PlannedUnits(plan, plan.top, false)) rect.top = *top;
    if (const auto height = PlannedUnits(plan, plan.height, true)) rect.height = *height;
    if (const auto width = PlannedUnits(plan, plan.width, true)) rect.width = *width;
    return Changed(rect, now);
  }
  const double left = plan.InUnits(plan.left.value_or(0));
  const double top = plan.InUnits(plan.top.value_or(0));
  const double width = plan.InUnits(plan.width.value_or(0));
  const double height = plan.InUnits(plan.height.value_or(0));
  switch (plan.route) {
    case Route::PositionMove:
      return Changed(Moved(now, {left, top}), now);
    case Route::OneMove:
      return Changed(Moved(now, {left, top, width, height}), now);
    default:
      break;
  }
  // A size the widget refuses leaves it what it takes: the width, or the position.
  auto rect = Moved(now, {left, top, width, height});
  if (!rect) rect = Moved(now, {left, top, width});
  if (!rect) rect = Moved(now, {left, top});
  return Changed(rect, now);
}

}  // namespace morphel::engine
