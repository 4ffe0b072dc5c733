/*
 * Fits window frames onto the available screens and works out limits for a window's client size. A
 * frame that lies wholly within one screen is kept; otherwise a best screen is chosen by overlap,
 * then by distance, and each axis is shrunk and shifted into it on its own. The size functions
 * turn outer limits into inner ones by taking off the frame's edges. Everything here is a pure
 * function of its arguments.
 */
#include "morphel/engine/on_screen.h"

#include <algorithm>
#include <cstdint>
#include <limits>

namespace morphel::engine {

namespace {

// The overlap of [low_a, low_a + length_a) and [low_b, low_b + length_b), 0 when apart.
std::int64_t SpanOverlap(int low_a, int length_a, int low_b, int length_b) {
  const std::int64_t low = std::max(low_a, low_b);
  // Widened before adding, since a start plus a length can pass the int range.
  const std::int64_t high =
      std::min(std::int64_t{low_a} + length_a, std::int64_t{low_b} + length_b);
  return std::max<std::int64_t>(high - low, 0);
}

// The gap between the nearest cells of two spans, 0 when they overlap or touch.
std::int64_t SpanGap(int low_a, int length_a, int low_b, int length_b) {
  // The last cell of the span, not its end: a span of 10 from 0 ends at cell 9, so one that starts
  // at 12 is 3 away.
  const std::int64_t high_a = std::int64_t{low_a} + length_a - 1;
  const std::int64_t high_b = std::int64_t{low_b} + length_b - 1;
  if (high_a < low_b) return low_b - high_a;
  if (high_b < low_a) return low_a - high_b;
  return 0;
}

std::int64_t Overlap(const WindowRect& a, const WindowRect& b) {
  return SpanOverlap(a.left, a.width, b.left, b.width) *
         SpanOverlap(a.top, a.height, b.top, b.height);
}

// The squared distance between the nearest points of two rectangles (0 when they touch).
std::int64_t Distance(const WindowRect& a, const WindowRect& b) {
  const std::int64_t dx = SpanGap(a.left, a.width, b.left, b.width);
  const std::int64_t dy = SpanGap(a.top, a.height, b.top, b.height);
  return dx * dx + dy * dy;
}

// Shared edges count as inside, so a frame exactly as large as the screen is contained.
bool Contains(const WindowRect& outer, const WindowRect& inner) {
  return inner.left >= outer.left && inner.top >= outer.top &&
         std::int64_t{inner.left} + inner.width <= std::int64_t{outer.left} + outer.width &&
         std::int64_t{inner.top} + inner.height <= std::int64_t{outer.top} + outer.height;
}

// Shifts [start, start + length) into [low, low + room), shrinking it to `room` first.
void FitSpan(int& start, int& length, int low, int room) {
  length = std::min(length, room);
  // Shrinking first keeps the upper bound from falling below `low`, which std::clamp requires.
  // With a room of 1920 from 0, a length of 300 at 1900 moves to 1620.
  start = std::clamp(start, low, low + room - length);
}

}  // namespace

WindowRect FitOnScreens(WindowRect frame, std::span<const WindowRect> screens) {
  if (screens.empty()) return frame;
  if (std::any_of(screens.begin(), screens.end(),
                  [&](const WindowRect& screen) { return Contains(screen, frame); })) {
    return frame;
  }
  const WindowRect* best = &screens.front();
  // Below any real overlap, so the first screen is always taken as the starting best.
  std::int64_t best_overlap = -1;
  std::int64_t best_distance = std::numeric_limits<std::int64_t>::max();
  for (const WindowRect& screen : screens) {
    const std::int64_t overlap = Overlap(frame, screen);
    const std::int64_t distance = Distance(frame, screen);
    // Distance decides only while nothing overlaps. Screens with equal, nonzero overlap leave the
    // earlier one in place.
    if (overlap > best_overlap || (overlap == 0 && best_overlap == 0 && distance < best_distance)) {
      best = &screen;
      best_overlap = overlap;
      best_distance = distance;
    }
  }
  FitSpan(frame.left, frame.width, best->left, best->width);
  FitSpan(frame.top, frame.height, best->top, best->height);
  return frame;
}

// Allows four times the desktop in each direction, so 1920 gives 7680. The product is formed in 64
// bits and then held between 1 and the int maximum.
WindowSize LargestClient(WindowSize desktop) {
  constexpr std::int64_t kDesktops = 4;
  const auto cap = [](int extent) {
    return static_cast<int>(
        std::clamp<std::int64_t>(extent * kDesktops, 1, std::numeric_limits<int>::max()));
  };
  return {cap(desktop.width), cap(desktop.height)};
}

// An outer limit of 0 or less means no limit: a minimum of 0 or a maximum of `unbounded`. A
// maximum below the minimum is raised to it: with an edge of 16, a minimum of 1000 and a maximum
// of 800 both give 984, if `cap` and `unbounded` allow it.
SizeLimits ClientLimits(WindowSize min_outer, WindowSize max_outer, WindowSize frame,
                        WindowSize cap, int unbounded) {
  const auto inner = [](int outer, int edge) {
    return outer > 0 ? std::max(outer - edge, 0) : 0;
  };
  const WindowSize minimum{std::min(inner(min_outer.width, frame.width), cap.width),
                           std::min(inner(min_outer.height, frame.height), cap.height)};
  const auto upper = [&](int outer, int edge, int low) {
    return outer > 0 ? std::min(std::max(inner(outer, edge), low), unbounded) : unbounded;
  };
  return {minimum,
          {upper(max_outer.width, frame.width, minimum.width),
           upper(max_outer.height, frame.height, minimum.height)}};
}

}  // namespace morphel::engine
