#include "morphel/sim/units.h"

#include "morphel/host/errors.h"
#include "morphel/sim/sim_screen.h"

namespace morphel::sim {

host::Result<double> TwipsPerUnit(int scale_mode, Axis axis, const SimScreen& screen) {
  const bool x = axis == Axis::X;
  switch (scale_mode) {
    case kScaleTwips:
      return 1.0;
    case kScalePoints:
      return 20.0;
    case kScalePixels:
      return static_cast<double>(x ? screen.twips_per_pixel_x() : screen.twips_per_pixel_y());
    case kScaleCharacters:
      return x ? 120.0 : 240.0;
    case kScaleInches:
      return 1440.0;
    case kScaleMillimeters:
      return 1440.0 / 25.4;
    case kScaleCentimeters:
      return 1440.0 / 2.54;
    default:
      return host::Fail(host::kInvalidPropertyValue);
  }
}

}  // namespace morphel::sim
