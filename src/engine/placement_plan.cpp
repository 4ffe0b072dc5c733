/*
 * Turns a reference layout, two percentages and a reading of the control into the values to write,
 * without touching the control. ReadExclusions comes first, as its flags travel inside the
 * Reading; PlanPlacement then follows the line branch or the general one. The two treat failed
 * arithmetic differently: a line's coordinate stays absent and is not written, while a position or
 * size in the general branch becomes 0.
 */
#include "engine/placement_plan.h"

#include <string>

#include "engine/arithmetic.h"
#include "morphel/host/names.h"

namespace morphel::engine {
namespace {

// Drops the error code: a plan only tells which values to write, not why one is absent.
std::optional<std::int32_t> Value(host::Result<std::int32_t> result) {
  if (!result) return std::nullopt;
  return *result;
}

// A horizontal position, parked again when the control's current one is parked; nothing when the
// current position is unknown.
std::optional<std::int32_t> Horizontal(std::int32_t reference, std::int32_t percent,
                                       std::optional<double> current, std::int32_t steps) {
  if (!current) return std::nullopt;
  return Value(ScaleHorizontal(reference, percent, *current, steps));
}

void PlanEndPoints(Plan& plan, const ControlLayout& record, const Reading& reading,
                   std::int32_t width_percent, std::int32_t height_percent) {
  const Exclusions& ex = reading.exclusions;
  if (!ex.x1) plan.left = Horizontal(record.Left, width_percent, reading.left, plan.steps);
  if (!ex.y1) plan.top = Value(ScaleValue(record.Top, height_percent));
  // For a line, Width holds the second end's X, so it is scaled as a position with its own current
  // value, not as a length.
  if (!ex.x2) plan.width = Horizontal(record.Width, width_percent, reading.x2, plan.steps);
  if (!ex.y2) plan.height = Value(ScaleValue(record.Height, height_percent));
}

}  // namespace

Exclusions ReadExclusions(std::string_view tag) {
  // Lowered once for all searches, so the keywords below must be written in lower case.
  const std::string text = host::AsciiLower(tag);
  const auto has = [&](std::string_view keyword) {
    return text.find(keyword) != std::string::npos;
  };
  // The flags are independent: "EX_All" sets `all` and leaves `left` or `top` false, so a caller
  // has to test `all` itself.
  return Exclusions{.all = has("ex_all"),
                    .left = has("ex_left"),
                    .top = has("ex_top"),
                    .height = has("ex_height"),
                    .width = has("ex_width"),
                    .font = has("ex_font"),
                    .x1 = has("ex_x1"),
                    .y1 = has("ex_y1"),
                    .x2 = has("ex_x2"),
                    .y2 = has("ex_y2"),
                    .columns = has("ex_columns")};
}

Plan PlanPlacement(const ControlLayout& record, const Reading& reading, std::int32_t width_percent,
                   std::int32_t height_percent, bool resize_fonts) {
  Plan plan;
  plan.route = reading.route;
  plan.steps = record.UnitSteps;
  const Exclusions& ex = reading.exclusions;
  plan.columns = !ex.columns;
  if (reading.route == Route::EndPoints) {
    PlanEndPoints(plan, record, reading, width_percent, height_percent);
    return plan;
  }

  // A value whose arithmetic fails is 0: the Move or the property write is made all the same.
  const std::int32_t new_left =
      Horizontal(record.Left, width_percent, reading.left, plan.steps).value_or(0);
  const std::int32_t new_top = ScaleValue(record.Top, height_percent).value_or(0);
  const std::int32_t new_width = ScaleValue(record.Width, width_percent).value_or(0);
  const std::int32_t new_height = ScaleValue(record.Height, height_percent).value_or(0);
  const bool tagged = reading.route == Route::Properties;
  // Exclusions belong with the Properties route: on a Move route a value left out here would be
  // sent as 0, because the Move needs its arguments.
  if (!ex.left) plan.left = new_left;
  if (!ex.top) plan.top = new_top;
  if (!ex.width) plan.width = new_width;
  if (!ex.height) plan.height = new_height;

  if (resize_fonts && !ex.font) {
    const std::int32_t min_percent = MinPercent(height_percent, width_percent);
    // A tagged control scales only its Font and HeadFont, the first and the last.
    const std::array<float, kFontMembers.size()> sizes = {record.FontSize, record.TitleFontSize,
                                                          record.DayFontSize, record.GridFontSize,
                                                          record.HeadFontSize};
    // The order of `sizes` must match kFontMembers, as value i is written to member i; two swapped
    // entries would exchange the fonts' sizes.
    for (std::size_t i = 0; i < sizes.size(); ++i) {
      if (tagged && i != 0 && i + 1 != sizes.size()) continue;
      plan.fonts[i] = ScaledFontSize(sizes[i], min_percent);
    }
  }
  // A tagged control never gets a TabHeight; its button sizes follow the size they belong to.
  if (!tagged) plan.tab_height = Value(ScaleValue(record.TabHeight, height_percent));
  // Unlike the position and size above, a button size whose arithmetic fails stays absent, so no 0
  // is written for it.
  if (!ex.height) plan.button_height = Value(ScaleValue(record.ButtonHeight, height_percent));
  if (!ex.width) plan.button_width = Value(ScaleValue(record.ButtonWidth, width_percent));
  return plan;
}

}  // namespace morphel::engine
