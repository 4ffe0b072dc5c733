#pragma once
// The member groups of a control, each in a file of its own: the control's Get, Set and Call
// find the member in its kind and hand it to its group.

#include "control_impl.h"
#include "morphel/frm/layout_rules.h"

namespace morphel::sim {

// Position and size, the ends of a line, Visible, Align, Parent and Container; Move.
host::Result<host::Variant> GetGeometry(Control::Impl& s, const Member& m);
host::Status SetGeometry(Control& control, const Member& m, const host::Variant& value);
host::Result<host::Variant> MoveControl(Control& control, host::Args args);

// ScaleMode, ScaleLeft, ScaleTop, ScaleWidth and ScaleHeight of a container with a scale of its
// own.
host::Result<host::Variant> GetScale(Control::Impl& s, const Member& m);
host::Status SetScale(Control::Impl& s, const Member& m, const host::Variant& value);

// Grid cells (ColWidth(i), RowHeight(i)), Cols and Rows, column collections, tabs.
host::Result<host::Variant> GetGrid(Control::Impl& s, const Member& m, host::Args args);
host::Status SetGrid(Control::Impl& s, const Member& m, const host::Variant& value,
                     host::Args args);

// Twips: the designer's default size of a control. A grid's defaults are the form model's.
inline constexpr float kDefaultWidth = frm::kDefaultControlWidth;
inline constexpr float kDefaultHeight = frm::kDefaultControlHeight;
inline constexpr std::int32_t kDefaultColWidth = frm::kDefaultColWidth;
inline constexpr std::int32_t kDefaultRowHeight = frm::kDefaultRowHeight;
inline constexpr float kDefaultGridColumnWidth = frm::kDefaultColumnWidth;

}  // namespace morphel::sim
