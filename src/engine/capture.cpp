#include "morphel/engine/capture.h"

#include <cmath>
#include <optional>
#include <string>

#include "engine/access.h"
#include "engine/arithmetic.h"
#include "engine/column_list.h"
#include "engine/units.h"

namespace morphel::engine {
namespace {

using host::Object;
using host::Result;
using host::Step;

// The form's current size ratios by which a late capture divides; RatioH first.
struct Ratios {
  float height = 1;
  float width = 1;
  float font() const { return height <= width ? height : width; }
};

// The ratios of the control's Parent form, or nothing when they cannot be formed (no Parent
// form, an unregistered form, a reference size of 0, or a form with no inner size).
std::optional<Ratios> UnscaleRatios(Module& module, Object& control) {
  auto parent = GetObject(control, "Parent");
  if (!parent) return std::nullopt;
  host::Form* form = (*parent)->AsForm();
  if (form == nullptr) return std::nullopt;
  auto height = ScaleHeightPercent(module, *form);
  auto width = ScaleWidthPercent(module, *form);
  if (!height || !width || *height <= 0 || *width <= 0) return std::nullopt;
  return Ratios{RatioOf(*height), RatioOf(*width)};
}

std::string ReadText(Object& object, std::string_view member) {
  auto value = object.Get(member);
  if (!value) return {};
  if (const std::string* text = value->AsString()) return *text;
  auto text = value->ToText();
  return text ? std::move(*text) : std::string();
}

// The design-time inner size to the twip, in the form's units of `unit` twips: the outer design
// size less the form's frame (its outer less its inner size now). 0, keeping the whole units,
// when the outer design size is unknown or the result does not round to `whole`.
double PreciseReference(host::Form& form, std::string_view outer_member,
                        std::string_view inner_member, double unit, std::int32_t outer_dt,
                        std::int32_t whole) {
  if (outer_dt <= 0) return 0;
  const auto outer = GetNumber(form, outer_member);
  const auto inner = GetNumber(form, inner_member);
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
Result<std::int32_t> Rounded(Object& control, std::string_view member, float ratio,
                             std::int32_t steps) {
  return host::Then(GetNumber(control, member),
                    [&](double value) { return UnscaleRounded(value * steps, ratio); });
}

// A horizontal position: rounded, brought back from parking, divided and rounded again. In
// steps finer than a unit it is brought back unrounded.
Result<std::int32_t> Position(Object& control, std::string_view member, float ratio,
                              std::int32_t steps) {
  if (steps == 1) {
    return host::Then(GetLong(control, member), [&](std::int32_t value) {
      return UnscaleRounded(NormalizeCoordinate(value), ratio);
    });
  }
  return host::Then(GetNumber(control, member), [&](double value) {
    if (value < host::kParkedBelow) value += host::kParkingShift;
    return UnscaleRounded(value * steps, ratio);
  });
}

// The steps per unit of the control's container.
std::int32_t StepsOf(Object& control) {
  auto container = GetObject(control, "Container");
  if (!container) return 1;
  return StepsFor(TwipsPerUnit(**container).value_or(1));
}

Result<float> Font(Object& control, std::string_view member, float ratio) {
  return host::Then(GetFontSize(control, member),
                    [&](double size) { return host::Then(Unscale(size, ratio), NarrowSingle); });
}

void CaptureGroupColumns(Object& group, float ratio, std::string& list) {
  auto columns = GetObject(group, "Columns");
  if (!columns) return;
  auto count = GetLong(**columns, "Count");
  if (!count) return;
  for (std::int32_t j = 0; j < *count; ++j) {
    Step([&]() -> host::Status {
      auto column = GetItem(**columns, j);
      if (!column) return std::unexpected(column.error());
      auto width = host::Then(GetNumber(**column, "Width"),
                              [&](double value) { return Unscale(value, ratio); });
      if (!width) return std::unexpected(width.error());
      AppendColumnEntry(list, std::floor(*width));
      return {};
    });
  }
}

// Groups of columns: truncated widths, each group closed by "|". True when the control has
// groups, which then are its only columns.
bool CaptureGroups(Object& control, float ratio, std::string& list) {
  auto groups = GetObject(control, "Groups");
  if (!groups) return false;
  auto count = GetLong(**groups, "Count");
  if (!count || *count <= 0) return false;
  for (std::int32_t i = 0; i < *count; ++i) {
    auto group = GetItem(**groups, i);
    if (!group) continue;
    Step([&]() -> host::Status {
      auto width = host::Then(GetNumber(**group, "Width"),
                              [&](double value) { return Unscale(value, ratio); });
      if (!width) return std::unexpected(width.error());
      AppendColumnEntry(list, std::floor(*width));
      return {};
    });
    CaptureGroupColumns(**group, ratio, list);
    CloseColumnGroup(list);
  }
  return true;
}

void CaptureGridColumns(Object& control, float ratio, std::string& list) {
  auto cols = GetLong(control, "Cols");
  if (!cols || *cols <= 0) return;
  for (std::int32_t i = 0; i < *cols; ++i) {
    const host::Variant args[] = {host::Variant(i)};
    auto width = host::Then(GetNumber(control, "ColWidth", args),
                            [&](double value) { return Unscale(value, ratio); });
    if (width) AppendColumnEntry(list, *width);
  }
}

void CaptureColumnObjects(Object& control, float ratio, std::string& list) {
  auto columns = GetObject(control, "Columns");
  if (!columns) return;
  auto count = GetLong(**columns, "Count");
  if (!count || *count <= 0) return;
  for (std::int32_t i = 0; i < *count; ++i) {
    auto column = GetItem(**columns, i);
    if (!column) continue;
    auto width = host::Then(GetNumber(**column, "Width"),
                            [&](double value) { return Unscale(value, ratio); });
    if (width) AppendColumnEntry(list, *width);
  }
}

ControlRecord Capture(Object& control, std::string_view form_name, Ratios ratios) {
  ControlRecord record;
  record.Name = ReadText(control, "Name");
  Store(record.Index, GetLong(control, "Index"));
  record.FormName = form_name;
  const std::int32_t steps = StepsOf(control);
  record.UnitSteps = steps;
  if (control.IsLine()) {
    Store(record.Top, Rounded(control, "Y1", ratios.height, steps));
    Store(record.Left, Position(control, "X1", ratios.width, steps));
    Store(record.Height, Rounded(control, "Y2", ratios.height, steps));
    Store(record.Width, Position(control, "X2", ratios.width, steps));
  } else {
    Store(record.Top, Rounded(control, "Top", ratios.height, steps));
    Store(record.Left, Position(control, "Left", ratios.width, steps));
    Store(record.Height, Rounded(control, "Height", ratios.height, steps));
    Store(record.Width, Rounded(control, "Width", ratios.width, steps));
    Store(record.FontSize, Font(control, "Font", ratios.font()));
    Store(record.TabHeight, Rounded(control, "TabHeight", ratios.height, steps));
    Store(record.ButtonHeight, Rounded(control, "ButtonHeight", ratios.height, steps));
    Store(record.ButtonWidth, Rounded(control, "ButtonWidth", ratios.width, steps));
    Store(record.TitleFontSize, Font(control, "TitleFont", ratios.font()));
    Store(record.DayFontSize, Font(control, "DayFont", ratios.font()));
    Store(record.GridFontSize, Font(control, "GridFont", ratios.font()));
    Store(record.HeadFontSize, Font(control, "HeadFont", ratios.font()));
  }
  if (!CaptureGroups(control, ratios.width, record.ColumnWidths)) {
    CaptureGridColumns(control, ratios.width, record.ColumnWidths);
    CaptureColumnObjects(control, ratios.width, record.ColumnWidths);
  }
  return record;
}

std::optional<std::int32_t> Append(Module& module, ControlRecord record) {
  auto position = module.registry.AppendControlRecord(std::move(record));
  if (!position) return std::nullopt;
  return *position;
}

}  // namespace

std::optional<std::int32_t> CaptureControl(Module& module, host::Object& control,
                                           std::string_view form_name, bool unscale_on_capture) {
  Ratios ratios;
  if (unscale_on_capture) {
    // Without ratios every field that depends on them stays at 0.
    ratios = UnscaleRatios(module, control).value_or(Ratios{0, 0});
  }
  return Append(module, Capture(control, form_name, ratios));
}

std::optional<std::int32_t> RegisterForm(Module& module, host::Form& form,
                                         const EngineSettings& settings) {
  FormRecord record;
  record.Name = ReadText(form, "Name");
  record.FormScaleHeightDT = settings.FormScaleHeightDT;
  record.FormScaleWidthDT = settings.FormScaleWidthDT;
  if (const auto unit = CoarseFormUnit(form)) {
    record.PreciseScaleHeightDT = PreciseReference(
        form, "Height", "ScaleHeight", unit->y, settings.FormHeightDT, settings.FormScaleHeightDT);
    record.PreciseScaleWidthDT = PreciseReference(form, "Width", "ScaleWidth", unit->x,
                                                  settings.FormWidthDT, settings.FormScaleWidthDT);
  }
  Store(record.FontSize, host::Then(GetFontSize(form, "Font"), NarrowSingle));
  const std::string form_name = record.Name;
  auto position = module.registry.AppendFormRecord(std::move(record));
  if (!position) return std::nullopt;
  for (const host::ObjectPtr& control : form.Controls()) {
    if (!control) continue;
    if (!FindControlRecord(module.registry, *control, form_name)) {
      CaptureControl(module, *control, form_name);
    }
  }
  return *position;
}

void CaptureNewControls(Module& module, host::Form& form) {
  auto name = form.Get("Name");
  if (!name) return;
  auto form_name = name->ToText();
  if (!form_name) return;
  for (const host::ObjectPtr& control : form.Controls()) {
    if (!control) continue;
    if (FindControlRecord(module.registry, *control, *form_name)) continue;
    // A control whose reference layout cannot be worked out stays uncaptured, so placement
    // leaves it alone and a later Reset, on a form that can be measured, captures it.
    const auto ratios = UnscaleRatios(module, *control);
    if (!ratios) continue;
    Append(module, Capture(*control, *form_name, *ratios));
  }
}

}  // namespace morphel::engine
