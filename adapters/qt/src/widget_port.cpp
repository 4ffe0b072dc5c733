/*
 * Adapts one Qt widget to the engine's control port. The constructor sorts the widget into a shape
 * once, and later reads and writes branch on that shape, which is what makes their static_casts
 * valid. The engine's plan comes in through Place, which writes fonts, bar sizes, the rectangle
 * and column widths as the plan's route allows. While the shared batch is holding, a rectangle
 * stays in held_, where Rect finds it for readers until ApplyHeldRect passes it on. widget_ turns
 * null when the widget is destroyed, so the overriding methods that read the widget test it first.
 */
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

#include "control_watch.h"
#include "fonts.h"
#include "geometry_batch.h"
#include "morphel/engine/whole_units.h"
#include "morphel/engine/widget_rect.h"
#include "morphel/qt/form.h"
#include "qt_values.h"
#include "row_height.h"
#include "tab_height.h"

namespace morphel::qt {

namespace {

using engine::Coordinate;
using Shape = WidgetPort::Shape;

// QLabel, QTableView and QTreeView all derive from QFrame, so QFrame must be tested after them;
// put first, it would turn a label into a plain frame.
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

// Nested layouts are searched too: a widget in a QHBoxLayout inside the parent's QVBoxLayout is
// found. A spacer has neither widget nor layout and is passed over.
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
  // The direct parent is enough: widgets in nested layouts are still children of the widget that
  // owns the outermost layout.
  const QWidget* parent = widget.parentWidget();
  if (parent == nullptr || parent->layout() == nullptr) return false;
  return InLayout(*parent->layout(), widget);
}

}  // namespace

// `widget` must not be null here: ShapeOf and the row follower take it by reference. It may be
// destroyed later, while the port lives on.
WidgetPort::WidgetPort(QWidget* widget, std::weak_ptr<Form> form,
                       std::shared_ptr<GeometryBatch> batch, std::shared_ptr<ControlWatch> watch)
    : widget_(widget),
      prefetch_widget_(widget),
      form_(std::move(form)),
      shape_(ShapeOf(*widget)),
      batch_(std::move(batch)),
      watch_(std::move(watch)) {
  if (watch_) watch_->Watch(*widget);
  FollowFontWithRows(*widget);
}

WidgetPort::~WidgetPort() {
  if (held_ && batch_) batch_->Forget(*this);
}

std::optional<engine::LineAxis> WidgetPort::Line() const {
  if (shape_ != Shape::Frame) return std::nullopt;
  // Read at every call, unlike shape_, because setFrameShape can turn a box into a line at run
  // time.
  const auto frame_shape = static_cast<const QFrame&>(*widget_).frameShape();
  if (frame_shape == QFrame::HLine) return engine::LineAxis::Horizontal;
  if (frame_shape == QFrame::VLine) return engine::LineAxis::Vertical;
  return std::nullopt;
}

QHeaderView* WidgetPort::Header() const {
  if (shape_ == Shape::Table) return static_cast<QTableView&>(*widget_).horizontalHeader();
  if (shape_ == Shape::Tree) return static_cast<QTreeView&>(*widget_).header();
  return nullptr;
}

std::string WidgetPort::NameBase() const {
  if (Line()) return "Line";
  std::string base = widget_->metaObject()->className();
  // QPushButton becomes PushButton. A Q with no capital after it, as in Quote, is part of the name
  // and stays.
  if (base.size() > 1 && base[0] == 'Q' && base[1] >= 'A' && base[1] <= 'Z') base.erase(0, 1);
  return base;
}

void WidgetPort::PlaceRect(const QRect& rect) {
  if (batch_ && batch_->holding()) {
    // The first rectangle of a hold registers the port with the batch; later ones just replace the
    // value, so the last one written is applied.
    if (!held_) batch_->Hold(*this);
    held_ = rect;
    return;
  }
  widget_->setGeometry(rect);
}

void WidgetPort::QuietInPass() {
  // SetVisible and Place both come here; the noted round makes the second call in the same round
  // do nothing.
  if (batch_ && batch_->holding() && quiet_round_ != batch_->round()) {
    quiet_round_ = batch_->round();
    batch_->Quiet(*this);
  }
}

void WidgetPort::ApplyHeldRect() {
  if (!held_) return;
  // held_ is emptied before setGeometry, which can run move and resize handlers at once: a handler
  // that reads this port then gets the widget's own geometry, not a stale held one.
  const QRect rect = *std::exchange(held_, std::nullopt);
  if (widget_ && widget_->geometry() != rect) widget_->setGeometry(rect);
}

void WidgetPort::Refresh() {
  // Without a watch nothing reports changes, so everything below is read again at each call.
  if (watch_ && seen_changes_ == watch_->changes()) return;
  const QString name = widget_->objectName();
  const QVariant index = DynamicProperty(*widget_, "index");
  if (name != slot_name_ || index != slot_index_) {
    engine_slot_ = {};
    slot_name_ = name;
    slot_index_ = index;
  }
  // The Tag is not part of the comparison above: a new one leaves engine_slot_ alone. A missing
  // property reads as an empty Tag.
  const QVariant tag = DynamicProperty(*widget_, "tag");
  tag_ = tag.isValid() ? tag.toString().toStdString() : std::string();
  if (watch_) seen_changes_ = watch_->changes();
}

