/*
 * Works out where a form's window area and controls stand, in twips, from the model read out of
 * the file. LayOutForm first settles the frame, the normal inner size and the scale units, since
 * the control loop and the docking depend on them. It then places the controls in model order,
 * gathering aligned ones as bars, and docks those bars in a second step that overwrites their
 * first rectangles. Property values go through NumberOf and WholeOf, so a value of the wrong form
 * or range falls back to a default instead of failing. The column width functions at the end stand
 * apart from this and work on a ColumnsModel alone.
 */
#include "morphel/frm/form_layout.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <optional>
#include <set>
#include <string>

#include "morphel/control/binding.h"
#include "morphel/host/names.h"
#include "morphel/host/scale_modes.h"
#include "morphel/host/window_states.h"

namespace morphel::frm {

namespace {

// The most rows or columns a flex grid takes.
constexpr std::int64_t kMaxGridLines = 0x7FFF;

bool IsClass(const ControlModel& control, std::string_view library_class) {
  return host::SameName(control.library_class, library_class);
}

// Null means either that the property is absent or that it holds something other than a number, so
// callers treat both as not set. The pointer leads into the control's own property and must not
// outlive it.
const Value* NumberOf(const ControlModel& control, std::string_view name) {
  const Property* property = control.Find(name);
  return property != nullptr && property->value.form == ValueForm::Number ? &property->value
                                                                          : nullptr;
}

// A whole number as the host takes one written as a number: the nearest, ties to even, within
// 32 bits.
std::optional<std::int64_t> WholeOf(double value) {
  if (!std::isfinite(value)) return std::nullopt;
  // Ties go to even under the default rounding mode: 2.5 gives 2 and 3.5 gives 4. The range is
  // tested after rounding, so 2147483647.4 still passes, and before the cast, which is undefined
  // for a value that does not fit.
  const double whole = std::nearbyint(value);
  if (whole < -2147483648.0 || whole > 2147483647.0) return std::nullopt;
  return static_cast<std::int64_t>(whole);
}

// Twips in one of the form's scale units along one axis, as the form is made from the file.
double UnitOf(const FormModel& model, bool horizontal, float inner, float twips_per_pixel) {
  if (model.mdi) return 1.0;
  // A mode outside 0 to 7 takes the nearer end, so 9 counts as 7.
  const int mode = std::clamp(model.scale_mode, 0, 7);
  if (mode == host::kScaleUser) {
    return UserUnitTwips(inner, horizontal ? model.scale_width : model.scale_height);
  }
  if (mode == host::kScalePixels) return twips_per_pixel;
  return host::TwipsPerFixedUnit(mode, horizontal).value_or(1.0);
}

// The edge a control docks at: what the file writes where the host takes it, else where its
// class starts (on an MDI form, which holds only aligned controls, at the top).
Align AlignOf(const ControlModel& control, bool mdi) {
  const std::optional<Align> start = DefaultAlignOf(control.library_class);
  // A control inside a container never docks to the form, whatever Align the file gives it.
  if (!start || control.container) return Align::None;
  Align align = AlignOnForm(*start, mdi);
  if (const Value* written = NumberOf(control, "Align")) {
    const auto v = WholeOf(written->number);
    // The cast relies on Align numbering its edges 0 to 4. A written 0 on an MDI form is passed
    // over, which leaves the class's starting edge in place; 2.6 rounds to 3 and is taken.
    if (v && *v >= 0 && *v <= 4 && !(*v == 0 && mdi)) align = static_cast<Align>(*v);
  }
  return align;
}

// Twips in one unit of a picture box's scale along x, as the file sets its ScaleMode and, in
// user scale, its ScaleWidth over the inner width (the border, fixed single but for
// BorderStyle 0, is two pixels a side).
double PictureBoxUnitX(const ControlModel& box, float width, float twips_per_pixel) {
  const Value* mode = NumberOf(box, "ScaleMode");
  const auto m = mode != nullptr ? WholeOf(mode->number) : std::nullopt;
  // A missing, unreadable or unknown mode counts as twips, one to the unit.
  if (!m || *m < host::kScaleUser || *m > host::kScaleCentimeters) return 1.0;
  if (*m == host::kScalePixels) return twips_per_pixel;
  if (*m != host::kScaleUser)
    return host::TwipsPerFixedUnit(static_cast<int>(*m), true).value_or(1.0);
  const Value* units = NumberOf(box, "ScaleWidth");
  if (units == nullptr || !std::isfinite(units->number) || units->number == 0) return 1.0;
  const Value* border = NumberOf(box, "BorderStyle");
  // A BorderStyle that is missing or has no whole value counts as bordered.
  const bool bordered = border == nullptr || WholeOf(border->number).value_or(1) != 0;
  const double frame = bordered ? 4.0 * twips_per_pixel : 0.0;
  // With a width of 3060 and 15 twips per pixel, a border takes 60 and leaves 3000; a ScaleWidth
  // of 100 then makes one unit 30 twips. A box no wider than its border would give a unit of zero,
  // hence the fallback below.
  const auto inner = static_cast<float>(std::max(0.0, static_cast<double>(width) - frame));
  if (inner <= 0) return 1.0;
  return static_cast<double>(inner) / static_cast<double>(static_cast<float>(units->number));
}

}  // namespace

// Applies the properties in the order the file lists them, so a Tab is checked against the count
// known at that point: Tab 4 is kept after Tabs 5, while a Tab written before Tabs is held to the
// default count.
TabsAtLoad TabbedBoxTabs(const ControlModel& box) {
  TabsAtLoad tabs{kDefaultTabs, 0};
  for (const Property& property : box.properties) {
    if (property.value.form != ValueForm::Number) continue;
    const auto v = WholeOf(property.value.number);
    if (!v || *v < -32768 || *v > 32767) continue;
    if (host::SameName(property.name, "Tabs") && *v >= 1) {
      tabs.count = static_cast<int>(*v);
      // Keeps the current tab inside a count that shrinks: Tabs 2 after Tab 4 moves the current
      // tab to 1.
      tabs.current = std::min(tabs.current, tabs.count - 1);
    } else if (host::SameName(property.name, "Tab") && *v >= 0 && *v < tabs.count) {
      tabs.current = static_cast<int>(*v);
    }
  }
  return tabs;
}

// Tells whether a control has a rectangle to place. LayOutForm deals with lines before asking,
// since they carry two end points instead.
bool HasSize(const ControlModel& control) {
  if (control.invisible_at_run_time) return false;
  for (const char* sizeless :
       {"VB.Line", "VB.Menu", "VB.Timer", "MSComctlLib.ImageList", "ComctlLib.ImageList"}) {
    if (IsClass(control, sizeless)) return false;
  }
  return true;
}

FormLayout LayOutForm(const FormModel& model, const LayoutScreen& screen) {
  FormLayout layout;
  const float tpp = screen.twips_per_pixel;
  layout.frame = FrameOf(model, tpp, tpp);
  const FrameInsets& f = layout.frame;
  // InnerOf takes an outer size, so the insets are added to the stored inner size first. A
  // negative stored size counts as zero.
  const InnerSize normal = InnerOf(f, std::max(model.inner_width, 0.0f) + f.left + f.right,
                                   std::max(model.inner_height, 0.0f) + f.top + f.bottom);
  layout.normal_inner_width = normal.width;
  layout.normal_inner_height = normal.height;
  // The units come from the normal inner size even when the window is maximized below, so a user
  // scale does not stretch with the screen.
  layout.unit_x = UnitOf(model, true, normal.width, tpp);
  layout.unit_y = UnitOf(model, false, normal.height, tpp);
  layout.window_state = host::WindowStateFrom(model.window_state).value_or(host::kWindowNormal);
  InnerSize inner = normal;
  if (layout.window_state == host::kWindowMaximized && screen.maximized_fills_screen) {
    inner = InnerOf(f, static_cast<float>(screen.width_px) * tpp,
                    static_cast<float>(screen.height_px) * tpp);
  }
  layout.inner_width = inner.width;
  layout.inner_height = inner.height;

  layout.has_font = !model.mdi;
  // Sized once up front: entry i belongs to model control i, and the docking step finds its
  // controls again by that index.
  layout.controls.resize(model.controls.size());
  // A class the host does not know has a font where the file gives one of its controls one.
  std::set<std::string, std::less<>> classes_with_font;
  // Needs a pass of its own, because a control may come before the one of its class that carries
  // the font.
  for (const ControlModel& c : model.controls) {
    if (c.has_font_group) classes_with_font.insert(host::AsciiLower(c.library_class));
  }
  std::vector<DockBar> bars;
  std::vector<std::size_t> docked;
  for (std::size_t i = 0; i < model.controls.size(); ++i) {
    const ControlModel& c = model.controls[i];
    PlacedControl& p = layout.controls[i];
    const ControlGeometry& g = c.twips;
    const std::optional<bool> known_font = KnownClassHasFont(c.library_class);
    // For a known class the table's answer is final; the other tests run only when the class is
    // unknown.
    p.has_font = known_font ? *known_font
                            : !c.invisible_at_run_time &&
                                  (LeavesFontOut(c.library_class) ||
                                   classes_with_font.contains(host::AsciiLower(c.library_class)));
    if (p.has_font) {
      // A class whose first font is not Font shows its text in that one, over what it inherits.
      p.font = c.font;
      const std::string_view main_font = MainFontOf(c.library_class);
      if (main_font != "Font") {
        if (const PropertyGroup* group = c.FindGroup(main_font)) p.font = FontOf(group, {}, p.font);
      }
    }
    p.tab = c.tab;
    // A control in a tabbed box with no tab recorded goes on the tab that is current at load. The
    // container value must be a valid index into the model's controls.
    if (p.tab < 0 && c.container && IsClass(model.controls[*c.container], "TabDlg.SSTab")) {
      p.tab = TabbedBoxTabs(model.controls[*c.container]).current;
    }
    if (IsClass(c, "VB.Line")) {
      p.has_size = false;
      p.x1 = static_cast<float>(g.x1.value_or(0));
      p.y1 = static_cast<float>(g.y1.value_or(0));
      p.x2 = static_cast<float>(g.x2.value_or(kDefaultControlWidth));
      p.y2 = static_cast<float>(g.y2.value_or(0));
      continue;
    }
    p.has_size = HasSize(c);
    if (!p.has_size) continue;
    p.left = static_cast<float>(g.left.value_or(0));
    p.top = static_cast<float>(g.top.value_or(0));
    // The component's extender starts at the square it keeps.
    const bool component = IsClass(c, "MorphelCtl.Morphel");
    p.width = static_cast<float>(
        g.width.value_or(component ? control::kSquareTwips : kDefaultControlWidth));
    p.height = static_cast<float>(
        g.height.value_or(component ? control::kSquareTwips : kDefaultControlHeight));
    // The measured size replaces whatever the file gave for width and height. Without a caption
    // the control's name is measured.
    if (IsClass(c, "VB.Label") && c.auto_size) {
      const TextExtent text = SelfSizedLabel(c.caption.value_or(c.name), c.font.size, tpp, tpp);
      p.width = static_cast<float>(text.width);
      p.height = static_cast<float>(text.height);
    } else if (IsClass(c, "VB.ComboBox")) {
      const Value* style = NumberOf(c, "Style");
      const auto whole = style != nullptr ? WholeOf(style->number) : std::nullopt;
      // A combo box without a usable Style is sized to its font too, so its written height does
      // not count.
      if (!whole || ComboSizesToFont(static_cast<std::int16_t>(*whole))) {
        p.height = static_cast<float>(SelfSizedComboHeight(c.font.size, tpp));
      }
    }
    // Comes after the width is final, since a user scale divides that width.
    if (IsClass(c, "VB.PictureBox")) p.child_unit_x = PictureBoxUnitX(c, p.width, tpp);
    if (IsClass(c, "TabDlg.SSTab")) {
      const Value* tab_height = NumberOf(c, "TabHeight");
      p.tab_height = tab_height != nullptr && std::isfinite(tab_height->number)
                         ? static_cast<float>(tab_height->number)
                         : kDefaultTabHeight;
    }
    p.align = AlignOf(c, model.mdi);
    if (p.align != Align::None) {
      // The two lists grow together: docked[k] is the control that bars[k] came from, in model
      // order.
      bars.push_back({p.align, c.visible, p.left, p.top, p.width, p.height});
      docked.push_back(i);
    }
  }
  // The bars dock in the form's units and are kept in twips.
  for (DockBar& bar : bars) {
    // At 15 twips to the unit, a bar 3000 twips wide docks as 200 units and is turned back into
    // 3000 below. Bars and inner area must be in the same units when DockBars runs.
    bar.left = static_cast<float>(bar.left / layout.unit_x);
    bar.width = static_cast<float>(bar.width / layout.unit_x);
    bar.top = static_cast<float>(bar.top / layout.unit_y);
    bar.height = static_cast<float>(bar.height / layout.unit_y);
  }
  DockBars(bars, static_cast<double>(inner.width) / layout.unit_x,
           static_cast<double>(inner.height) / layout.unit_y);
  for (std::size_t k = 0; k < bars.size(); ++k) {
    PlacedControl& p = layout.controls[docked[k]];
    p.left = static_cast<float>(bars[k].left * layout.unit_x);
    p.width = static_cast<float>(bars[k].width * layout.unit_x);
    p.top = static_cast<float>(bars[k].top * layout.unit_y);
    p.height = static_cast<float>(bars[k].height * layout.unit_y);
  }
  return layout;
}

std::vector<double> FlexGridColumnWidths(const ColumnsModel& columns) {
  std::int64_t count = kDefaultGridCols;
  if (columns.cols) {
    // A count of 0 is accepted and gives an empty list; one that is negative or above the limit
    // leaves the default.
    if (const auto v = WholeOf(*columns.cols); v && *v >= 0 && *v <= kMaxGridLines) count = *v;
  }
  std::vector<double> widths(static_cast<std::size_t>(count), kDefaultColWidth);
  for (const ColumnWidth& width : columns.col_widths) {
    const auto v = WholeOf(width.twips);
    // Entries for columns outside the grid are skipped, which also keeps the index below in
    // bounds. A width of -1 passes, as it asks for the default; anything lower is ignored.
    if (width.column < 0 || width.column >= count || !v || *v < -1) continue;
    widths[static_cast<std::size_t>(width.column)] =
        *v == -1 ? kDefaultColWidth : static_cast<double>(*v);
  }
  return widths;
}

std::vector<double> DataGridColumnWidths(const ColumnsModel& columns, double default_twips) {
  const int count = columns.column_count > 0 ? columns.column_count : kDefaultDataGridColumns;
  std::vector<double> widths(static_cast<std::size_t>(count), default_twips);
  for (const ColumnWidth& width : columns.split_widths) {
    // Written as a negated comparison so that a NaN width is skipped along with negative ones.
    if (width.column < 0 || width.column >= count || !(width.twips >= 0)) continue;
    // The trip through float rounds the width to single precision before it is stored as a double.
    widths[static_cast<std::size_t>(width.column)] = static_cast<float>(width.twips);
  }
  return widths;
}

std::vector<double> ListViewColumnWidths(const ColumnsModel& columns, double default_twips) {
  std::vector<double> widths;
  widths.reserve(columns.headers.size());
  for (const ColumnHeader& header : columns.headers) {
    // A missing width becomes -1 and so takes the same path to the default as a negative one,
    // while a written 0 is kept. The result has one entry per header, in header order.
    const double width = header.width.value_or(-1);
    widths.push_back(width >= 0 ? static_cast<float>(width) : default_twips);
  }
  return widths;
}

}  // namespace morphel::frm
