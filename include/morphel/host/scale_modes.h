#pragma once
// The host's scale modes: the unit in which a form or picture box reports the geometry of the
// controls it contains.

#include <optional>

namespace morphel::host {

enum ScaleMode : int {
  kScaleUser = 0,
  kScaleTwips = 1,
  kScalePoints = 2,
  kScalePixels = 3,
  kScaleCharacters = 4,
  kScaleInches = 5,
  kScaleMillimeters = 6,
  kScaleCentimeters = 7,
};

// Twips in one unit of a mode whose unit is fixed (twips, points, characters, inches,
// millimetres, centimetres) along x (`horizontal`) or y; nothing for pixels, which depend on the
// screen, for a user scale and for a mode the host does not know.
constexpr std::optional<double> TwipsPerFixedUnit(int scale_mode, bool horizontal) {
  switch (scale_mode) {
    case kScaleTwips:
      return 1.0;
    case kScalePoints:
      return 20.0;
    case kScaleCharacters:
      return horizontal ? 120.0 : 240.0;
    case kScaleInches:
      return 1440.0;
    case kScaleMillimeters:
      return 1440.0 / 25.4;
    case kScaleCentimeters:
      return 1440.0 / 2.54;
    default:
      return std::nullopt;
  }
}

}  // namespace morphel::host
