/*
 * Moves a window frame onto a screen and shrinks it only where it is too large.
 * FitOnConnectedScreens gathers the available areas and passes them to FitOnScreens, which returns
 * early when the frame already fits, else ranks the screens by Overlap and then Distance and fits
 * each axis separately with FitSpan.
 */
#include "on_screen.h"

#include <QGuiApplication>
#include <QScreen>
#include <algorithm>
#include <cstdint>
#include <limits>
#include <vector>

namespace morphel::qt {

namespace {

std::int64_t Overlap(const QRect& a, const QRect& b) {
  const QRect both = a.intersected(b);
  // Widening one factor first makes the product 64-bit; the area of two large int sides can pass
  // the int range.
  return both.isEmpty() ? 0 : std::int64_t{both.width()} * both.height();
}

// The squared distance between the nearest points of two rectangles (0 when they touch).
std::int64_t Distance(const QRect& a, const QRect& b) {
  auto gap = [](int low_a, int high_a, int low_b, int high_b) -> std::int64_t {
    if (high_a < low_b) return std::int64_t{low_b} - high_a;
    if (high_b < low_a) return std::int64_t{low_a} - high_b;
    return 0;
  };
  const std::int64_t dx = gap(a.left(), a.right(), b.left(), b.right());
  const std::int64_t dy = gap(a.top(), a.bottom(), b.top(), b.bottom());
  return dx * dx + dy * dy;
}

// Shifts [start, start + length) into [low, low + room), shrinking it to `room` first.
void FitSpan(int& start, int& length, int low, int room) {
  length = std::min(length, room);
  // The shortened length keeps the upper bound at or above low, as std::clamp requires. With low 0
  // and room 1920, a span at 1800 of length 400 moves to 1520.
  start = std::clamp(start, low, low + room - length);
}

}  // namespace

QRect FitOnScreens(QRect frame, std::span<const QRect> screens) {
  if (screens.empty()) return frame;
  if (std::any_of(screens.begin(), screens.end(),
                  [&](const QRect& screen) { return screen.contains(frame); })) {
    return frame;
  }
  const QRect* best = &screens.front();
  // Starting below zero lets the first screen win even with no overlap, which also sets
  // best_distance for the comparisons that follow.
  std::int64_t best_overlap = -1;
  std::int64_t best_distance = std::numeric_limits<std::int64_t>::max();
  for (const QRect& screen : screens) {
    const std::int64_t overlap = Overlap(frame, screen);
    const std::int64_t distance = Distance(frame, screen);
    // Distance counts only while no screen overlaps the frame. Equal positive overlaps keep the
    // earlier screen.
    if (overlap > best_overlap || (overlap == 0 && best_overlap == 0 && distance < best_distance)) {
      best = &screen;
      best_overlap = overlap;
      best_distance = distance;
    }
  }
  int x = frame.x(), y = frame.y(), width = frame.width(), height = frame.height();
  FitSpan(x, width, best->x(), best->width());
  FitSpan(y, height, best->y(), best->height());
  return {x, y, width, height};
}

QRect FitOnConnectedScreens(QRect frame) {
  std::vector<QRect> areas;
  for (const QScreen* screen : QGuiApplication::screens()) {
    areas.push_back(screen->availableGeometry());
  }
  return FitOnScreens(frame, areas);
}

}  // namespace morphel::qt
