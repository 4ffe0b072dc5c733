// The control port over the control's members.

#include <array>
#include <string>
#include <utility>

#include "engine/access.h"
#include "engine/late_bound.h"
#include "engine/placement_plan.h"
#include "engine/units.h"

namespace morphel::engine {
namespace {

// The enumerator's value is the index, so the names must stay in the order of Coordinate, and a
// new enumerator needs a name here or the read runs past the table.
std::string_view MemberOf(Coordinate coordinate) {
  constexpr std::array<std::string_view, 8> kNames = {"Left", "Top", "Width", "Height",
                                                      "X1",   "Y1",  "X2",    "Y2"};
  return kNames[static_cast<std::size_t>(coordinate)];
}

std::string_view MemberOf(BarSize bar) {
  switch (bar) {
    case BarSize::TabHeight:
      return "TabHeight";
    case BarSize::ButtonHeight:
      return "ButtonHeight";
    case BarSize::ButtonWidth:
      return "ButtonWidth";
  }
  // Reached only by a value that is none of the three enumerators.
  return "TabHeight";
}

// A planned value in the container's units: whole units as the host's Long, finer steps as a
// Double.
host::Variant InUnits(std::int32_t value, std::int32_t steps) {
  // 125 at 1 step goes out as the Long 125, at 4 steps as the Double 31.25. The cast comes before
  // the division, which would otherwise cut the result to 31.
  if (steps == 1) return host::Variant(value);
  return host::Variant(static_cast<double>(value) / steps);
}

// Passes N values to the control's Move in the order left, top, width, height, as far as N
// reaches. The call's own result is dropped and only its error handed on.
template <std::size_t N>
host::Status Move(host::Object& control, std::int32_t steps,
                  const std::array<std::int32_t, N>& values) {
  // Made in place: a default Variant assigned over costs as much again as the call's dispatch.
  const auto args = [&]<std::size_t... I>(std::index_sequence<I...>) {
    return std::array<host::Variant, N>{InUnits(values[I], steps)...};
  }
  (std::make_index_sequence<N>{});
  auto result = control.Call("Move", host::Args(args));
  if (!result) return std::unexpected(result.error());
  return {};
}

// An absent value makes no call at all, so the member keeps what it has.
void SetIf(host::Object& control, std::string_view member, std::optional<std::int32_t> value,
           std::int32_t steps) {
  if (value) host::Step([&] { return control.Set(member, InUnits(*value, steps)); });
}

// The writes in the order the behaviour gives; each is a step of its own.
void Apply(host::Object& control, const Plan& plan) {
  // A line has no position and size of its own: left and top carry its first point, width and
  // height its second. Fonts and bar sizes are not written on this route.
  if (plan.route == Route::EndPoints) {
    SetIf(control, "X1", plan.left, plan.steps);
    SetIf(control, "Y1", plan.top, plan.steps);
    SetIf(control, "X2", plan.width, plan.steps);
    SetIf(control, "Y2", plan.height, plan.steps);
    return;
  }
  for (std::size_t i = 0; i < plan.fonts.size(); ++i) {
    // The index picks both the planned size and the member name, so plan.fonts and kFontMembers
    // must keep the same order.
    if (plan.fonts[i])
      host::Step([&] { return SetFontSize(control, kFontMembers[i], *plan.fonts[i]); });
  }
  // Each value goes to its own member, with no Move, and TabHeight is not written on this route.
  if (plan.route == Route::Properties) {
    SetIf(control, "Left", plan.left, plan.steps);
    SetIf(control, "Top", plan.top, plan.steps);
    SetIf(control, "Height", plan.height, plan.steps);
    SetIf(control, "ButtonHeight", plan.button_height, plan.steps);
    SetIf(control, "Width", plan.width, plan.steps);
    SetIf(control, "ButtonWidth", plan.button_width, plan.steps);
    return;
  }
  SetIf(control, "TabHeight", plan.tab_height, plan.steps);
  SetIf(control, "ButtonHeight", plan.button_height, plan.steps);
  SetIf(control, "ButtonWidth", plan.button_width, plan.steps);
  // Move takes its arguments by position, so an absent value cannot be left out as SetIf does and
  // is sent as 0.
  const std::int32_t left = plan.left.value_or(0);
  const std::int32_t top = plan.top.value_or(0);
  const std::int32_t width = plan.width.value_or(0);
  const std::int32_t height = plan.height.value_or(0);
  switch (plan.route) {
    case Route::PositionMove:
      host::Step([&] { return Move<2>(control, plan.steps, {left, top}); });
      break;
    case Route::OneMove:
      host::Step([&] { return Move<4>(control, plan.steps, {left, top, width, height}); });
      break;
    default:
      // Three calls, all made: a control that refuses a size still gets what it accepts.
      host::Step([&] { return Move<4>(control, plan.steps, {left, top, width, height}); });
      // Each call repeats the last one with fewer arguments, four, three, then two, so a failure
      // over the height still leaves left, top and width to be tried, and then the position alone.
      host::Step([&] { return Move<3>(control, plan.steps, {left, top, width}); });
      host::Step([&] { return Move<2>(control, plan.steps, {left, top}); });
      break;
  }
}

}  // namespace

host::Result<std::string> LateBoundControl::Name() {
  return TextOf(control_.Get("Name"));
}

host::Result<std::int32_t> LateBoundControl::Index() {
  return GetLong(control_, "Index");
}

ControlKind LateBoundControl::LayoutKind() const {
  // Asked first, so an object that answers yes to both questions is laid out as a line.
  if (control_.IsLine()) return ControlKind::Line;
  if (control_.IsLabel()) return ControlKind::Label;
  return ControlKind::Other;
}

host::Result<bool> LateBoundControl::AutoSize() {
  return GetBool(control_, "AutoSize");
}

host::Result<std::string> LateBoundControl::Tag() {
  return TextOf(control_.Get("Tag"));
}

host::Result<bool> LateBoundControl::Visible() {
  return GetBool(control_, "Visible");
}

host::Status LateBoundControl::SetVisible(bool visible) {
  return control_.Set("Visible", host::Variant::FromBool(visible));
}

host::Result<double> LateBoundControl::Geometry(Coordinate coordinate) {
  return GetNumber(control_, MemberOf(coordinate));
}

// The unit belongs to the container, not the control; without a readable Container there is no
// answer.
std::optional<double> LateBoundControl::UnitTwips() {
  auto container = GetObject(control_, "Container");
  if (!container) return std::nullopt;
  return TwipsPerUnit(**container);
}

// Null when Parent cannot be read as an object, so callers must test the result.
std::shared_ptr<FormPort> LateBoundControl::ParentForm() {
  auto parent = GetObject(control_, "Parent");
  if (!parent) return nullptr;
  return PortOf(*parent);
}

host::Result<double> LateBoundControl::FontSize(FontSlot font) {
  // Reads through the same name table that Apply writes through, so a slot means the same member
  // both ways.
  return GetFontSize(control_, kFontMembers[static_cast<std::size_t>(font)]);
}

host::Result<double> LateBoundControl::Bar(BarSize bar) {
  return GetNumber(control_, MemberOf(bar));
}

ColumnReading LateBoundControl::Columns() {
  return ReadColumnsByName(control_);
}

void LateBoundControl::Place(const Plan& plan) {
  Apply(control_, plan);
  // Column widths go last, after fonts, bars and size, on every route. Without the flag
  // column_widths is not looked at and no column member is touched.
  if (plan.columns) WriteColumnsByName(control_, plan.column_widths);
}

}  // namespace morphel::engine
