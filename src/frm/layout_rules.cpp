/*
 * Works out by arithmetic alone, with no window or font at hand, the sizes a form's layout needs:
 * the frame around its inside, the places of docked bars, and the extents of labels and combo
 * boxes that size themselves. Class tables answer which controls dock and which have a font.
 * Lengths are in twips; frame and text metrics start as whole pixels and are multiplied by the
 * twips per pixel.
 */
#include "morphel/frm/layout_rules.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "morphel/host/names.h"

namespace morphel::frm {

namespace {

// Frame widths in pixels by border style: the side border and the top (border and caption).
struct FramePixels {
  int side;
  int top;
  int toolbar_top;  // the top with no caption
};

// The default takes style 2 as well as values outside 0 to 5.
FramePixels FramePixelsOf(int border_style) {
  switch (border_style) {
    case 0:
      return {0, 0, 0};
    case 1:
    case 3:
      return {3, 22, 3};
    case 4:
      return {3, 19, 3};
    case 5:
      return {4, 20, 4};
    default:
      return {4, 23, 4};
  }
}

// Sums of sizes near the Single limit stay numbers: a position that no Single holds is pinned at
// the largest one, so nothing downstream reads an infinity.
float Pinned(double v) {
  constexpr double kLargest = std::numeric_limits<float>::max();
  return static_cast<float>(std::clamp(v, -kLargest, kLargest));
}

// A class listed with Align::None can dock but starts undocked, while a class absent from the
// table yields nullopt from DefaultAlignOf. Callers can tell the two apart.
struct DockingClass {
  std::string_view library_class;
  Align align;
};

// The classes that dock, and the edge a new one starts at.
constexpr DockingClass kDockingClasses[] = {
    {"VB.PictureBox", Align::None},           {"VB.Data", Align::None},
    {"MSComctlLib.Toolbar", Align::Top},      {"MSComctlLib.ProgressBar", Align::None},
    {"MSComctlLib.StatusBar", Align::Bottom},
};

// The classes the host knows, with a font or without.
constexpr std::string_view kClassesWithFont[] = {
    "VB.TextBox",
    "VB.CommandButton",
    "VB.Label",
    "VB.Frame",
    "VB.PictureBox",
    "VB.Data",
    "VB.ComboBox",
    "VB.ListBox",
    "VB.CheckBox",
    "VB.OptionButton",
    "MSFlexGridLib.MSFlexGrid",
    "MSHierarchicalFlexGridLib.MSHFlexGrid",
    "MSDataGridLib.DataGrid",
    "SSDataWidgets_B.SSDBGrid",
    "MSComctlLib.ListView",
    "MSComctlLib.TabStrip",
    "TabDlg.SSTab",
    "MSACAL.Calendar",
    "MSComCtl2.MonthView",
    "MSComctlLib.StatusBar",
    "MSComctlLib.TreeView",
};
constexpr std::string_view kClassesWithoutFont[] = {
    "VB.Line",
    "VB.Shape",
    "VB.Image",
    "VB.Timer",
    "VB.Menu",
    "MSComctlLib.Toolbar",
    "MSComctlLib.ProgressBar",
    "MSComctlLib.ImageList",
    "MorphelCtl.Morphel",
};
// Built-in controls with a font, which files leave out when it is the form's.
constexpr std::string_view kIntrinsicWithFont[] = {"VB.DriveListBox", "VB.DirListBox",
                                                   "VB.FileListBox"};

bool IsOneOf(std::string_view name, std::span<const std::string_view> names) {
  for (std::string_view candidate : names) {
    if (host::SameName(name, candidate)) return true;
  }
  return false;
}

}  // namespace

// Nullopt means the class is in neither table. That includes the classes in kIntrinsicWithFont,
// which only LeavesFontOut reports.
std::optional<bool> KnownClassHasFont(std::string_view library_class) {
  if (IsOneOf(library_class, kClassesWithFont)) return true;
  if (IsOneOf(library_class, kClassesWithoutFont)) return false;
  return std::nullopt;
}

std::string_view MainFontOf(std::string_view library_class) {
  return host::SameName(library_class, "MSACAL.Calendar") ? "TitleFont" : "Font";
}

bool LeavesFontOut(std::string_view library_class) {
  return IsOneOf(library_class, kIntrinsicWithFont);
}

// An empty caption still leaves a title bar where there is a control box; without a border there
// is none in either case.
bool HasTitleBar(int border_style, std::string_view caption, bool control_box) {
  return border_style != 0 && (!caption.empty() || control_box);
}

// Style 2 with a title bar at 15 twips per pixel gives 4 * 15 = 60 at the sides and bottom and 23
// * 15 = 345 at the top; without the title bar the top is 60 too.
FrameInsets FrameOf(int border_style, bool title_bar, float twips_per_pixel_x,
                    float twips_per_pixel_y, std::optional<float> client_left,
                    std::optional<float> client_top) {
  const FramePixels px = FramePixelsOf(border_style);
  const float side_x = static_cast<float>(px.side) * twips_per_pixel_x;
  const float side_y = static_cast<float>(px.side) * twips_per_pixel_y;
  FrameInsets f{side_x, static_cast<float>(title_bar ? px.top : px.toolbar_top) * twips_per_pixel_y,
                side_x, side_y};
  // A given client left replaces three sides, the bottom included, while the top changes only with
  // `client_top`. Negative values count as zero.
  if (client_left) f.left = f.right = f.bottom = std::max(*client_left, 0.0f);
  if (client_top) f.top = std::max(*client_top, 0.0f);
  return f;
}

FrameInsets FrameOf(const FormModel& form, float twips_per_pixel_x, float twips_per_pixel_y) {
  // An MDI form is always taken as style 2, whatever it stores. For other forms an out-of-range
  // style goes to the nearest end, so 9 is treated as 5 and not as the default frame.
  const int border_style = form.mdi ? 2 : std::clamp(form.border_style, 0, 5);
  const bool title_bar =
      HasTitleBar(border_style, form.caption.value_or(form.name), form.control_box);
  return FrameOf(border_style, title_bar, twips_per_pixel_x, twips_per_pixel_y, form.frame_left,
                 form.frame_top);
}

// A frame larger than the window leaves an inner size of zero, never a negative one.
InnerSize InnerOf(const FrameInsets& frame, float outer_width, float outer_height) {
  return {std::max(outer_width - frame.left - frame.right, 0.0f),
          std::max(outer_height - frame.top - frame.bottom, 0.0f)};
}

// 6000 twips shown as 100 units give 60 twips per unit. Zero units, a zero inner size or an
// overflowing quotient give 1, and a negative extent keeps its sign.
double UserUnitTwips(float inner, float units) {
  // Single arithmetic, as the host keeps it; an axis without a usable extent keeps twips.
  const float twips = units != 0 ? inner / units : 0.0f;
  return std::isfinite(twips) && twips != 0 ? static_cast<double>(twips) : 1.0;
}

std::optional<Align> DefaultAlignOf(std::string_view library_class) {
  for (const DockingClass& entry : kDockingClasses) {
    if (host::SameName(entry.library_class, library_class)) return entry.align;
  }
  return std::nullopt;
}

// Top and bottom bars are placed first over the full width, then left and right bars in the height
// between them, so the order of the two passes decides who owns the corners. Within one edge, bars
// stack inwards in span order. In a height of 5000, a top bar of 400 and a bottom bar of 300 land
// at 0 and 4700, and a left bar gets top 400 and height 4300.
DockedEdges DockBars(std::span<DockBar> bars, double width, double height) {
  double top = 0, bottom = 0, left = 0, right = 0;
  for (DockBar& bar : bars) {
    if (bar.align != Align::Top && bar.align != Align::Bottom) continue;
    // A horizontal bar keeps its own height; its left, top and width are overwritten.
    const double extent = bar.height;
    bar.left = 0;
    bar.width = Pinned(width);
    if (bar.align == Align::Top) {
      bar.top = Pinned(top);
      // A hidden bar is given a place but takes no room, so the next bar lands on the same spot.
      if (bar.visible) top += extent;
    } else {
      bar.top = Pinned(height - bottom - extent);
      if (bar.visible) bottom += extent;
    }
  }
  const float between = Pinned(std::max(0.0, height - top - bottom));
  for (DockBar& bar : bars) {
    if (bar.align != Align::Left && bar.align != Align::Right) continue;
    // Here the width is the bar's own and is kept, while the height comes from the first pass.
    const double extent = bar.width;
    bar.top = Pinned(top);
    bar.height = between;
    if (bar.align == Align::Left) {
      bar.left = Pinned(left);
      if (bar.visible) left += extent;
    } else {
      bar.left = Pinned(width - right - extent);
      if (bar.visible) right += extent;
    }
  }
  return {Pinned(top), Pinned(bottom), Pinned(left), Pinned(right)};
}

namespace {

// Text metrics are whole pixels: an average character is half an em wide, a line 1.2 em high.
double CharPixels(float points, double twips_per_pixel_x) {
  // A point is 20 twips, so 8 points at 15 twips per pixel give 80 / 15, rounded to 5 pixels. The
  // floor of one pixel keeps tiny fonts from giving a zero size.
  return std::max(1.0, std::round(static_cast<double>(points) * 20.0 * 0.5 / twips_per_pixel_x));
}
double LinePixels(float points, double twips_per_pixel_y) {
  return std::max(1.0, std::round(static_cast<double>(points) * 20.0 * 1.2 / twips_per_pixel_y));
}

}  // namespace

// "Name", CR LF, "AB" at 8 points and 15 twips per pixel has 2 lines and a longest of 4: 4 * 5 *
// 15 = 300 wide and 2 * 13 * 15 = 390 high. Each byte of the caption counts as one character.
TextExtent SelfSizedLabel(std::string_view caption, float points, double twips_per_pixel_x,
                          double twips_per_pixel_y) {
  // Starting at one line makes an empty caption one line high and zero wide.
  std::size_t lines = 1, longest = 0, current = 0;
  for (std::size_t i = 0; i < caption.size(); ++i) {
    const char ch = caption[i];
    if (ch == '\r' || ch == '\n') {
      // CR LF is one break, so its LF is skipped here and not counted as a second line.
      if (ch == '\r' && i + 1 < caption.size() && caption[i + 1] == '\n') ++i;
      ++lines;
      longest = std::max(longest, current);
      current = 0;
    } else {
      ++current;
    }
  }
  // The last line has no break after it to trigger the comparison in the loop.
  longest = std::max(longest, current);
  return {static_cast<double>(longest) * CharPixels(points, twips_per_pixel_x) * twips_per_pixel_x,
          static_cast<double>(lines) * LinePixels(points, twips_per_pixel_y) * twips_per_pixel_y};
}

// At 8 points and 15 twips per pixel this is (13 + 8) * 15 = 315.
double SelfSizedComboHeight(float points, double twips_per_pixel_y) {
  // One line and the edit frame.
  return (LinePixels(points, twips_per_pixel_y) + 8) * twips_per_pixel_y;
}

}  // namespace morphel::frm
