// A form's widget as the engine's control port: what a pass reads and writes, straight from and
// to the widget, its header, tab bar or tool bar.

#include <QHeaderView>
#include <QTabWidget>
#include <QToolBar>
#include <cmath>

#include "columns.h"
#include "control_members.h"
#include "control_object.h"
#include "font_object.h"
#include "morphel/host/variant.h"
#include "morphel/qt/form.h"
#include "qt_values.h"
#include "tab_height.h"

namespace morphel::qt {

namespace {

using engine::Coordinate;
using Shape = ControlObject::Shape;

// A value in the container's units as whole pixels: the host's rounding, and nothing beyond
// what Qt's rectangles can add up (an extent also nothing when negative).
std::optional<int> Pixels(double value, bool extent) {
  // A failed rounding and a value out of range both come back as nothing, so callers need one
  // check. A left of -5 passes, a width of -5 does not, and 20000000 is beyond QWIDGETSIZE_MAX for
  // either.
  auto whole = host::ToLong(value);
  if (!whole) return std::nullopt;
  const std::int32_t low = extent ? 0 : -QWIDGETSIZE_MAX;
  if (*whole < low || *whole > QWIDGETSIZE_MAX) return std::nullopt;
  return static_cast<int>(*whole);
}

// Nothing stands both for a value the plan leaves out and for one Pixels refuses. Callers treat
// the two alike and keep what the widget has.
std::optional<int> Planned(const engine::Plan& plan, std::optional<std::int32_t> value,
                           bool extent) {
  if (!value) return std::nullopt;
  return Pixels(plan.InUnits(*value), extent);
}

// Geometry compares this with whether the widget is a line, to refuse coordinates of the other
// sort.
bool IsLineEnd(Coordinate coordinate) {
  return coordinate == Coordinate::X1 || coordinate == Coordinate::Y1 ||
         coordinate == Coordinate::X2 || coordinate == Coordinate::Y2;
}

}  // namespace

// Reads the objectName at each call, so a rename shows at once; the form's assigned name counts
// only while the objectName is empty.
host::Result<std::string> ControlObject::Name() {
  if (!widget_) return host::Fail(host::kObjectNotSet);
  if (widget_->objectName().isEmpty()) return assigned_name_;
  return ToStdString(widget_->objectName());
}

host::Result<std::int32_t> ControlObject::Index() {
  if (!widget_) return host::Fail(host::kObjectNotSet);
  // A missing dynamic property would read as 0 through toInt(), so the list of names is asked
  // first: index 0 is an array element, no index is an error.
  if (!widget_->dynamicPropertyNames().contains("index")) return host::Fail(host::kNotAnArray);
  return static_cast<std::int32_t>(widget_->property("index").toInt());
}

engine::ControlKind ControlObject::LayoutKind() const {
  switch (Kind()) {
    case host::ObjectKind::Line:
      return engine::ControlKind::Line;
    case host::ObjectKind::Label:
      return engine::ControlKind::Label;
    default:
      return engine::ControlKind::Other;
  }
}

host::Result<bool> ControlObject::AutoSize() {
  if (!widget_) return host::Fail(host::kObjectNotSet);
  // IsAutoSizeLabel would answer false for other widgets too; the shape is checked first so that
  // they fail as lacking the member.
  if (shape_ != Shape::Label) return host::Fail(host::kNoSuchMember);
  return IsAutoSizeLabel(*widget_);
}

host::Result<std::string> ControlObject::Tag() {
  if (!widget_) return host::Fail(host::kObjectNotSet);
  // Reads the property again only if the watch has counted a change since the last read; otherwise
  // the kept text is good.
  Refresh();
  return tag_;
}

host::Result<bool> ControlObject::Visible() {
  if (!widget_) return host::Fail(host::kObjectNotSet);
  // isHidden() is the widget's own setting, so a control on a form that is itself not shown still
  // counts as visible.
  return !widget_->isHidden();
}

host::Status ControlObject::SetVisible(bool visible) {
  if (!widget_) return host::Fail(host::kObjectNotSet);
  QuietInPass();
  // Equal values mean a change is due: asked to show while hidden, or asked to hide while not
  // hidden. Otherwise Qt is not called at all.
  if (visible == widget_->isHidden()) widget_->setVisible(visible);
  return {};
}

host::Result<double> ControlObject::Geometry(Coordinate coordinate) {
  if (!widget_) return host::Fail(host::kObjectNotSet);
  const bool line = IsLineWidget(*widget_, shape_);
  // A line has only its end points and other widgets only left, top, width and height. X1 of a
  // label gives true against false, so it fails.
  if (IsLineEnd(coordinate) != line) return host::Fail(host::kNoSuchMember);
  // Takes a rectangle held by the batch before the widget's own, so a value written earlier in the
  // pass reads back as written.
  const QRect rect = Rect();
  switch (coordinate) {
    case Coordinate::Left:
      return rect.x();
    case Coordinate::Top:
      return rect.y();
    case Coordinate::Width:
      return rect.width();
    case Coordinate::Height:
      return rect.height();
    default: {
      const LineEnds ends = EndsOf(*widget_, rect);
      switch (coordinate) {
        case Coordinate::X1:
          return ends.x1;
        case Coordinate::Y1:
          return ends.y1;
        case Coordinate::X2:
          return ends.x2;
        // Only Y2 is left here: the check above lets nothing but end points of a line through to
        // this switch.
        default:
          return ends.y2;
      }
    }
  }
}

std::shared_ptr<engine::FormPort> ControlObject::ParentForm() {
  // The control holds its form weakly, so this is null once the form is gone.
  return form_.lock();
}

host::Result<double> ControlObject::FontSize(engine::FontSlot font) {
  if (!widget_) return host::Fail(host::kObjectNotSet);
  if (font == engine::FontSlot::Font && !IsLineWidget(*widget_, shape_)) {
    // Narrowed to single precision as FontObject::Get does for Size, so both ways of reading
    // agree: 8.1 points read as about 8.1000004.
    return static_cast<double>(static_cast<float>(PointSize(*widget_)));
  }
  if (font == engine::FontSlot::HeadFont && (shape_ == Shape::Table || shape_ == Shape::Tree)) {
    QHeaderView* header = ColumnHeader(*widget_, shape_);
    if (header == nullptr) return host::Fail(host::kObjectNotSet);
    return static_cast<double>(static_cast<float>(PointSize(*header)));
  }
  return host::Fail(host::kNoSuchMember);
}

host::Result<double> ControlObject::Bar(engine::BarSize bar) {
  if (!widget_) return host::Fail(host::kObjectNotSet);
  if (bar == engine::BarSize::TabHeight) {
    if (shape_ != Shape::Tabs) return host::Fail(host::kNoSuchMember);
    return TabHeight(static_cast<QTabWidget&>(*widget_));
  }
  if (shape_ != Shape::ToolBar) return host::Fail(host::kNoSuchMember);
  const QSize icons = static_cast<QToolBar&>(*widget_).iconSize();
  return bar == engine::BarSize::ButtonHeight ? icons.height() : icons.width();
}

engine::ColumnReading ControlObject::Columns() {
  engine::ColumnReading reading;
  // A widget without columns gives an empty reading, not an error.
  if (!widget_ || (shape_ != Shape::Table && shape_ != Shape::Tree)) return reading;
  const QHeaderView& header = *ColumnHeader(*widget_, shape_);
  // A table's columns are a grid's ColWidth(i), a tree's are column objects.
  std::vector<double>& widths = shape_ == Shape::Table ? reading.grid : reading.objects;
  // Sections go by logical index, so a column the user has dragged elsewhere keeps its place in
  // the reading. PlaceColumns uses the same index.
  for (int i = 0; i < header.count(); ++i) widths.push_back(header.sectionSize(i));
  return reading;
}

// Takes at most four values, the size of `v`; those not given keep the current rectangle's. One
// refused value drops the whole move. From (0, 0, 100, 30), the values 10, 20 give (10, 20, 100,
// 30), while 10, 20, -4 give nothing.
std::optional<QRect> ControlObject::Moved(std::initializer_list<double> values) const {
  if (PlacedByLayout(*widget_)) return std::nullopt;
  QRect rect = Rect();
  int v[4] = {rect.x(), rect.y(), rect.width(), rect.height()};
  std::size_t i = 0;
  for (const double value : values) {
    // From the third value on they are extents, which may not be negative.
    const auto pixels = Pixels(value, i >= 2);
    if (!pixels) return std::nullopt;
    v[i++] = *pixels;
  }
  return QRect(v[0], v[1], v[2], v[3]);
}

void ControlObject::PlaceBars(const engine::Plan& plan) {
  // The property route leaves the tab height alone; the tool bar's sizes below are set on either
  // route.
  if (shape_ == Shape::Tabs && plan.route != engine::Route::Properties) {
    if (const auto height = Planned(plan, plan.tab_height, true)) {
      SetTabHeight(static_cast<QTabWidget&>(*widget_), *height);
    }
  }
  if (shape_ != Shape::ToolBar) return;
  auto& bar = static_cast<QToolBar&>(*widget_);
  // Starts from the present size so that a missing or refused dimension stays, and both go to Qt
  // in one call, made only if something changed.
  QSize size = bar.iconSize();
  if (const auto height = Planned(plan, plan.button_height, true)) size.setHeight(*height);
  if (const auto width = Planned(plan, plan.button_width, true)) size.setWidth(*width);
  if (size != bar.iconSize()) bar.setIconSize(size);
}

void ControlObject::PlaceColumns(const engine::ColumnPlan& plan) {
  if (shape_ != Shape::Table && shape_ != Shape::Tree) return;
  QHeaderView& header = *ColumnHeader(*widget_, shape_);
  for (int j = 0; j < header.count(); ++j) {
    const auto entry = plan.Entry(static_cast<std::size_t>(j));
    // No entry in the plan leaves the column as it is, as does a width that is refused or already
    // set.
    if (!entry) continue;
    const auto width = Pixels(*entry, true);
    if (width && header.sectionSize(j) != *width) header.resizeSection(j, *width);
  }
}

void ControlObject::Place(const engine::Plan& plan) {
  if (!widget_) return;
  // Must come before the first change below, or the widget could repaint in the middle of the
  // pass.
  QuietInPass();
  using engine::Route;
  QWidget& w = *widget_;
  if (plan.route == Route::EndPoints) {
    if (!IsLineWidget(w, shape_)) return;
    QRect rect = Rect();
    // On this route the plan's left, top, width and height carry X1, Y1, X2 and Y2. The last two
    // are positions, not extents, and so may be negative.
    const std::pair<Member, std::optional<std::int32_t>> ends[] = {{Member::X1, plan.left},
                                                                   {Member::Y1, plan.top},
                                                                   {Member::X2, plan.width},
                                                                   {Member::Y2, plan.height}};
    for (const auto& [end, value] : ends) {
      // Each end is applied to the rectangle the one before it produced, so the widget gets a
      // single rectangle for up to four ends.
      if (const auto pixels = Planned(plan, value, false)) rect = SetLineEnd(w, rect, end, *pixels);
    }
    if (rect != Rect()) PlaceRect(rect);
    return;
  }
  // Fonts go before geometry: a new size makes an auto-size label fit itself to its text, and the
  // rectangle placed afterwards must win. A refused size is ignored and the rest of the plan goes
  // on.
  if (plan.fonts[0] && !IsLineWidget(w, shape_)) (void)SetPointSize(w, *plan.fonts[0]);
  if (plan.fonts[4] && (shape_ == Shape::Table || shape_ == Shape::Tree)) {
    if (QHeaderView* header = ColumnHeader(w, shape_)) (void)SetPointSize(*header, *plan.fonts[4]);
  }
  const bool line = IsLineWidget(w, shape_);
  if (plan.route == Route::Properties) {
    // Each value on its own: one the widget refuses leaves the others.
    if (!line && !PlacedByLayout(w)) {
      QRect rect = Rect();
      // moveLeft and moveTop keep the size, setHeight and setWidth keep the position. From (10,
      // 10, 100, 30), a left of 40 with a width of -5 gives (40, 10, 100, 30).
      if (const auto left = Planned(plan, plan.left, false)) rect.moveLeft(*left);
      if (const auto top = Planned(plan, plan.top, false)) rect.moveTop(*top);
      if (const auto height = Planned(plan, plan.height, true)) rect.setHeight(*height);
      if (const auto width = Planned(plan, plan.width, true)) rect.setWidth(*width);
      if (rect != Rect()) PlaceRect(rect);
    }
    PlaceBars(plan);
  } else {
    // Here the bars are sized before the widget is moved; the property route does it after.
    PlaceBars(plan);
    if (!line) {
      // A value missing from the plan counts as 0 in a move, whereas the property route above
      // leaves that side unchanged.
      const double left = plan.InUnits(plan.left.value_or(0));
      const double top = plan.InUnits(plan.top.value_or(0));
      const double width = plan.InUnits(plan.width.value_or(0));
      const double height = plan.InUnits(plan.height.value_or(0));
      std::optional<QRect> rect;
      switch (plan.route) {
        case Route::PositionMove:
          rect = Moved({left, top});
          break;
        case Route::OneMove:
          rect = Moved({left, top, width, height});
          break;
        default:
          // A size the widget refuses leaves it what it takes: the width, or the position.
          rect = Moved({left, top, width, height});
          // With width 120 and height -8 the full move is refused and this one sets the width,
          // keeping the old height. If the width is refused too, only the position is tried; a
          // refused left or top leaves the widget in place.
          if (!rect) rect = Moved({left, top, width});
          if (!rect) rect = Moved({left, top});
          break;
      }
      if (rect) PlaceRect(*rect);
    }
  }
  if (plan.columns) PlaceColumns(plan.column_widths);
}

}  // namespace morphel::qt
