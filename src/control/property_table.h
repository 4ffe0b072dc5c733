/*
 * Builds the compile-time table that ties a property's name to its field, dispatch id, description
 * and let rule. Three Row overloads, chosen by the type of the field pointer, set the type tag and
 * fill the one matching member pointer. ValueOf and Assign rely on that tag and pointer agreeing,
 * and the typed Let overloads find their row by comparing the pointer, so a row should be made
 * through Row and not by hand.
 */
#pragma once
// The component's properties, one row each, in the order of its interface: everything that
// reaches a property (typed accessors, late binding, the property bag, the member table, the Qt
// settings) reads this table. A new property is a field of Properties and a row here.

#include <array>

#include "morphel/control/properties.h"

namespace morphel::control::detail {

// The rules take effect in Morphel::Let, after the value has been converted: Plain stores it,
// AskFirst stores it only on a Yes, and ReadOnly throws. A value that cannot be converted
// therefore reports the conversion error even for a read-only property.
constexpr LetRule kPlain = LetRule::Plain;
constexpr LetRule kAskFirst = LetRule::AskFirst;
constexpr LetRule kReadOnly = LetRule::ReadOnly;

constexpr PropertyInfo Row(std::string_view name, bool Properties::*field, std::int32_t dispid,
                           std::string_view description, LetRule let = kPlain) {
  // The initializers are positional and end with the flag, number and resolution pointers. The
  // nulls keep a search through one kind of pointer from matching rows of another type.
  return {name, PropertyType::Boolean, dispid, description, true, let, field, nullptr, nullptr};
}
constexpr PropertyInfo Row(std::string_view name, std::int32_t Properties::*field,
                           std::int32_t dispid, std::string_view description,
                           LetRule let = kPlain) {
  // The design-time form sizes carry no description and are hidden from property browsers.
  return {
      name,   PropertyType::Long, dispid, description, !description.empty(), let, nullptr, field,
      nullptr};
}
// The field is an enumeration, but its value crosses to the host as a 32-bit number, so it needs
// its own tag to be cast in both directions.
constexpr PropertyInfo Row(std::string_view name, ScreenResolution Properties::*field,
                           std::int32_t dispid, std::string_view description,
                           LetRule let = kPlain) {
  return {name, PropertyType::Resolution, dispid, description, true, let, nullptr, nullptr, field};
}

using P = Properties;

// The array takes its size from the rows. Each name is also the key under which the value is read
// from and written to the property bag, so renaming a row leaves values stored under the old key
// unread. Dispatch ids are independent of row order: they fall from 0x6803004A to 0x6803003C, then
// continue at 0x68030060 for FormHeightDT, so a new row needs its own explicit id.
inline constexpr std::array kPropertyTable{
    Row("Resolution", &P::Resolution, 0x6803004A,
        "Returns the current resolutin of the screen (enumerated)", kAskFirst),
    Row("ResizeFonts", &P::ResizeFonts, 0x68030049,
        "Resizes fonts in captions, text, etc. for all controls when the controls are resized"),
    Row("ScreenHeight", &P::ScreenHeight, 0x68030048,
        "Returns the current screen height at both design time and run time", kReadOnly),
    Row("ScreenWidth", &P::ScreenWidth, 0x68030047,
        "Returns the current screen width at both design time and run time", kReadOnly),
    Row("ScreenHeightDT", &P::ScreenHeightDT, 0x68030046,
        "Returns the current screen height at design time", kAskFirst),
    Row("ScreenWidthDT", &P::ScreenWidthDT, 0x68030045,
        "Returns the current screen width at design time", kAskFirst),
    Row("AutoResizeControls", &P::AutoResizeControls, 0x68030044,
        "Automatically resizes all controls whenever the form is resized"),
    Row("AutoResizeOnLoad", &P::AutoResizeOnLoad, 0x68030043,
        "Automatically resizes the form and all controls when the form is loaded, using the "
        "aspect ratio of current (run-time) resolution relative to the design-time resolution"),
    Row("MaxFormHeight", &P::MaxFormHeight, 0x68030042,
        "Returns or sets the maximum allowed form height (0 = unlimited)"),
    Row("MaxFormWidth", &P::MaxFormWidth, 0x68030041,
        "Returns or sets the maximum allowed form width (0 = unlimited)"),
    Row("AllowFormMaximized", &P::AllowFormMaximized, 0x68030040,
        "Returns or sets whether the form can be maximized"),
    Row("AllowFormMinimized", &P::AllowFormMinimized, 0x6803003F,
        "Returns or sets whether the form can be minimized"),
    Row("MinFormHeight", &P::MinFormHeight, 0x6803003E,
        "Returns or sets the minimum allowed form height (0 = unlimited)"),
    Row("MinFormWidth", &P::MinFormWidth, 0x6803003D,
        "Returns or sets the minimum allowed form width (0 = unlimited)"),
    Row("AutoCenterForm", &P::AutoCenterForm, 0x6803003C,
        "Automatically centers the form when it loads"),
    Row("FormHeightDT", &P::FormHeightDT, 0x68030060, ""),
    Row("FormWidthDT", &P::FormWidthDT, 0x6803005F, ""),
    Row("FormScaleHeightDT", &P::FormScaleHeightDT, 0x6803005E, ""),
    Row("FormScaleWidthDT", &P::FormScaleWidthDT, 0x6803005D, ""),
    Row("ResizeFormBackground", &P::ResizeFormBackground, 0x68030061,
        "Returns or sets whether the form background picture should be resized when the form is "
        "resized"),
    Row("HideControlsOnResize", &P::HideControlsOnResize, 0x68030062,
        "Hides all controls on the form when resizing the form. This is invisible to the user and "
        "may greatly boost performace in some cases as in forms that contain such controls as "
        "Infragistics grids or when the form contains a very large number of controls"),
};

}  // namespace morphel::control::detail
