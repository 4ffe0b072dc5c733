/*
 * Gives the twips in one unit of a scale mode. Pixels depend on screen and axis; a mode with no
 * fixed unit fails.
 */
#include "morphel/sim/units.h"

#include "morphel/host/errors.h"
#include "morphel/sim/screen.h"

namespace morphel::sim {

host::Result<double> TwipsPerUnit(int scale_mode, Axis axis, const Screen& screen) {
  const bool x = axis == Axis::X;
  if (scale_mode == kScalePixels) {
    return static_cast<double>(x ? screen.twips_per_pixel_x() : screen.twips_per_pixel_y());
  }
  if (const auto twips = host::TwipsPerFixedUnit(scale_mode, x)) return *twips;
  return host::Fail(host::kInvalidPropertyValue);
}

}  // namespace morphel::sim
