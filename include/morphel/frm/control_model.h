#pragma once
// One control of a form file as every builder takes it: where it sits, in twips and in the
// units its container counts in, with its texts, font and the properties as written.

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "morphel/export.h"
#include "morphel/frm/columns_model.h"
#include "morphel/frm/document.h"
#include "morphel/frm/font_model.h"

namespace morphel::frm {

// Left, Top, Width, Height of a control and X1, Y1, X2, Y2 of a line; unset: not in the file.
struct ControlGeometry {
  std::optional<double> left, top, width, height;
  std::optional<double> x1, y1, x2, y2;
};

struct MORPHEL_EXPORT ControlModel {
  std::string class_name;     // as written: "VB.TextBox", "CommandButton", "TabDlg.SSTab"
  std::string library_class;  // with its library: "VB.CommandButton" for "CommandButton"
  std::string name;
  std::optional<int> index;  // in its control array
  // Its container: an index into FormModel::controls, before this one; unset: the form. Menu
  // items sit on the form; `menu` is the menu they open from.
  std::optional<std::size_t> container;
  std::optional<std::size_t> menu;
  int tab = -1;                 // its tab on a tabbed container (Tab(n).Control(k)); -1: none
  bool parked = false;          // on a tab not in front: its Left is shifted far to the left
  bool holds_controls = false;  // the file gives it children
  bool invisible_at_run_time = false;  // a dialog, a socket...: placed, with no size
  // In twips from the container's inner corner; a line's ends converted from the container's
  // units as they were on the machine that saved the file. Extents (HiMetric) give a size where
  // the file has no Width or Height.
  ControlGeometry twips;
  // A line's ends as written, in the container's units; with `pixel_ends`, pixels of the
  // machine that saved the file.
  ControlGeometry written;
  bool pixel_ends = false;
  std::optional<int> align;  // docked at an edge of the form: 1 top, 2 bottom, 3 left, 4 right
  // Its own font over the one its container gives (the designer leaves out an inherited font).
  FontModel font;
  bool has_font_group = false;  // the file gives it a Font group (or FontName ... lines)
  std::optional<std::string> caption, text, tool_tip_text;  // unset: none, or kept in the .frx
  std::string tag;
  bool visible = true;
  bool enabled = true;
  bool auto_size = false;
  bool has_picture = false;  // a Picture in the .frx, or a path
  ColumnsModel columns;
  std::int64_t line = 0;             // of its Begin line
  std::vector<Property> properties;  // as written, in file order
  std::vector<PropertyGroup> groups;
  std::vector<FileData> file_data;  // what its properties keep in the .frx, once it was read

  // Its name with its index, as errors quote it: "cmdNumber(3)".
  std::string DisplayName() const;
  // The first property of that name (compared as the host compares names), or null.
  const Property* Find(std::string_view property_name) const;
  const PropertyGroup* FindGroup(std::string_view group_name) const;
};

}  // namespace morphel::frm
