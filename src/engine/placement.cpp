#include "morphel/engine/placement.h"

#include <array>
#include <optional>
#include <string>
#include <utility>

#include "engine/access.h"
#include "engine/placement_plan.h"

namespace morphel::engine {
namespace {

// Length of a UTF-8 text as the host counts a Tag's: in UTF-16 units, so a character beyond the
// Basic Multilingual Plane (a four-byte sequence) counts twice.
std::size_t HostLength(std::string_view text) {
  std::size_t count = 0;
  for (const char c : text) {
    const auto byte = static_cast<unsigned char>(c);
    if ((byte & 0xC0) != 0x80) ++count;
    if (byte >= 0xF0) ++count;
  }
  return count;
}

// The Tag as text; empty when it cannot be read.
std::string TagOf(host::Object& control) {
  auto tag = control.Get("Tag");
  if (!tag) return {};
  auto text = tag->ToText();
  return text ? std::move(*text) : std::string();
}

std::optional<double> Current(host::Object& control, std::string_view member) {
  auto value = GetNumber(control, member);
  if (!value) return std::nullopt;
  return *value;
}

// The route and the current positions; `tagged` when the Tag sends the control through the
// property-by-property route.
Reading Read(host::Object& control, bool tagged, const Exclusions& exclusions) {
  Reading reading;
  if (control.IsLine()) {
    reading.route = Route::EndPoints;
    reading.left = Current(control, "X1");
    reading.x2 = Current(control, "X2");
  } else {
    reading.left = Current(control, "Left");
    if (tagged) {
      reading.route = Route::Properties;
    } else if (control.IsLabel()) {
      // A label that sizes itself keeps the size it gives itself.
      auto auto_size = GetBool(control, "AutoSize");
      reading.route = auto_size && *auto_size ? Route::PositionMove : Route::OneMove;
    }
  }
  if (tagged) reading.exclusions = exclusions;
  return reading;
}

// A planned value in the container's units: whole units as the host's Long, finer steps as a
// Double.
host::Variant InUnits(std::int32_t value, std::int32_t steps) {
  if (steps == 1) return host::Variant(value);
  return host::Variant(static_cast<double>(value) / steps);
}

template <std::size_t N>
host::Status Move(host::Object& control, std::int32_t steps,
                  const std::array<std::int32_t, N>& values) {
  // Made in place: a default Variant assigned over costs as much again as the call's dispatch.
  const auto args = [&]<std::size_t... I>(std::index_sequence<I...>) {
    return std::array<host::Variant, N>{InUnits(values[I], steps)...};
  }(std::make_index_sequence<N>{});
  auto result = control.Call("Move", host::Args(args));
  if (!result) return std::unexpected(result.error());
  return {};
}

void SetIf(host::Object& control, std::string_view member, std::optional<std::int32_t> value,
           std::int32_t steps) {
  if (value) host::Step([&] { return control.Set(member, InUnits(*value, steps)); });
}

// The writes in the order the behaviour gives; each is a step of its own.
void Apply(host::Object& control, const Plan& plan) {
  if (plan.route == Route::EndPoints) {
    SetIf(control, "X1", plan.left, plan.steps);
    SetIf(control, "Y1", plan.top, plan.steps);
    SetIf(control, "X2", plan.width, plan.steps);
    SetIf(control, "Y2", plan.height, plan.steps);
    return;
  }
  for (std::size_t i = 0; i < plan.fonts.size(); ++i) {
    if (plan.fonts[i])
      host::Step([&] { return SetFontSize(control, kFontMembers[i], *plan.fonts[i]); });
  }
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
    default: {
      // Three calls, all made: a control that refuses a size still gets what it accepts. Where
      // the host says a repeat changes nothing, the shorter Moves follow only a refusal.
      const bool full = Move<4>(control, plan.steps, {left, top, width, height}).has_value();
      if (full && control.RepeatedMovesChangeNothing()) break;
      const bool three = Move<3>(control, plan.steps, {left, top, width}).has_value();
      if (three && control.RepeatedMovesChangeNothing()) break;
      host::Step([&] { return Move<2>(control, plan.steps, {left, top}); });
      break;
    }
  }
}

// What the host says the control lacks is not asked for: the write would fail and be ignored.
void LeaveOutLacked(Plan& plan, host::ProbeSet lacked) {
  if (lacked.Empty()) return;
  using host::Probe;
  if (lacked.Contains(Probe::TabHeight)) plan.tab_height.reset();
  if (lacked.Contains(Probe::ButtonHeight)) plan.button_height.reset();
  if (lacked.Contains(Probe::ButtonWidth)) plan.button_width.reset();
  constexpr Probe kFontProbes[] = {Probe::TitleFont, Probe::DayFont, Probe::GridFont,
                                   Probe::HeadFont};
  for (std::size_t i = 0; i < std::size(kFontProbes); ++i) {
    if (lacked.Contains(kFontProbes[i])) plan.fonts[i + 1].reset();
  }
}

std::optional<std::int32_t> Place(Module& module, host::Object& control, std::string_view form_name,
                                  std::int32_t width_percent, std::int32_t height_percent,
                                  bool resize_fonts, bool tagged, std::string_view tag) {
  const Exclusions exclusions = tagged ? ReadExclusions(tag) : Exclusions{};
  // "ex_all": the control is not even looked up.
  if (exclusions.all) return std::nullopt;
  // A control without a reference layout is left as it is rather than collapsed to 0.
  const auto position = FindControlRecord(module.registry, control, form_name);
  if (!position) return std::nullopt;
  const Reading reading = Read(control, tagged, exclusions);
  const ControlLayout& layout = module.registry.LayoutAt(*position);
  Plan plan = PlanPlacement(layout, reading, width_percent, height_percent, resize_fonts);
  LeaveOutLacked(plan, control.LackedProbes());
  // Copied before the first write: a write may raise an event whose handler captures more
  // controls, and the table may then move. An empty one is not looked up.
  const std::string column_widths =
      plan.columns && layout.has_column_widths
          ? module.registry.ControlRecords()[static_cast<std::size_t>(*position)].ColumnWidths
          : std::string();
  Apply(control, plan);
  if (plan.columns) ApplyColumnWidths(control, column_widths, width_percent);
  return position;
}

}  // namespace

std::optional<std::int32_t> PlaceControl(Module& module, host::Object& control,
                                         std::string_view form_name, std::int32_t width_percent,
                                         std::int32_t height_percent, bool resize_fonts) {
  // An unreadable Tag counts as a long one: the keyword-aware route then finds no keyword.
  auto tag = control.Get("Tag");
  std::string converted;
  std::string_view text;
  bool tagged = !tag;
  if (tag) {
    // Text is looked at where the host put it; only a Tag of another type is converted.
    if (const std::string* as_string = tag->AsString()) {
      text = *as_string;
      tagged = HostLength(text) > 4;
    } else if (auto as_text = tag->ToText()) {
      converted = std::move(*as_text);
      text = converted;
      tagged = HostLength(text) > 4;
    } else {
      tagged = true;
    }
  }
  return Place(module, control, form_name, width_percent, height_percent, resize_fonts, tagged,
               text);
}

void PlaceTaggedControl(Module& module, host::Object& control, std::string_view form_name,
                        std::int32_t width_percent, std::int32_t height_percent,
                        bool resize_fonts) {
  Place(module, control, form_name, width_percent, height_percent, resize_fonts, true,
        TagOf(control));
}

}  // namespace morphel::engine
