#pragma once
// What the component's handlers of its parent form's events do to the form: place it at Load,
// hold it to its limits at Resize, center it. They speak to the form through the host alone; the
// component (control/) decides when to call them, so the dependency runs one way, control to
// events.

#include <cstdint>
#include <string_view>

#include "morphel/host/object.h"
#include "morphel/host/screen.h"
#include "morphel/host/window_states.h"

namespace morphel::events {

// The size and place a form gets at Load, from its design-time sizes (twips; 0: never saved,
// the form keeps its own) scaled by the ratios of this screen to the design screen.
struct LoadPlacement {
  double width_ratio = 1;
  double height_ratio = 1;
  std::int32_t FormWidthDT = 0;
  std::int32_t FormHeightDT = 0;
  std::int32_t FormScaleWidthDT = 0;
  std::int32_t FormScaleHeightDT = 0;
  bool AutoCenterForm = false;
};

// The limits a Resize holds the form to (outer sizes in twips; 0 or below: none).
struct FormLimits {
  bool AllowFormMaximized = true;
  bool AllowFormMinimized = true;
  std::int32_t MaxFormHeight = 0;
  std::int32_t MaxFormWidth = 0;
  std::int32_t MinFormHeight = 0;
  std::int32_t MinFormWidth = 0;
};

// Moves the form to its Load placement in one Move; a failed read leaves it where it is, and a
// failure of the Move is dropped as the host drops a handler's.
void PlaceAtLoad(const host::ObjectPtr& form, const LoadPlacement& placement, host::Screen& screen);

// Puts a refused window state back to normal, then holds the outer size to the limits; each
// step that fails is dropped on its own.
void HoldToLimits(const host::ObjectPtr& form, const FormLimits& limits);

// The form's WindowState as the host reads it.
host::Result<std::int32_t> WindowStateOf(const host::ObjectPtr& form);

// Centers a normal form on the screen from its inner size. The first failure ends it and is
// thrown as a host::HostError from `source`.
void CenterOnScreen(const host::ObjectPtr& form, host::Screen& screen, std::string_view source);

}  // namespace morphel::events
