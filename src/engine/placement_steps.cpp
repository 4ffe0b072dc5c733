/*
 * Offers placement as separate steps: finding a control's reference, computing its new geometry,
 * and writing a scaled value or a line's end points. The Reference that FindReferenceOf returns is
 * the input of ComputeGeometry and PlaceLine. ComputeGeometry only reads the control; SetScaled
 * and PlaceLine write to it.
 */
#include "engine/placement_steps.h"

#include "engine/access.h"
#include "engine/arithmetic.h"

namespace morphel::engine {

std::optional<Reference> FindReferenceOf(Module& module, host::Object& control,
                                         std::string_view form_name) {
  const auto position = FindControlRecord(module.registry, control, form_name);
  if (position < 0) return std::nullopt;
  const ControlRecord& r = module.registry.ControlRecords()[static_cast<std::size_t>(position)];
  return r;
}

NewGeometry ComputeGeometry(host::Object& control, const Reference& record,
                            std::int32_t WidthPercent, std::int32_t HeightPercent) {
  NewGeometry geometry;
  // The current Left is needed because ScaleHorizontal takes it into account. Each of the four
  // values is computed independently, and one that fails keeps the default NewGeometry gives it.
  if (auto current = GetNumber(control, "Left")) {
    if (auto left = ScaleHorizontal(record.Left, WidthPercent, *current)) geometry.NewLeft = *left;
  }
  if (auto top = ScaleValue(record.Top, HeightPercent)) geometry.NewTop = *top;
  if (auto width = ScaleValue(record.Width, WidthPercent)) geometry.NewWidth = *width;
  if (auto height = ScaleValue(record.Height, HeightPercent)) geometry.NewHeight = *height;
  return geometry;
}

host::Status SetScaled(host::Object& control, std::string_view member,
                       host::Result<std::int32_t> value) {
  // Taking the Result itself lets callers pass the arithmetic straight in; a failed one is
  // returned as the error and the member keeps its value.
  if (!value) return std::unexpected(value.error());
  return control.Set(member, host::Variant(*value));
}

namespace {

host::Status SetLineX(host::Object& control, std::string_view member, std::int32_t reference,
                      std::int32_t percent) {
  // Reads the same member it will write, so an end that cannot be read is not moved either.
  auto current = GetNumber(control, member);
  if (!current) return std::unexpected(current.error());
  return SetScaled(control, member, ScaleHorizontal(reference, percent, *current));
}

}  // namespace

void PlaceLine(host::Object& control, const Reference& record, std::int32_t WidthPercent,
               std::int32_t HeightPercent, LineExclusions exclusions) {
  if (!exclusions.x1)
    host::Step([&] { return SetLineX(control, "X1", record.Left, WidthPercent); });
  if (!exclusions.y1) {
    host::Step([&] { return SetScaled(control, "Y1", ScaleValue(record.Top, HeightPercent)); });
  }
  if (!exclusions.x2) {
    // The record's Width and Height hold X2 and Y2 for a line, not its extent, so X2 goes the same
    // way as X1.
    host::Step([&] { return SetLineX(control, "X2", record.Width, WidthPercent); });
  }
  if (!exclusions.y2) {
    host::Step([&] { return SetScaled(control, "Y2", ScaleValue(record.Height, HeightPercent)); });
  }
}

}  // namespace morphel::engine
