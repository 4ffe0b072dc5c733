#include "morphel/engine/capture.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "engine/arithmetic.h"
#include "engine/column_list.h"
#include "engine/late_bound.h"
#include "engine/on_ports.h"
#include "engine/units.h"
#include "morphel/host/step.h"

namespace morphel::engine {
namespace {

using host::Result;

// The form's current size ratios by which a late capture divides; RatioH first.
struct Ratios {
  float height = 1;
  float width = 1;
  float font() const { return height <= width ? height : width; }
};

// The ratios of the control's Parent form, or nothing when they cannot be formed (no Parent
// form, an unregistered form, a reference size of 0, or a form with no inner size).
std::optional<Ratios> UnscaleRatios(Module& module, ControlPort& control) {
  const std::shared_ptr<FormPort> form = control.ParentForm();
  if (!form) return std::nullopt;
  auto height = ScaleHeightPercent(module, *form);
  auto width = ScaleWidthPercent(module, *form);
  if (!height || !width || *height <= 0 || *width <= 0) return std::nullopt;
  return Ratios{RatioOf(*height), RatioOf(*width)};
}

// The design-time inner size to the twip, in the form's units of `unit` twips: the outer design
// size less the form's frame (its outer less its inner size now). 0, keeping the whole units,
// when the outer design size is unknown or the result does not round to `whole`.
double PreciseReference(FormPort& form, FormExtent outer_extent, FormExtent inner_extent,
                        double unit, std::int32_t outer_dt, std::int32_t whole) {
  if (outer_dt <= 0) return 0;
  const auto outer = form.Extent(outer_extent);
  const auto inner = form.Extent(inner_extent);
  if (!outer || !inner) return 0;
  const double frame = *outer - *inner * unit;
  const double precise = (outer_dt - frame) / unit;
  if (!(precise > 0) || std::fabs(precise - whole) > 0.5 + 1e-6) return 0;
  return precise;
}

// Steps that store into a field and leave it alone when they fail.
template <class T>
void Store(T& field, Result<T> value) {
  if (value) field = *value;
}

// A size or vertical value in `steps` per unit: rounded after the division.
Result<std::int32_t> Rounded(Result<double> read, float ratio, std::int32_t steps) {
  return host::Then(read, [&](double value) { return UnscaleRounded(value * steps, ratio); });
}

// A horizontal position: rounded, brought back from parking, divided and rounded again. In
// steps finer than a unit it is brought back unrounded.
Result<std::int32_t> Position(Result<double> read, float ratio, std::int32_t steps) {
  if (steps == 1) {
    return host::Then(host::Then(read, host::ToLong), [&](std::int32_t value) {
      return UnscaleRounded(NormalizeCoordinate(value), ratio);
    });
  }
  return host::Then(read, [&](double value) {
    if (value < host::kParkedBelow) value += host::kParkingShift;
    return UnscaleRounded(value * steps, ratio);
  });
}

Result<float> Font(ControlPort& control, FontSlot font, float ratio) {
  return host::Then(control.FontSize(font),
                    [&](double size) { return host::Then(Unscale(size, ratio), NarrowSingle); });
}

void AppendUnscaled(std::string& list, double width, float ratio, bool truncated) {
  auto unscaled = Unscale(width, ratio);
  if (unscaled) AppendColumnEntry(list, truncated ? std::floor(*unscaled) : *unscaled);
}

// Groups of columns: truncated widths, each group closed by "|"; else the grid's widths and the
// column objects' widths.
std::string ColumnList(const ColumnReading& reading, float ratio) {
  std::string list;
  if (reading.grouped) {
    for (const ColumnGroupReading& group : reading.groups) {
      if (group.width) AppendUnscaled(list, *group.width, ratio, true);
      for (const double width : group.columns) AppendUnscaled(list, width, ratio, true);
      CloseColumnGroup(list);
    }
    return list;
  }
  for (const double width : reading.grid) AppendUnscaled(list, width, ratio, false);
  for (const double width : reading.objects) AppendUnscaled(list, width, ratio, false);
  return list;
}

ControlRecord Capture(ControlPort& control, std::string_view form_name, Ratios ratios) {
  ControlRecord record;
  record.Name = control.Name().value_or(std::string());
  Store(record.Index, control.Index());
  record.FormName = form_name;
  const std::int32_t steps = StepsFor(control.UnitTwips().value_or(1));
  record.UnitSteps = steps;
  if (control.LayoutKind() == ControlKind::Line) {
    Store(record.Top, Rounded(control.Geometry(Coordinate::Y1), ratios.height, steps));
    Store(record.Left, Position(control.Geometry(Coordinate::X1), ratios.width, steps));
    Store(record.Height, Rounded(control.Geometry(Coordinate::Y2), ratios.height, steps));
    Store(record.Width, Position(control.Geometry(Coordinate::X2), ratios.width, steps));
  } else {
    Store(record.Top, Rounded(control.Geometry(Coordinate::Top), ratios.height, steps));
    Store(record.Left, Position(control.Geometry(Coordinate::Left), ratios.width, steps));
    Store(record.Height, Rounded(control.Geometry(Coordinate::Height), ratios.height, steps));
    Store(record.Width, Rounded(control.Geometry(Coordinate::Width), ratios.width, steps));
    Store(record.FontSize, Font(control, FontSlot::Font, ratios.font()));
    Store(record.TabHeight, Rounded(control.Bar(BarSize::TabHeight), ratios.height, steps));
    Store(record.ButtonHeight, Rounded(control.Bar(BarSize::ButtonHeight), ratios.height, steps));
    Store(record.ButtonWidth, Rounded(control.Bar(BarSize::ButtonWidth), ratios.width, steps));
    Store(record.TitleFontSize, Font(control, FontSlot::TitleFont, ratios.font()));
    Store(record.DayFontSize, Font(control, FontSlot::DayFont, ratios.font()));
    Store(record.GridFontSize, Font(control, FontSlot::GridFont, ratios.font()));
    Store(record.HeadFontSize, Font(control, FontSlot::HeadFont, ratios.font()));
  }
  record.ColumnWidths = ColumnList(control.Columns(), ratios.width);
  return record;
}

std::optional<std::int32_t> Append(Module& module, ControlRecord record) {
  auto position = module.registry.AppendControlRecord(std::move(record));
  if (!position) return std::nullopt;
  return *position;
}

}  // namespace

std::optional<std::int32_t> CaptureControl(Module& module, ControlPort& control,
                                           std::string_view form_name, bool unscale_on_capture) {
  Ratios ratios;
  if (unscale_on_capture) {
    // Without ratios every field that depends on them stays at 0.
    ratios = UnscaleRatios(module, control).value_or(Ratios{0, 0});
  }
  return Append(module, Capture(control, form_name, ratios));
}

std::optional<std::int32_t> RegisterForm(Module& module, FormPort& form,
                                         const EngineSettings& settings) {
  FormRecord record;
  record.Name = form.Name().value_or(std::string());
  record.FormScaleHeightDT = settings.FormScaleHeightDT;
  record.FormScaleWidthDT = settings.FormScaleWidthDT;
  if (const auto unit = CoarseFormUnit(form.ScaleMode())) {
    record.PreciseScaleHeightDT =
        PreciseReference(form, FormExtent::Height, FormExtent::ScaleHeight, unit->y,
                         settings.FormHeightDT, settings.FormScaleHeightDT);
    record.PreciseScaleWidthDT =
        PreciseReference(form, FormExtent::Width, FormExtent::ScaleWidth, unit->x,
                         settings.FormWidthDT, settings.FormScaleWidthDT);
  }
  Store(record.FontSize, host::Then(form.FontSize(), NarrowSingle));
  const std::string form_name = record.Name;
  auto position = module.registry.AppendFormRecord(std::move(record));
  if (!position) return std::nullopt;
  // All of a form's controls are captured here: room for them is made at once, so a large form
  // does not leave the registry's tables grown by doubling to up to twice their size.
  const std::vector<std::shared_ptr<ControlPort>> controls = form.ControlPorts();
  module.registry.ReserveControls(static_cast<std::int32_t>(
      std::min<std::size_t>(controls.size(), std::numeric_limits<std::int32_t>::max())));
  for (const std::shared_ptr<ControlPort>& control : controls) {
    if (!control) continue;
    if (!FindControlRecord(module.registry, *control, form_name)) {
      CaptureControl(module, *control, form_name, false);
    }
  }
  return *position;
}

void CaptureNewControls(Module& module, FormPort& form) {
  auto form_name = form.Name();
  if (!form_name) return;
  for (const std::shared_ptr<ControlPort>& control : form.ControlPorts()) {
    if (!control) continue;
    if (FindControlRecord(module.registry, *control, *form_name)) continue;
    // A control whose reference layout cannot be worked out stays uncaptured, so placement
    // leaves it alone and a later Reset, on a form that can be measured, captures it.
    const auto ratios = UnscaleRatios(module, *control);
    if (!ratios) continue;
    Append(module, Capture(*control, *form_name, *ratios));
  }
}

std::optional<std::int32_t> CaptureControl(Module& module, host::Object& control,
                                           std::string_view form_name, bool unscale_on_capture) {
  return WithPort(control, [&](ControlPort& port) {
    return CaptureControl(module, port, form_name, unscale_on_capture);
  });
}

std::optional<std::int32_t> RegisterForm(Module& module, host::Form& form,
                                         const EngineSettings& settings) {
  return WithPort(form, [&](FormPort& port) { return RegisterForm(module, port, settings); });
}

void CaptureNewControls(Module& module, host::Form& form) {
  WithPort(form, [&](FormPort& port) { CaptureNewControls(module, port); });
}

}  // namespace morphel::engine
