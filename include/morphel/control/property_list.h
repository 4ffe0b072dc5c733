#pragma once
// The component's 21 properties, each written once, in the order of its interface (which is also
// the order of the property bag). Properties, the typed accessors of Morphel and the table of rows
// (PropertyTable) are expanded from this list; a new property is one entry here.
//
// X(Name, Type, Default, DispId, Let, Description): Let is a LetRule; an empty description hides
// the property from property browsers. Sizes are twips unless said.
// A list of names and types cannot come from a function: this is a macro, for that reason alone.

#include <cstdint>

#include "morphel/control/screen_resolution.h"

// clang-format off
#define MORPHEL_PROPERTIES(X) \
  /* Class of the design-time screen; informational (nothing reads it but its own get). */ \
  X(Resolution, ScreenResolution, ScreenResolution::Res_640x480, 0x6803004A, AskFirst, \
    "Returns the current resolutin of the screen (enumerated)") \
  /* Scale control fonts, and the form's font, with the form. */ \
  X(ResizeFonts, bool, true, 0x68030049, Plain, \
    "Resizes fonts in captions, text, etc. for all controls when the controls are resized") \
  /* Current screen height in pixels; read-only, measured whenever properties are read. */ \
  X(ScreenHeight, std::int32_t, 0, 0x68030048, ReadOnly, \
    "Returns the current screen height at both design time and run time") \
  /* Current screen width in pixels; read-only, likewise. */ \
  X(ScreenWidth, std::int32_t, 0, 0x68030047, ReadOnly, \
    "Returns the current screen width at both design time and run time") \
  /* Design-time screen height in pixels; 0 is taken as 768 when properties are read. */ \
  X(ScreenHeightDT, std::int32_t, 0, 0x68030046, AskFirst, \
    "Returns the current screen height at design time") \
  /* Design-time screen width in pixels; 0 is taken as 1024 when properties are read. */ \
  X(ScreenWidthDT, std::int32_t, 0, 0x68030045, AskFirst, \
    "Returns the current screen width at design time") \
  /* Every Resize of the form runs a resize pass. */ \
  X(AutoResizeControls, bool, true, 0x68030044, Plain, \
    "Automatically resizes all controls whenever the form is resized") \
  /* The first Resize after each Load runs a resize pass. */ \
  X(AutoResizeOnLoad, bool, true, 0x68030043, Plain, \
    "Automatically resizes the form and all controls when the form is loaded, using the " \
    "aspect ratio of current (run-time) resolution relative to the design-time resolution") \
  /* Largest outer form height; 0 (or below): unlimited. */ \
  X(MaxFormHeight, std::int32_t, 0, 0x68030042, Plain, \
    "Returns or sets the maximum allowed form height (0 = unlimited)") \
  /* Largest outer form width; 0 (or below): unlimited. */ \
  X(MaxFormWidth, std::int32_t, 0, 0x68030041, Plain, \
    "Returns or sets the maximum allowed form width (0 = unlimited)") \
  /* False: a maximized form is put back to normal. */ \
  X(AllowFormMaximized, bool, true, 0x68030040, Plain, \
    "Returns or sets whether the form can be maximized") \
  /* False: a minimized form is put back to normal. */ \
  X(AllowFormMinimized, bool, true, 0x6803003F, Plain, \
    "Returns or sets whether the form can be minimized") \
  /* Smallest outer form height; 0 (or below): no minimum. */ \
  X(MinFormHeight, std::int32_t, 0, 0x6803003E, Plain, \
    "Returns or sets the minimum allowed form height (0 = unlimited)") \
  /* Smallest outer form width; 0 (or below): no minimum. */ \
  X(MinFormWidth, std::int32_t, 0, 0x6803003D, Plain, \
    "Returns or sets the minimum allowed form width (0 = unlimited)") \
  /* Center the form on the screen when it loads. */ \
  X(AutoCenterForm, bool, false, 0x6803003C, Plain, \
    "Automatically centers the form when it loads") \
  /* Outer form height when last saved in the designer; 0: never saved (Load keeps the height). */ \
  X(FormHeightDT, std::int32_t, 0, 0x68030060, Plain, "") \
  /* Outer form width when last saved in the designer; 0: never saved (Load keeps the width). */ \
  X(FormWidthDT, std::int32_t, 0, 0x6803005F, Plain, "") \
  /* Inner form height (ScaleHeight; outer height for an MDI form) when last saved; 0: never. */ \
  X(FormScaleHeightDT, std::int32_t, 0, 0x6803005E, Plain, "") \
  /* Inner form width (ScaleWidth; outer width for an MDI form) when last saved; 0: never. */ \
  X(FormScaleWidthDT, std::int32_t, 0, 0x6803005D, Plain, "") \
  /* Stretch the form's background picture over the form after each pass. */ \
  X(ResizeFormBackground, bool, false, 0x68030061, Plain, \
    "Returns or sets whether the form background picture should be resized when the form " \
    "is resized") \
  /* Hide all controls while a pass places them. */ \
  X(HideControlsOnResize, bool, false, 0x68030062, Plain, \
    "Hides all controls on the form when resizing the form. This is invisible to the user " \
    "and may greatly boost performace in some cases as in forms that contain such controls " \
    "as Infragistics grids or when the form contains a very large number of controls")
// clang-format on
