#pragma once
// What the component asks of one resize pass.

#include <cstdint>

namespace morphel::engine {

// The calling component's settings for one pass, passed in each time. Registration takes the
// form's reference inner size from FormScaleWidthDT and FormScaleHeightDT, and, for a form whose
// unit is coarser than a twip, works it out to the twip from the outer design size.
struct EngineSettings {
  bool ResizeFonts = false;
  bool ResizeFormBackground = false;
  bool HideControlsOnResize = false;
  std::int32_t FormScaleWidthDT = 0;
  std::int32_t FormScaleHeightDT = 0;
  std::int32_t FormWidthDT = 0;  // outer, twips; 0: unknown
  std::int32_t FormHeightDT = 0;
};

}  // namespace morphel::engine
