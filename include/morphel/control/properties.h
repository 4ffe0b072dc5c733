#pragma once
// The component's properties as data: their values, and one row per property that says how the
// host reaches, stores and describes it.

#include <cstdint>
#include <span>
#include <string_view>

#include "morphel/control/screen_resolution.h"
#include "morphel/export.h"
#include "morphel/host/result.h"
#include "morphel/host/variant.h"

namespace morphel::control {

// The values of the 21 properties, as a new instance has them. Sizes are twips unless said.
struct Properties {
  // Class of the design-time screen; informational (nothing reads it but its own get).
  ScreenResolution Resolution = ScreenResolution::Res_640x480;
  // Scale control fonts, and the form's font, with the form.
  bool ResizeFonts = true;
  // Current screen height in pixels; read-only, measured whenever properties are read.
  std::int32_t ScreenHeight = 0;
  // Current screen width in pixels; read-only, likewise.
  std::int32_t ScreenWidth = 0;
  // Design-time screen height in pixels; 0 is taken as 768 when properties are read.
  std::int32_t ScreenHeightDT = 0;
  // Design-time screen width in pixels; 0 is taken as 1024 when properties are read.
  std::int32_t ScreenWidthDT = 0;
  // Every Resize of the form runs a resize pass.
  bool AutoResizeControls = true;
  // The first Resize after each Load runs a resize pass.
  bool AutoResizeOnLoad = true;
  // Largest outer form height; 0 (or below): unlimited.
  std::int32_t MaxFormHeight = 0;
  // Largest outer form width; 0 (or below): unlimited.
  std::int32_t MaxFormWidth = 0;
  // False: a maximized form is put back to normal.
  bool AllowFormMaximized = true;
  // False: a minimized form is put back to normal.
  bool AllowFormMinimized = true;
  // Smallest outer form height; 0 (or below): no minimum.
  std::int32_t MinFormHeight = 0;
  // Smallest outer form width; 0 (or below): no minimum.
  std::int32_t MinFormWidth = 0;
  // Center the form on the screen when it loads.
  bool AutoCenterForm = false;
  // Outer form height when last saved in the designer; 0: never saved (Load keeps the height).
  std::int32_t FormHeightDT = 0;
  // Outer form width when last saved in the designer; 0: never saved (Load keeps the width).
  std::int32_t FormWidthDT = 0;
  // Inner form height (ScaleHeight; outer height for an MDI form) when last saved; 0: never.
  std::int32_t FormScaleHeightDT = 0;
  // Inner form width (ScaleWidth; outer width for an MDI form) when last saved; 0: never.
  std::int32_t FormScaleWidthDT = 0;
  // Stretch the form's background picture over the form after each pass.
  bool ResizeFormBackground = false;
  // Hide all controls while a pass places them.
  bool HideControlsOnResize = false;
};

enum class PropertyType { Boolean, Long, Resolution };

// What a let does: store and report the change; ask the user first; or refuse (read-only).
enum class LetRule { Plain, AskFirst, ReadOnly };

// One property. Its name is also its key in the form's property bag; its default is the value
// a new Properties holds, handed to the bag as a 16-bit whole number (True as -1). Exactly one
// of the three member pointers is set, the one of its type.
struct PropertyInfo {
  std::string_view name;
  PropertyType type;
  std::int32_t dispid;
  std::string_view description;  // empty for the hidden design-time sizes
  bool browsable;
  LetRule let;
  bool Properties::*flag;
  std::int32_t Properties::*number;
  ScreenResolution Properties::*resolution;
};

// The rows in the order of the component's interface, which is also the order of the bag.
MORPHEL_EXPORT std::span<const PropertyInfo> PropertyTable();
// The row called `name` (compared as the host compares names); null when there is none.
MORPHEL_EXPORT const PropertyInfo* FindProperty(std::string_view name);

// The property's value as the host holds it: Booleans as True = -1, the others as Long.
MORPHEL_EXPORT host::Variant ValueOf(const Properties& values, const PropertyInfo& property);
// The default that goes to the property bag with the key.
MORPHEL_EXPORT host::Variant StoredDefault(const PropertyInfo& property);
// `value` converted to the property's type (host conversions; 13 or 6 when it does not convert)
// and stored. Nothing changes on failure.
MORPHEL_EXPORT host::Status Assign(Properties& values, const PropertyInfo& property,
                                   const host::Variant& value);

}  // namespace morphel::control
