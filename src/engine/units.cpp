#include "engine/units.h"

#include <cmath>
#include <limits>

#include "engine/access.h"
#include "morphel/host/scale_modes.h"

namespace morphel::engine {
namespace {

// Eight steps per twip keep the error of a capture (half a step) and of a truncated product (one
// step) below a twip up to fourteen times the reference size.
constexpr double kStepsPerTwip = 8;
// Nested user scales are followed this far up.
constexpr int kMaxDepth = 8;

std::optional<double> TwipsPerUnitAt(host::Object& container, int depth);

// The container's outer extent along one axis in twips: a form reports its size in twips, any
// other container in the units of the container it sits in.
std::optional<double> OuterTwips(host::Object& container, std::string_view member, int depth) {
  auto extent = GetNumber(container, member);
  if (!extent) return std::nullopt;
  if (container.AsForm() != nullptr) return *extent;
  auto outer = GetObject(container, "Container");
  if (!outer) return std::nullopt;
  const auto unit = TwipsPerUnitAt(**outer, depth + 1);
  if (!unit) return std::nullopt;
  return *extent * *unit;
}

// A user scale's unit, estimated from the container's outer size: a little larger than it is,
// by the border, which only makes the steps finer.
std::optional<double> UserUnit(host::Object& container, int depth) {
  double unit = 0;
  for (const auto& [extent, scale] :
       {std::pair{"Width", "ScaleWidth"}, std::pair{"Height", "ScaleHeight"}}) {
    const auto outer = OuterTwips(container, extent, depth);
    const auto units = GetNumber(container, scale);
    if (!outer || !units || *units == 0 || !std::isfinite(*outer / *units)) return std::nullopt;
    unit = std::max(unit, std::fabs(*outer / *units));
  }
  return unit;
}

std::optional<double> TwipsPerUnitAt(host::Object& container, int depth) {
  if (depth > kMaxDepth) return std::nullopt;
  const auto mode = GetLong(container, "ScaleMode");
  if (!mode) return 1.0;
  if (*mode == host::kScaleUser) return UserUnit(container, depth);
  const auto x = host::TwipsPerFixedUnit(*mode, true);
  const auto y = host::TwipsPerFixedUnit(*mode, false);
  if (!x || !y) return std::nullopt;
  return std::max(*x, *y);
}

}  // namespace

std::int32_t StepsFor(double twips_per_unit) {
  if (!(twips_per_unit > 1)) return 1;
  // Bounded so that a reference of a few thousand units still fits in 32 bits.
  const double steps = std::ceil(twips_per_unit) * kStepsPerTwip;
  return static_cast<std::int32_t>(std::min(steps, 1'000'000.0));
}

std::optional<double> TwipsPerUnit(host::Object& container) {
  return TwipsPerUnitAt(container, 0);
}

std::optional<FormUnit> CoarseFormUnit(const host::Result<std::int32_t>& mode) {
  if (!mode || *mode == host::kScaleTwips) return std::nullopt;
  const auto x = host::TwipsPerFixedUnit(*mode, true);
  const auto y = host::TwipsPerFixedUnit(*mode, false);
  if (!x || !y) return std::nullopt;
  return FormUnit{*x, *y};
}

}  // namespace morphel::engine
