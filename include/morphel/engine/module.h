#pragma once
// The engine's module-wide state, one per host thread, and the form's size as percentages of
// its reference inner size.

#include <cstdint>

#include "morphel/engine/registry.h"
#include "morphel/host/form.h"
#include "morphel/host/result.h"

namespace morphel::engine {

// Settings copied from the component that runs each resize pass.
struct EngineSettings {
  bool ResizeFonts = false;
  bool AutoCenterForm = false;
  bool ResizeFormBackground = false;
  bool HideControlsOnResize = false;
  std::int32_t FormWidthDT = 0;
  std::int32_t FormHeightDT = 0;
  std::int32_t FormScaleWidthDT = 0;
  std::int32_t FormScaleHeightDT = 0;
};

struct Module {
  Module() = default;
  // A module whose tables hold at most `max_count` entries each.
  explicit Module(std::int32_t max_count) : registry(max_count) {}

  LayoutRegistry registry;
  EngineSettings settings;
  float ScreenWidthRatio = 0;
  float ScreenHeightRatio = 0;

  // The module of the calling thread: made on first use, never cleared.
  static Module& ForThisThread();
};

// The form's ScaleWidth (ScaleHeight) as a whole percentage of its registered reference inner
// width (height), rounded half to even. Fails for an unregistered form (9), a reference of 0
// (11), or when the form's Name or size cannot be read.
host::Result<std::int32_t> ScaleWidthPercent(Module& module, host::Form& form);
host::Result<std::int32_t> ScaleHeightPercent(Module& module, host::Form& form);

}  // namespace morphel::engine