bool WidgetPort::Unnamed() {
  // A destroyed widget answers false too, as if it had a name.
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
    // Copies the first of the QPointer's two pointers as bytes, since its interface does not give
    // it out. The count itself is not read here.
    std::memcpy(&count, &widget_, sizeof count);
    __builtin_prefetch(count);
    return;
  }
  // This reads the count that the Far step asked for, so a destroyed widget is noticed before its
  // geometry is touched.
  QWidget* widget = widget_.data();
  if (widget == nullptr) return;
  const auto* state = reinterpret_cast<const char*>(&widget->geometry());
  // Six steps of 64 bytes, from 256 bytes before the geometry to 64 after it.
  for (int line = -4; line <= 1; ++line) __builtin_prefetch(state + line * 64);
}

engine::RegistrySlot* WidgetPort::Slot() {
  if (!widget_) return nullptr;
  // Refreshed first, so that a slot kept under an old name or index is emptied before the engine
  // sees it. The pointer leads into this port and is valid only as long as the port is.
  Refresh();
  return &engine_slot_;
}

host::Result<std::string> WidgetPort::Name() {
  if (!widget_) return host::Fail(host::kObjectNotSet);
  // An objectName wins over the form's name, also when it is set after the form gave one.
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
  return Line() ? engine::ControlKind::Line : engine::ControlKind::Other;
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
  // isHidden is the widget's own state: a child of a window not shown yet, or of a hidden
  // container, still counts as visible.
  return !widget_->isHidden();
}

host::Status WidgetPort::SetVisible(bool visible) {
  if (!widget_) return host::Fail(host::kObjectNotSet);
  QuietInPass();
  // Equal values mean that the wanted state differs from the present one; otherwise there is
  // nothing to do.
  if (visible == widget_->isHidden()) widget_->setVisible(visible);
  return {};
}

host::Result<double> WidgetPort::Geometry(Coordinate coordinate) {
  if (!widget_) return host::Fail(host::kObjectNotSet);
  // Taken from Rect, so that a position written during a pass reads back before it is applied.
  const auto value = engine::CoordinateOf(ToWindowRect(Rect()), Line(), coordinate);
  if (!value) return host::Fail(host::kNoSuchMember);
  return *value;
}

std::shared_ptr<engine::FormPort> WidgetPort::ParentForm() {
  return form_.lock();
}

host::Result<double> WidgetPort::FontSize(engine::FontSlot font) {
  if (!widget_) return host::Fail(host::kObjectNotSet);
  if (font == engine::FontSlot::Font && !Line()) {
    // The detour through float leaves single precision: a size of 8.1 reads as about 8.10000038.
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
  // These are logical indexes: a column the user has dragged elsewhere keeps its number, here and
  // in PlaceColumns.
  for (int i = 0; i < header->count(); ++i) widths.push_back(header->sectionSize(i));
  return reading;
}

void WidgetPort::PlaceBars(const engine::Plan& plan) {
  if (shape_ == Shape::Tabs && plan.route != engine::Route::Properties) {
    if (const auto height = engine::PlannedUnits(plan, plan.tab_height, true)) {
      SetTabHeight(static_cast<QTabWidget&>(*widget_), *height);
    }
  }
  if (shape_ != Shape::ToolBar) return;
  auto& bar = static_cast<QToolBar&>(*widget_);
  // Starts from the present size, so a side the plan gives nothing for keeps its value.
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
  const auto line = Line();
  const bool properties = plan.route == engine::Route::Properties;
  // An EndPoints plan writes the rectangle alone: fonts, bars and columns are skipped here and by
  // the return below.
  if (plan.route != engine::Route::EndPoints) {
    // For a table or tree this also reaches the row follower from the constructor, which adjusts
    // the rows to the new font.
    if (plan.fonts[0] && !line) (void)SetPointSize(*widget_, *plan.fonts[0]);
    if (plan.fonts[4]) {
      if (QHeaderView* header = Header()) (void)SetPointSize(*header, *plan.fonts[4]);
    }
    if (!properties) PlaceBars(plan);
  }
  // Only the rectangle is withheld from a widget in a layout; its fonts, bars and columns are
  // still written. A line is not treated as fixed.
  const bool fixed = !line && PlacedByLayout(*widget_);
  if (const auto rect = engine::PlannedRect(plan, ToWindowRect(Rect()), line, fixed)) {
    PlaceRect(ToQRect(*rect));
  }
  if (plan.route == engine::Route::EndPoints) return;
  // On this route the bars come after the rectangle, and PlaceBars then acts on tool bars alone,
  // leaving out the tab height.
  if (properties) PlaceBars(plan);
  if (plan.columns) PlaceColumns(plan.column_widths);
}

}  // namespace morphel::qt
