#include "widget_port.h"

#include <cstring>

#include <QFrame>
#include <QHeaderView>
#include <QLabel>
#include <QLayout>
#include <QTabWidget>
#include <QTableView>
#include <QToolBar>
#include <QTreeView>
#include <cmath>

#include "control_list.h"
#include "control_watch.h"
#include "fonts.h"
#include "geometry_batch.h"
#include "morphel/engine/whole_units.h"
#include "morphel/qt/form.h"
#include "row_height.h"
#include "tab_height.h"

namespace morphel::qt {

namespace {

using engine::Coordinate;
using Shape = WidgetPort::Shape;

Shape ShapeOf(const QWidget& widget) {
  if (qobject_cast<const QLabel*>(&widget)) return Shape::Label;
  if (qobject_cast<const QTableView*>(&widget)) return Shape::Table;
  if (qobject_cast<const QTreeView*>(&widget)) return Shape::Tree;
  if (qobject_cast<const QTabWidget*>(&widget)) return Shape::Tabs;
  if (qobject_cast<const QToolBar*>(&widget)) return Shape::ToolBar;
  if (qobject_cast<const QFrame*>(&widget)) return Shape::Frame;
  return Shape::Plain;
}

// A dynamic property, or an invalid value when the widget has none of that name. Most widgets
// have none, and asking Qt's property() first searches every class's declared properties.
QVariant DynamicProperty(const QWidget& widget, const char* name) {
  if (!widget.dynamicPropertyNames().contains(name)) return {};
  return widget.property(name);
}

bool InLayout(const QLayout& layout, const QWidget& widget) {
  for (int i = 0; i < layout.count(); ++i) {
    QLayoutItem* item = layout.itemAt(i);
    if (item->widget() == &widget) return true;
    if (item->layout() != nullptr && InLayout(*item->layout(), widget)) return true;
  }
  return false;
}

// A widget that a Qt layout places (a tab page, a widget in a QVBoxLayout ...) keeps the
// layout's geometry: the layout would undo a write at its next run, so writes are refused.
bool PlacedByLayout(const QWidget& widget) {
  const QWidget* parent = widget.parentWidget();
  if (parent == nullptr || parent->layout() == nullptr) return false;
  return InLayout(*parent->layout(), widget);
}

// A frame line is drawn along the middle of its rectangle: a horizontal one runs from (X1, Y)
// to (X2, Y), a vertical one from (X, Y1) to (X, Y2).
struct LineEnds {
  int x1, y1, x2, y2;
};

bool IsHorizontal(const QWidget& line) {
  return static_cast<const QFrame&>(line).frameShape() == QFrame::HLine;
}

LineEnds EndsOf(const QWidget& line, const QRect& g) {
  if (IsHorizontal(line)) {
    const int y = g.y() + g.height() / 2;
    return {g.x(), y, g.x() + g.width(), y};
  }
  const int x = g.x() + g.width() / 2;
  return {x, g.y(), x, g.y() + g.height()};
}

// The line's rectangle with one end moved. Only the ends along the line move it lengthwise; a
// coordinate across it moves the whole line.
QRect SetLineEnd(const QWidget& line, const QRect& g, Coordinate which, int value) {
  LineEnds e = EndsOf(line, g);
  const bool horizontal = IsHorizontal(line);
  switch (which) {
    case Coordinate::X1:
      e.x1 = value;
      if (!horizontal) e.x2 = value;
      break;
    case Coordinate::X2:
      e.x2 = value;
      if (!horizontal) e.x1 = value;
      break;
    case Coordinate::Y1:
      e.y1 = value;
      if (horizontal) e.y2 = value;
      break;
    default:
      e.y2 = value;
      if (horizontal) e.y1 = value;
      break;
  }
  if (horizontal) {
    return QRect(std::min(e.x1, e.x2), e.y1 - g.height() / 2, std::abs(e.x2 - e.x1), g.height());
  }
  return QRect(e.x1 - g.width() / 2, std::min(e.y1, e.y2), g.width(), std::abs(e.y2 - e.y1));
}

bool IsLineEnd(Coordinate coordinate) {
  return coordinate == Coordinate::X1 || coordinate == Coordinate::Y1 ||
         coordinate == Coordinate::X2 || coordinate == Coordinate::Y2;
}

}  // namespace

WidgetPort::WidgetPort(QWidget* widget, std::weak_ptr<Form> form,
                       std::shared_ptr<GeometryBatch> batch, std::shared_ptr<ControlWatch> watch)
    : widget_(widget),
      prefetch_widget_(widget),
      form_(std::move(form)),
      shape_(ShapeOf(*widget)),
      container_(IsContainer(*widget)),
      batch_(std::move(batch)),
      watch_(std::move(watch)) {
  if (watch_) watch_->Watch(*widget);
  FollowFontWithRows(*widget);
}

WidgetPort::~WidgetPort() {
  if (held_ && batch_) batch_->Forget(*this);
}

bool WidgetPort::IsLine() const {
  if (shape_ != Shape::Frame) return false;
  const auto frame_shape = static_cast<const QFrame&>(*widget_).frameShape();
  return frame_shape == QFrame::HLine || frame_shape == QFrame::VLine;
}

QHeaderView* WidgetPort::Header() const {
  if (shape_ == Shape::Table) return static_cast<QTableView&>(*widget_).horizontalHeader();
  if (shape_ == Shape::Tree) return static_cast<QTreeView&>(*widget_).header();
  return nullptr;
}

std::string WidgetPort::NameBase() const {
  if (IsLine()) return "Line";
  std::string base = widget_->metaObject()->className();
  if (base.size() > 1 && base[0] == 'Q' && base[1] >= 'A' && base[1] <= 'Z') base.erase(0, 1);
  return base;
}

void WidgetPort::PlaceRect(const QRect& rect) {
  if (batch_ && batch_->holding()) {
    if (!held_) batch_->Hold(*this);
    held_ = rect;
    return;
  }
  widget_->setGeometry(rect);
}

void WidgetPort::QuietInPass() {
  if (batch_ && batch_->holding() && quiet_round_ != batch_->round()) {
    quiet_round_ = batch_->round();
    batch_->Quiet(*this);
  }
}

void WidgetPort::ApplyHeldRect() {
  if (!held_) return;
  const QRect rect = *std::exchange(held_, std::nullopt);
  if (widget_ && widget_->geometry() != rect) widget_->setGeometry(rect);
}

void WidgetPort::Refresh() {
  if (watch_ && seen_changes_ == watch_->changes()) return;
  const QString name = widget_->objectName();
  const QVariant index = DynamicProperty(*widget_, "index");
  if (name != slot_name_ || index != slot_index_) {
    engine_slot_ = {};
    slot_name_ = name;
    slot_index_ = index;
  }
  const QVariant tag = DynamicProperty(*widget_, "tag");
  tag_ = tag.isValid() ? tag.toString().toStdString() : std::string();
  if (watch_) seen_changes_ = watch_->changes();
}

bool WidgetPort::Unnamed() {
  if (!assigned_name_.empty() || !widget_) return false;
  Refresh();
  return slot_name_.isEmpty();
}

// Qt 6's QPointer is a weak pointer: the address of the count it checks, then the object's.
static_assert(sizeof(QPointer<QWidget>) == 2 * sizeof(void*));

void WidgetPort::Prefetch(engine::PrefetchStep step) {
  // Far: the widget and the count its QPointer checks, neither read (a prefetch of memory that
  // has gone does nothing). Near: the widget's private state around its geometry (its
  // attributes, parent and children lie there too), whose address the widget gives, which has
  // arrived by then. Qt's own resize of a widget meets the same memory.
  if (step == engine::PrefetchStep::Far) {
    __builtin_prefetch(prefetch_widget_);
    const void* count = nullptr;
    std::memcpy(&count, &widget_, sizeof count);
    __builtin_prefetch(count);
    return;
  }
  QWidget* widget = widget_.data();
  if (widget == nullptr) return;
  const auto* state = reinterpret_cast<const char*>(&widget->geometry());
  for (int line = -4; line <= 1; ++line) __builtin_prefetch(state + line * 64);
}

engine::RegistrySlot* WidgetPort::Slot() {
  if (!widget_) return nullptr;
  Refresh();
  return &engine_slot_;
}

host::Result<std::string> WidgetPort::Name() {
  if (!widget_) return host::Fail(host::kObjectNotSet);
  if (widget_->objectName().isEmpty()) return assigned_name_;
  return widget_->objectName().toStdString();
}

host::Result<std::int32_t> WidgetPort::Index() {
  if (!widget_) return host::Fail(host::kObjectNotSet);
  const QVariant index = DynamicProperty(*widget_, "index");
  if (!index.isValid()) return host::Fail(host::kNotAnArray);
  return static_cast<std::int32_t>(index.toInt());
}

engine::ControlKind WidgetPort::LayoutKind() const {
  if (!widget_) return engine::ControlKind::Other;
  if (shape_ == Shape::Label) return engine::ControlKind::Label;
  return IsLine() ? engine::ControlKind::Line : engine::ControlKind::Other;
}

host::Result<bool> WidgetPort::AutoSize() {
  if (!widget_) return host::Fail(host::kObjectNotSet);
  if (shape_ != Shape::Label) return host::Fail(host::kNoSuchMember);
  return IsAutoSizeLabel(*widget_);
}

host::Result<std::string> WidgetPort::Tag() {
  if (!widget_) return host::Fail(host::kObjectNotSet);
  Refresh();
  return tag_;
}

host::Result<bool> WidgetPort::Visible() {
  if (!widget_) return host::Fail(host::kObjectNotSet);
  return !widget_->isHidden();
}

host::Status WidgetPort::SetVisible(bool visible) {
  if (!widget_) return host::Fail(host::kObjectNotSet);
  QuietInPass();
  if (visible == widget_->isHidden()) widget_->setVisible(visible);
  return {};
}

host::Result<double> WidgetPort::Geometry(Coordinate coordinate) {
  if (!widget_) return host::Fail(host::kObjectNotSet);
  // A line has its ends instead of a rectangle.
  if (IsLineEnd(coordinate) != IsLine()) return host::Fail(host::kNoSuchMember);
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
    default:
      break;
  }
  const LineEnds ends = EndsOf(*widget_, rect);
  if (coordinate == Coordinate::X1) return ends.x1;
  if (coordinate == Coordinate::Y1) return ends.y1;
  return coordinate == Coordinate::X2 ? ends.x2 : ends.y2;
}

