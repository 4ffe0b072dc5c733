#pragma once
// Scale modes: the unit in which a form or PictureBox reports the geometry of its contents.

#include "morphel/export.h"
#include "morphel/host/result.h"
#include "morphel/host/scale_modes.h"

namespace morphel::sim {

class Screen;

enum class Axis { X, Y };

using host::kScaleCentimeters;
using host::kScaleCharacters;
using host::kScaleInches;
using host::kScaleMillimeters;
using host::kScalePixels;
using host::kScalePoints;
using host::kScaleTwips;
using host::kScaleUser;

// Twips in one unit of a fixed scale mode (1..7) along `axis`; fails for user scale (0) or a
// mode the host does not know, since only the container knows its user unit.
MORPHEL_EXPORT host::Result<double> TwipsPerUnit(int scale_mode, Axis axis, const Screen& screen);

}  // namespace morphel::sim
