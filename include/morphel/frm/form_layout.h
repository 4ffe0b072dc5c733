#pragma once
// A form model laid out as the host lays it out at Load, with no host: each control's place in
// twips (docked bars at their edges, labels and combo boxes sized to their text and font,
// designer defaults where the file gives no size), the form's frame, inner size and units, and
// the columns grids and list views start with. Builders of windows take their geometry here.

#include <vector>

#include "morphel/export.h"
#include "morphel/frm/font_model.h"
#include "morphel/frm/form_model.h"
#include "morphel/frm/layout_rules.h"

namespace morphel::frm {

// The screen a form is laid out on at Load; by default the in-memory runtime's.
struct LayoutScreen {
  int width_px = 1024;
  int height_px = 768;
  float twips_per_pixel = 15;
  // A maximized form fills this screen; false: it keeps the inner size the file was laid out in.
  bool maximized_fills_screen = true;
};

// One control at Load, in twips from its container's inner corner, as the file counts them.
struct PlacedControl {
  bool has_size = true;  // false: a line (its ends say where), or nothing to show
  float left = 0, top = 0, width = 0, height = 0;
  float x1 = 0, y1 = 0, x2 = 0, y2 = 0;  // a line's ends
  Align align = Align::None;             // docked at this edge of the form
  int tab = -1;                          // the tab of a tabbed box it sits on; -1: not on one
  float tab_height = 0;   // a tab dialog's tabs: its TabHeight, else kDefaultTabHeight; 0: none
  bool has_font = false;  // the host gives it a font: `font`, in its main font member
  FontModel font;
  double child_unit_x = 1;  // twips in one unit its children count in (a picture box's scale)
};

struct FormLayout {
  FrameInsets frame;
  int window_state = 0;  // a host::WindowState; a minimized form is laid out at its normal size
  // The inner area at Load in twips (a maximized form's is the screen's less the frame), and at
  // the normal size.
  float inner_width = 0, inner_height = 0;
  float normal_inner_width = 0, normal_inner_height = 0;
  double unit_x = 1, unit_y = 1;        // twips in one of the form's scale units
  std::vector<PlacedControl> controls;  // beside FormModel::controls
  bool has_font = true;                 // the form has a Font (an MDI form has none)
};

MORPHEL_EXPORT FormLayout LayOutForm(const FormModel& model, const LayoutScreen& screen = {});

// A tabbed box's tabs at Load and the one it shows: its Tabs and Tab, as the file sets them in
// order, where the host takes them (3 tabs, the first, where the file says nothing).
struct TabsAtLoad {
  int count = kDefaultTabs;
  int current = 0;
};
MORPHEL_EXPORT TabsAtLoad TabbedBoxTabs(const ControlModel& tabbed_box);

// Whether a control of `library_class` has a size on the form ("VB.Timer", menus, a line and
// what is invisible at run time have none).
MORPHEL_EXPORT bool HasSize(const ControlModel& control);

// The column widths, in twips, a flex grid (ColWidth(i) over Cols), a data grid (its columns) and
// a list view (its column headers) start with. A data grid's or a list view's column the file
// gives no width is kDefaultColumnWidth units of its container wide: `default_twips`.
MORPHEL_EXPORT std::vector<double> FlexGridColumnWidths(const ColumnsModel& columns);
MORPHEL_EXPORT std::vector<double> DataGridColumnWidths(const ColumnsModel& columns,
                                                        double default_twips = kDefaultColumnWidth);
MORPHEL_EXPORT std::vector<double> ListViewColumnWidths(const ColumnsModel& columns,
                                                        double default_twips = kDefaultColumnWidth);

}  // namespace morphel::frm