std::shared_ptr<engine::FormPort> WidgetPort::ParentForm() {
  return form_.lock();
}

host::Result<double> WidgetPort::FontSize(engine::FontSlot font) {
  if (!widget_) return host::Fail(host::kObjectNotSet);
  if (font == engine::FontSlot::Font && !IsLine()) {
    return static_cast<double>(static_cast<float>(PointSize(*widget_)));
  }
  if (font == engine::FontSlot::HeadFont && Header() != nullptr) {
    return static_cast<double>(static_cast<float>(PointSize(*Header())));
  }
  return host::Fail(host::kNoSuchMember);
}

host::Result<double> WidgetPort::Bar(engine::BarSize bar) {
  if (!widget_) return host::Fail(host::kObjectNotSet);
  if (bar == engine::BarSize::TabHeight) {
    if (shape_ != Shape::Tabs) return host::Fail(host::kNoSuchMember);
    return TabHeight(static_cast<QTabWidget&>(*widget_));
  }
  if (shape_ != Shape::ToolBar) return host::Fail(host::kNoSuchMember);
  const QSize icons = static_cast<QToolBar&>(*widget_).iconSize();
  return bar == engine::BarSize::ButtonHeight ? icons.height() : icons.width();
}

engine::ColumnReading WidgetPort::Columns() {
  engine::ColumnReading reading;
  const QHeaderView* header = widget_ ? Header() : nullptr;
  if (header == nullptr) return reading;
  // A table's columns are a grid's ColWidth(i), a tree's are column objects.
  std::vector<double>& widths = shape_ == Shape::Table ? reading.grid : reading.objects;
  for (int i = 0; i < header->count(); ++i) widths.push_back(header->sectionSize(i));
  return reading;
}

