#pragma once
// A control's new layout as a pure function of its reference layout, the form's percentages,
// what was read of the control and the Tag's exclusions; placement.cpp reads and applies it.

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

#include "engine/control_layout.h"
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

// How position and size reach the control.
enum class Route {
  ThreeMoves,    // Move with four, three and two arguments, each made
  OneMove,       // a label that does not size itself: Move with four arguments
  PositionMove,  // a label that sizes itself: Move with two arguments
  Properties,    // a tagged control: Left, Top, Height and Width one by one
  EndPoints,     // a line: X1, Y1, X2, Y2
};

// What placement reads of the control before it plans.
struct Reading {
  Route route = Route::ThreeMoves;
  Exclusions exclusions;  // none unless the route is Properties or the line is tagged
  // The control's current Left (a line: X1) and a line's current X2; nothing when unreadable.
  std::optional<double> left;
  std::optional<double> x2;
};

// The font members placement scales, in the order it sets them.
inline constexpr std::array<std::string_view, 5> kFontMembers = {"Font", "TitleFont", "DayFont",
                                                                 "GridFont", "HeadFont"};

// Every value to write; nothing for a value that is left out or whose arithmetic fails.
struct Plan {
  Route route = Route::ThreeMoves;
  // Position and size for the Move routes (a failed value is 0 there, as the Move is still
  // made), property by property for Properties, and X1, Y1, X2, Y2 for EndPoints.
  std::optional<std::int32_t> left, top, width, height;
  std::array<std::optional<double>, kFontMembers.size()> fonts;
  std::optional<std::int32_t> tab_height, button_height, button_width;
  bool columns = true;
  // Steps per unit of the values above (the record's UnitSteps): they are written divided by it.
  std::int32_t steps = 1;
};

Plan PlanPlacement(const ControlLayout& record, const Reading& reading, std::int32_t width_percent,
                   std::int32_t height_percent, bool resize_fonts);
inline Plan PlanPlacement(const ControlRecord& record, const Reading& reading,
                          std::int32_t width_percent, std::int32_t height_percent,
                          bool resize_fonts) {
  return PlanPlacement(LayoutOf(record), reading, width_percent, height_percent, resize_fonts);
}

}  // namespace morphel::engine
