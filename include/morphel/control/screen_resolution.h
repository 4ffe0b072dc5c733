#pragma once
// The screen resolution classes the component reports in its Resolution property.

#include <cstdint>

#include "morphel/export.h"

namespace morphel::control {

enum class ScreenResolution : std::int32_t {
  Res_640x480 = 0,
  Res_800x600 = 1,
  Res_1024x768 = 2,
  Res_1152x864 = 3,
  Res_1280x1024 = 4,
  Res_1600x1200 = 5,
  Res_Custom = 6,
};

// The class of a screen of `width` x `height` pixels: exact matches only, else Res_Custom.
MORPHEL_EXPORT ScreenResolution ResolutionOf(float width, float height);

}  // namespace morphel::control
