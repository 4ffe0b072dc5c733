#pragma once
// What the component asks of one resize pass.

#include <cstdint>

namespace morphel::engine {

// The calling component's settings for one pass, passed in by value each time; registration
// takes the form's reference inner size from the last two.
struct EngineSettings {
  bool ResizeFonts = false;
  bool ResizeFormBackground = false;
  bool HideControlsOnResize = false;
  std::int32_t FormScaleWidthDT = 0;
  std::int32_t FormScaleHeightDT = 0;
};

}  // namespace morphel::engine