std::optional<QRect> WidgetPort::Moved(std::initializer_list<double> values) const {
  if (PlacedByLayout(*widget_)) return std::nullopt;
  QRect rect = Rect();
  int v[4] = {rect.x(), rect.y(), rect.width(), rect.height()};
  std::size_t i = 0;
  for (const double value : values) {
    const auto pixels = engine::WholeUnits(value, i >= 2);
    if (!pixels) return std::nullopt;
    v[i++] = *pixels;
  }
  return QRect(v[0], v[1], v[2], v[3]);
}

void WidgetPort::PlaceBars(const engine::Plan& plan) {
  if (shape_ == Shape::Tabs && plan.route != engine::Route::Properties) {
    if (const auto height = engine::PlannedUnits(plan, plan.tab_height, true)) {
      SetTabHeight(static_cast<QTabWidget&>(*widget_), *height);
    }
  }
  if (shape_ != Shape::ToolBar) return;
  auto& bar = static_cast<QToolBar&>(*widget_);
  QSize size = bar.iconSize();
  if (const auto height = engine::PlannedUnits(plan, plan.button_height, true))
    size.setHeight(*height);
  if (const auto width = engine::PlannedUnits(plan, plan.button_width, true)) size.setWidth(*width);
  if (size != bar.iconSize()) bar.setIconSize(size);
}

