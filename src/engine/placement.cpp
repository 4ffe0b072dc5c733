#include "morphel/engine/placement.h"

#include <optional>
#include <string>
#include <utility>

#include "engine/column_list.h"
#include "engine/late_bound.h"
#include "engine/on_ports.h"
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

std::optional<double> Current(ControlPort& control, Coordinate coordinate) {
  auto value = control.Geometry(coordinate);
  if (!value) return std::nullopt;
  return *value;
}

// The route and the current positions; `tagged` when the Tag sends the control through the
// property-by-property route.
Reading Read(ControlPort& control, bool tagged, const Exclusions& exclusions) {
  Reading reading;
  const ControlKind kind = control.LayoutKind();
  if (kind == ControlKind::Line) {
    reading.route = Route::EndPoints;
    reading.left = Current(control, Coordinate::X1);
    reading.x2 = Current(control, Coordinate::X2);
  } else {
    reading.left = Current(control, Coordinate::Left);
    if (tagged) {
      reading.route = Route::Properties;
    } else if (kind == ControlKind::Label) {
      // A label that sizes itself keeps the size it gives itself.
      auto auto_size = control.AutoSize();
      reading.route = auto_size && *auto_size ? Route::PositionMove : Route::OneMove;
    }
  }
  if (tagged) reading.exclusions = exclusions;
  return reading;
}

std::optional<std::int32_t> Place(Module& module, ControlPort& control, std::string_view form_name,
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
  // Worked out before the first write: a write may raise an event whose handler captures more
  // controls, and the table may then move. An empty list is not looked up.
  if (plan.columns && layout.has_column_widths) {
    plan.column_widths = PlanColumns(module.registry.ColumnWidthsAt(*position), width_percent);
  }
  control.Place(plan);
  return position;
}

}  // namespace

std::optional<std::int32_t> PlaceControl(Module& module, ControlPort& control,
                                         std::string_view form_name, std::int32_t width_percent,
                                         std::int32_t height_percent, bool resize_fonts) {
  // An unreadable Tag counts as a long one: the keyword-aware route then finds no keyword.
  const auto tag = control.Tag();
  const bool tagged = !tag || HostLength(*tag) > 4;
  return Place(module, control, form_name, width_percent, height_percent, resize_fonts, tagged,
               tag ? std::string_view(*tag) : std::string_view());
}

void PlaceTaggedControl(Module& module, ControlPort& control, std::string_view form_name,
                        std::int32_t width_percent, std::int32_t height_percent,
                        bool resize_fonts) {
  const std::string tag = control.Tag().value_or(std::string());
  Place(module, control, form_name, width_percent, height_percent, resize_fonts, true, tag);
}

std::optional<std::int32_t> PlaceControl(Module& module, host::Object& control,
                                         std::string_view form_name, std::int32_t width_percent,
                                         std::int32_t height_percent, bool resize_fonts) {
  return WithPort(control, [&](ControlPort& port) {
    return PlaceControl(module, port, form_name, width_percent, height_percent, resize_fonts);
  });
}

void PlaceTaggedControl(Module& module, host::Object& control, std::string_view form_name,
                        std::int32_t width_percent, std::int32_t height_percent,
                        bool resize_fonts) {
  WithPort(control, [&](ControlPort& port) {
    PlaceTaggedControl(module, port, form_name, width_percent, height_percent, resize_fonts);
  });
}

}  // namespace morphel::engine
