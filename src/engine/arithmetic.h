#pragma once
// The engine's pure arithmetic: percentages, scaled values, parking, unscaling and font sizes.

#include <cstdint>

#include "morphel/host/parking.h"
#include "morphel/host/result.h"

namespace morphel::engine {

// `size` x 100 / `reference`, rounded half to even. Division by zero (11) for a reference of 0,
// Overflow (6) outside 32 bits.
host::Result<std::int32_t> ReferencePercent(float size, double reference);

// value x percent \ 100: the product formed in 64 bits and checked against the 32-bit range
// (Overflow, 6), the quotient truncated toward zero. Inline: a pass makes several per control.
inline host::Result<std::int32_t> ScaleValue(std::int32_t value, std::int32_t percent) {
  const std::int64_t product = static_cast<std::int64_t>(value) * percent;
  if (product < INT32_MIN || product > INT32_MAX) return host::Fail(host::kOverflow);
  return static_cast<std::int32_t>(product) / 100;
}

// A scaled horizontal position, parked again (75000 units less, in `steps` per unit) when the
// control's current position is below -40000.
host::Result<std::int32_t> ScaleHorizontal(std::int32_t value, std::int32_t percent, double current,
                                           std::int32_t steps = 1);

// The smaller of the two percentages, the height on a tie.
constexpr std::int32_t MinPercent(std::int32_t height_percent, std::int32_t width_percent) {
  return height_percent <= width_percent ? height_percent : width_percent;
}

// A stored font size scaled by MinPercent, in double precision and unrounded.
constexpr double ScaledFontSize(float stored, std::int32_t min_percent) {
  return static_cast<double>(stored) * (static_cast<double>(min_percent) / 100.0);
}

// A form's size ratio as capture divides by it: percent / 100 in single precision.
constexpr float RatioOf(std::int32_t percent) {
  return static_cast<float>(static_cast<double>(percent) / 100.0);
}

// value / ratio rounded half to even into 32 bits; fails for a ratio of 0 (11) and outside the
// range (6).
host::Result<std::int32_t> UnscaleRounded(double value, float ratio);

// value / ratio unrounded; fails for a ratio of 0 (11).
host::Result<double> Unscale(double value, float ratio);

// A double narrowed to single precision; Overflow (6) outside the single range.
host::Result<float> NarrowSingle(double value);

}  // namespace morphel::engine