void WidgetPort::PlaceColumns(const engine::ColumnPlan& plan) {
  QHeaderView* header = Header();
  if (header == nullptr) return;
  for (int j = 0; j < header->count(); ++j) {
    const auto entry = plan.Entry(static_cast<std::size_t>(j));
    if (!entry) continue;
    const auto width = engine::WholeUnits(*entry, true);
    if (width && header->sectionSize(j) != *width) header->resizeSection(j, *width);
  }
}

void WidgetPort::Place(const engine::Plan& plan) {
  if (!widget_) return;
  QuietInPass();
  using engine::Route;
  QWidget& w = *widget_;
  const bool line = IsLine();
  if (plan.route == Route::EndPoints) {
    if (!line) return;
    QRect rect = Rect();
    const std::pair<Coordinate, std::optional<std::int32_t>> ends[] = {
        {Coordinate::X1, plan.left},
        {Coordinate::Y1, plan.top},
        {Coordinate::X2, plan.width},
        {Coordinate::Y2, plan.height}};
    for (const auto& [end, value] : ends) {
      if (const auto pixels = engine::PlannedUnits(plan, value, false))
        rect = SetLineEnd(w, rect, end, *pixels);
    }
    if (rect != Rect()) PlaceRect(rect);
    return;
  }
  if (plan.fonts[0] && !line) (void)SetPointSize(w, *plan.fonts[0]);
  if (plan.fonts[4]) {
    if (QHeaderView* header = Header()) (void)SetPointSize(*header, *plan.fonts[4]);
  }
  if (plan.route == Route::Properties) {
    // Each value on its own: one the widget refuses leaves the others.
    if (!line && !PlacedByLayout(w)) {
      QRect rect = Rect();
      if (const auto left = engine::PlannedUnits(plan, plan.left, false)) rect.moveLeft(*left);
      if (const auto top = engine::PlannedUnits(plan, plan.top, false)) rect.moveTop(*top);
      if (const auto height = engine::PlannedUnits(plan, plan.height, true))
        rect.setHeight(*height);
      if (const auto width = engine::PlannedUnits(plan, plan.width, true)) rect.setWidth(*width);
      if (rect != Rect()) PlaceRect(rect);
    }
    PlaceBars(plan);
  } else {
    PlaceBars(plan);
    if (!line) {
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
