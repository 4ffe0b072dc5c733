#pragma once
// Scale modes: the unit in which a form or PictureBox reports the geometry of its contents.

#include "morphel/host/result.h"

namespace morphel::sim {

class SimScreen;

enum class Axis { X, Y };

// The scale modes of the host.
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

// Twips in one unit of a fixed scale mode (1..7) along `axis`; 380 for user scale (0) or a mode
// the host does not know, since only the container knows its user unit.
host::Result<double> TwipsPerUnit(int scale_mode, Axis axis, const SimScreen& screen);

}  // namespace morphel::sim
