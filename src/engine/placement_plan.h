#pragma once
// A control's new layout as a pure function of its reference layout, the form's percentages,
// what was read of the control and the Tag's exclusions; placement.cpp reads and applies it.

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

#include "engine/control_layout.h"
#include "morphel/engine/ports.h"
#include "morphel/engine/registry.h"

namespace morphel::engine {

// The "ex_" keywords found in a Tag: in any letter case, anywhere, also inside longer words.
struct Exclusions {
  bool all = false;
  bool left = false;
  bool top = false;
  bool height = false;
  bool width = false;
  bool font = false;
  bool x1 = false;
  bool y1 = false;
  bool x2 = false;
  bool y2 = false;
  bool columns = false;
};
Exclusions ReadExclusions(std::string_view tag);

// What placement reads of the control before it plans.
struct Reading {
  Route route = Route::ThreeMoves;
  Exclusions exclusions;  // none unless the route is Properties or the line is tagged
  // The control's current Left (a line: X1) and a line's current X2; nothing when unreadable.
  std::optional<double> left;
  std::optional<double> x2;
};

// The font members placement scales, in the order it sets them (by FontSlot).
inline constexpr std::array<std::string_view, kFontSlots> kFontMembers = {
    "Font", "TitleFont", "DayFont", "GridFont", "HeadFont"};

Plan PlanPlacement(const ControlLayout& record, const Reading& reading, std::int32_t width_percent,
                   std::int32_t height_percent, bool resize_fonts);
inline Plan PlanPlacement(const ControlRecord& record, const Reading& reading,
                          std::int32_t width_percent, std::int32_t height_percent,
                          bool resize_fonts) {
  return PlanPlacement(LayoutOf(record), reading, width_percent, height_percent, resize_fonts);
}

}  // namespace morphel::engine
