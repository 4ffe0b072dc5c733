/*
 * Does the scaling sums in 64-bit integers or doubles and narrows only at the end, so a result
 * that does not fit comes back as a failure instead of wrapping. Divisors are tested for zero
 * before use.
 */
#include "engine/arithmetic.h"

#include <cmath>
#include <limits>

#include "morphel/host/variant.h"

namespace morphel::engine {
namespace {

host::Result<std::int32_t> Narrow(std::int64_t value) {
  if (value < std::numeric_limits<std::int32_t>::min() ||
      value > std::numeric_limits<std::int32_t>::max()) {
    return host::Fail(host::kOverflow);
  }
  return static_cast<std::int32_t>(value);
}

}  // namespace

host::Result<std::int32_t> ReferencePercent(float size, double reference) {
  if (reference == 0) return host::Fail(host::kDivisionByZero);
  return host::ToLong(static_cast<double>(size) * 100.0 / reference);
}

host::Result<std::int32_t> ScaleHorizontal(std::int32_t value, std::int32_t percent, double current,
                                           std::int32_t steps) {
  auto scaled = ScaleValue(value, percent);
  // The parked test looks at the current position, not the scaled one. With value 1000, percent
  // 150, current -74000 and one step, 1500 becomes 1500 - 75000 = -73500.
  if (!scaled || !(current < host::kParkedBelow)) return scaled;
  return Narrow(static_cast<std::int64_t>(*scaled) -
                static_cast<std::int64_t>(host::kParkingShift) * steps);
}

host::Result<double> Unscale(double value, float ratio) {
  if (ratio == 0) return host::Fail(host::kDivisionByZero);
  return value / static_cast<double>(ratio);
}

host::Result<std::int32_t> UnscaleRounded(double value, float ratio) {
  auto quotient = Unscale(value, ratio);
  if (!quotient) return std::unexpected(quotient.error());
  return host::ToLong(*quotient);
}

host::Result<float> NarrowSingle(double value) {
  // NaN needs its own test because it compares false with the limit; infinities are caught by the
  // comparison.
  if (std::isnan(value) || std::fabs(value) > std::numeric_limits<float>::max()) {
    return host::Fail(host::kOverflow);
  }
  return static_cast<float>(value);
}

}  // namespace morphel::engine
