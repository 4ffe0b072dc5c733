#pragma once
// How the host lays a form out at Load, as pure functions: its frame and a maximized form's
// inner size, the bars it docks at the edges, the labels and combo boxes that size themselves,
// and the columns a grid or a list view starts with. The in-memory runtime and every builder of
// windows from a form model take them from here, so each rule is written once.

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

#include "morphel/export.h"
#include "morphel/frm/form_model.h"

namespace morphel::frm {

// Frame insets in twips: the outer size minus these is the inner size.
struct FrameInsets {
  float left = 0;
  float top = 0;
  float right = 0;
  float bottom = 0;
};

// Whether a window has a title bar: a border, and a caption or a control box.
MORPHEL_EXPORT bool HasTitleBar(int border_style, std::string_view caption, bool control_box);

// The frame of a window with `border_style` (0..5) on a screen of `twips_per_pixel_x/y`; the
// insets a form file gives (ClientLeft for the sides and the bottom, ClientTop) win.
MORPHEL_EXPORT FrameInsets FrameOf(int border_style, bool title_bar, float twips_per_pixel_x,
                                   float twips_per_pixel_y, std::optional<float> client_left = {},
                                   std::optional<float> client_top = {});

// The frame of the model's form on such a screen (an MDI form is always sizable).
MORPHEL_EXPORT FrameInsets FrameOf(const FormModel& form, float twips_per_pixel_x,
                                   float twips_per_pixel_y);

// The inner size, in twips, of a window of `outer_width` x `outer_height` twips: the outer size
// less the frame, never negative. A maximized form's outer size is the screen's.
struct InnerSize {
  float width = 0;
  float height = 0;
};
MORPHEL_EXPORT InnerSize InnerOf(const FrameInsets& frame, float outer_width, float outer_height);

// Twips in one user unit of an inner extent of `inner` twips that counts `units` (ScaleWidth,
// ScaleHeight), in Single arithmetic; 1 (twips) where the extent gives no usable unit.
MORPHEL_EXPORT double UserUnitTwips(float inner, float units);

// Align: the edge of the form's inner area a bar docks at.
enum class Align : int { None = 0, Top = 1, Bottom = 2, Left = 3, Right = 4 };

// The Align a new control of `library_class` starts with where it can dock ("VB.PictureBox":
// None, "MSComctlLib.StatusBar": Bottom); unset: the class does not dock.
MORPHEL_EXPORT std::optional<Align> DefaultAlignOf(std::string_view library_class);

// The edge a control that docks starts at on its form: an MDI form holds aligned controls only,
// so there one that starts unaligned goes to the top, as the host puts a picture box there.
constexpr Align AlignOnForm(Align align, bool mdi) {
  return mdi && align == Align::None ? Align::Top : align;
}

// One docked control, in the form's scale units; DockBars moves and stretches it.
struct DockBar {
  Align align = Align::None;
  bool visible = true;
  float left = 0, top = 0, width = 0, height = 0;
};

// What the bars take from each edge of the inner area.
struct DockedEdges {
  float top = 0, bottom = 0, left = 0, right = 0;
};

// Docks `bars` (in enumeration order) in an inner area of `width` x `height` units: top and
// bottom bars span the width, side bars fill what those leave; a hidden bar is laid out where it
// would go and takes no room. Bars aligned None are left alone.
MORPHEL_EXPORT DockedEdges DockBars(std::span<DockBar> bars, double width, double height);

// Twips of a label that sizes itself (AutoSize) to `caption` in a font of `points`, or of a
// drop-down combo box's height, on a screen of `twips_per_pixel_x/y`.
struct TextExtent {
  double width = 0;
  double height = 0;
};
MORPHEL_EXPORT TextExtent SelfSizedLabel(std::string_view caption, float points,
                                         double twips_per_pixel_x, double twips_per_pixel_y);
MORPHEL_EXPORT double SelfSizedComboHeight(float points, double twips_per_pixel_y);

// Whether a combo box of `style` sizes its height to its font (all but the simple one, 1).
constexpr bool ComboSizesToFont(std::int16_t style) {
  return style != 1;
}

// Whether the host gives a control of `library_class` a Font ("VB.Label" yes, "VB.Shape" no);
// unset: a class it does not know.
MORPHEL_EXPORT std::optional<bool> KnownClassHasFont(std::string_view library_class);

// The font member a control of `library_class` shows its text in: "Font", or the one its class
// has first ("TitleFont" of a calendar).
MORPHEL_EXPORT std::string_view MainFontOf(std::string_view library_class);

// The built-in controls with a font that files leave out where it is the form's (Drive, Dir and
// FileListBox).
MORPHEL_EXPORT bool LeavesFontOut(std::string_view library_class);

// The designer's size, in twips, of a control the file gives no size (a line runs that far
// along x), and a tabbed box's tabs.
inline constexpr float kDefaultControlWidth = 1215;
inline constexpr float kDefaultControlHeight = 495;
inline constexpr int kDefaultTabs = 3;
// A tab dialog's (TabDlg.SSTab) TabHeight where the file gives none: its tabs' height, above the
// area its tabs' controls are placed in from the box's corner.
inline constexpr float kDefaultTabHeight = 300;

// What a grid or a list view starts with where the file does not say: a flex grid's columns
// and rows and their twips, a data grid's columns and a list view column's width (in the
// container's units).
inline constexpr int kDefaultGridCols = 2;
inline constexpr int kDefaultGridRows = 2;
inline constexpr std::int32_t kDefaultColWidth = 960;
inline constexpr std::int32_t kDefaultRowHeight = 240;
inline constexpr int kDefaultDataGridColumns = 2;
inline constexpr float kDefaultColumnWidth = 1200;

}  // namespace morphel::frm
