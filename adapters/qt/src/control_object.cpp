/*
 * Answers a host's reads, writes and calls by member name on one Qt widget. A name is looked up in
 * a table shared by widgets of the same class and shape; a Qt property goes to the meta-property
 * functions, an adapter member to the geometry or column helpers or to the switches below.
 * Geometry writes only compute a rectangle, which PlaceRect then sets at once or holds until
 * ApplyHeldRect while the batch is holding. Tag, name and index are cached and read again when the
 * watch's change count moves.
 */
#include "control_object.h"

#include <QFrame>
#include <QLabel>
#include <QMetaProperty>
#include <QTabWidget>
#include <QTableView>
#include <QToolBar>
#include <QTreeView>
#include <map>
#include <memory>
#include <utility>

#include "control_members.h"
#include "control_watch.h"
#include "font_object.h"
#include "geometry_batch.h"
#include "meta_properties.h"
#include "morphel/qt/form.h"
#include "qt_values.h"

namespace morphel::qt {

namespace {

using Shape = ControlObject::Shape;

struct MemberName {
  std::string_view name;
  Member member;
};

// A new member needs a row here, and a case in ShapeHas when only some shapes have it: the default
// there grants it to every shape.
constexpr MemberName kMembers[] = {
    {"Left", Member::Left},
    {"Top", Member::Top},
    {"Width", Member::Width},
    {"Height", Member::Height},
    {"Move", Member::Move},
    {"Visible", Member::Visible},
    {"Tag", Member::Tag},
    {"Name", Member::Name},
    {"Index", Member::Index},
    {"Parent", Member::Parent},
    {"Container", Member::Container},
    {"Font", Member::Font},
    {"X1", Member::X1},
    {"Y1", Member::Y1},
    {"X2", Member::X2},
    {"Y2", Member::Y2},
    {"AutoSize", Member::AutoSize},
    {"Caption", Member::Caption},
    {"Cols", Member::Cols},
    {"ColWidth", Member::ColWidth},
    {"Columns", Member::Columns},
    {"HeadFont", Member::HeadFont},
    {"TabHeight", Member::TabHeight},
    {"ButtonHeight", Member::ButtonHeight},
    {"ButtonWidth", Member::ButtonWidth},
};

// Whether widgets of `shape` have `member`. A frame has both a rectangle and line ends: which
// it offers follows its frame shape, which can change.
bool ShapeHas(Shape shape, Member member) {
  switch (member) {
    case Member::X1:
    case Member::Y1:
    case Member::X2:
    case Member::Y2:
      // True for a box frame too, as its frame shape may become a line later. Until then
      // GetGeometry and SetGeometry refuse the line ends.
      return shape == Shape::Frame;
    case Member::AutoSize:
      return shape == Shape::Label;
    case Member::Cols:
    case Member::ColWidth:
      return shape == Shape::Table;
    case Member::Columns:
      return shape == Shape::Tree;
    case Member::HeadFont:
      return shape == Shape::Table || shape == Shape::Tree;
    case Member::TabHeight:
      return shape == Shape::Tabs;
    case Member::ButtonHeight:
    case Member::ButtonWidth:
      return shape == Shape::ToolBar;
    default:
      return true;
  }
}

// The index i also counts inherited properties, so it can be used later on a widget of this class
// without another search by name.
host::MemberTable<ResolvedMember> BuildMembers(const QMetaObject* meta, Shape shape) {
  host::MemberTable<ResolvedMember> table;
  for (int i = 0; i < meta->propertyCount(); ++i) {
    // A subclass's property comes later and hides the base class's property of the same name.
    table.insert_or_assign(meta->property(i).name(),
                           {ResolvedMember::Source::Property, Member::Left, i});
  }
  // The adapter's names hide Qt's properties, also where this class lacks the member.
  for (const auto& [name, member] : kMembers) {
    // Absent is stored rather than left out: otherwise a Qt property of that name would stay in
    // the table and answer for the missing member.
    const auto source =
        ShapeHas(shape, member) ? ResolvedMember::Source::Adapter : ResolvedMember::Source::Absent;
    table.insert_or_assign(name, {source, member, -1});
  }
  return table;
}

// The text a widget shows: its "text" property (labels, buttons, line edits), a group box's
// "title", else its window title.
const char* CaptionProperty(const QWidget& widget) {
  if (widget.metaObject()->indexOfProperty("text") >= 0) return "text";
  if (widget.metaObject()->indexOfProperty("title") >= 0) return "title";
  // QWidget declares windowTitle, so this last choice exists on every widget.
  return "windowTitle";
}

// A dynamic property, or an invalid value when the widget has none of that name. Most widgets
// have none, and asking Qt's property() first searches every class's declared properties.
QVariant DynamicProperty(const QWidget& widget, const char* name) {
  // A property that the class itself declares under this name is not in this list and so counts as
  // missing.
  if (!widget.dynamicPropertyNames().contains(name)) return {};
  return widget.property(name);
}

// QFrame has to be tested after the label and the views: QLabel, QTableView and QTreeView all
// derive from it and would otherwise be taken for plain frames.
Shape ShapeOf(const QWidget& widget) {
  if (qobject_cast<const QLabel*>(&widget)) return Shape::Label;
  if (qobject_cast<const QTableView*>(&widget)) return Shape::Table;
  if (qobject_cast<const QTreeView*>(&widget)) return Shape::Tree;
  if (qobject_cast<const QTabWidget*>(&widget)) return Shape::Tabs;
  if (qobject_cast<const QToolBar*>(&widget)) return Shape::ToolBar;
  if (qobject_cast<const QFrame*>(&widget)) return Shape::Frame;
  return Shape::Plain;
}

// The members read and written through the widget's rectangle. Move is not one of them: it works
// only through Call, and reading it ends in kNoSuchMember.
bool IsGeometry(Member member) {
  switch (member) {
    case Member::Left:
    case Member::Top:
    case Member::Width:
    case Member::Height:
    case Member::X1:
    case Member::Y1:
    case Member::X2:
    case Member::Y2:
      return true;
    default:
      return false;
  }
}

// HeadFont is left out although it concerns the header, because its font object is cached in the
// control itself.
bool IsColumnOrBar(Member member) {
  switch (member) {
    case Member::Cols:
    case Member::ColWidth:
    case Member::Columns:
    case Member::TabHeight:
    case Member::ButtonHeight:
    case Member::ButtonWidth:
      return true;
    default:
      return false;
  }
}

}  // namespace

// Entries are never erased, so the raw pointer each ControlObject keeps to its table stays valid.
// The map has no lock, which is why it must be used from the GUI thread only.
const ClassMembers& MembersOf(const QMetaObject* meta, Shape shape) {
  static std::map<std::pair<const QMetaObject*, Shape>, std::unique_ptr<const ClassMembers>> tables;
  auto& slot = tables[{meta, shape}];
  if (!slot) slot = std::make_unique<const ClassMembers>(BuildMembers(meta, shape));
  return *slot;
}

ControlObject::ControlObject(QWidget* widget, std::weak_ptr<Form> form,
                             std::shared_ptr<GeometryBatch> batch,
                             std::shared_ptr<ControlWatch> watch)
    : widget_(widget),
      form_(std::move(form)),
      shape_(ShapeOf(*widget)),
      members_(&MembersOf(widget->metaObject(), shape_)),
      batch_(std::move(batch)),
      watch_(std::move(watch)) {
  if (watch_ && widget != nullptr) watch_->Watch(*widget);
}

// A held rectangle means the batch was given a reference to this object, which has to be withdrawn
// before the object goes away.
ControlObject::~ControlObject() {
  if (held_ && batch_) batch_->Forget(*this);
}

// Needs a live widget, which Set and Call check first.
void ControlObject::PlaceRect(const QRect& rect) {
  if (batch_ && batch_->holding()) {
    // Tested before held_ is assigned, so the object registers once: three writes in one pass make
    // one Hold call and leave the last rectangle.
    if (!held_) batch_->Hold(*this);
    held_ = rect;
    return;
  }
  widget_->setGeometry(rect);
}

// Tells the batch once per round: the first access stores the round number, and later ones in the
// same round find it equal and do nothing.
void ControlObject::QuietInPass() {
  if (batch_ && batch_->holding() && quiet_round_ != batch_->round()) {
    quiet_round_ = batch_->round();
    batch_->Quiet(*this);
  }
}

void ControlObject::ApplyHeldRect() {
  if (!held_) return;
  // held_ is emptied before setGeometry, which can run resize handlers at once; a rectangle they
  // hold here would otherwise be wiped out afterwards.
  const QRect rect = *std::exchange(held_, std::nullopt);
  // If the widget died while its rectangle was held, the rectangle is simply dropped.
  if (widget_ && widget_->geometry() != rect) widget_->setGeometry(rect);
}

host::ObjectKind ControlObject::Kind() const {
  if (!widget_) return host::ObjectKind::Other;
  if (shape_ == Shape::Label) return host::ObjectKind::Label;
  // Worked out on each call, since a frame can turn into a line or back.
  if (IsLineWidget(*widget_, shape_)) return host::ObjectKind::Line;
  return host::ObjectKind::Other;
}

std::string_view ControlObject::ClassName() const {
  if (Kind() == host::ObjectKind::Line) return "Line";
  return widget_ ? widget_->metaObject()->className() : "Nothing";
}

// Needs a live widget. With an unchanged count the cached values stand; if seen_changes_ is 7 and
// the watch says 8, all three are read again. Without a watch every call reads them.
void ControlObject::Refresh() {
  if (watch_ && seen_changes_ == watch_->changes()) return;
  const QString name = widget_->objectName();
  const QVariant index = DynamicProperty(*widget_, "index");
  if (name != slot_name_ || index != slot_index_) {
    // The slot belongs to the old name and index, so it is reset when either differs. A changed
    // tag alone leaves it as it is.
    engine_slot_ = {};
    slot_name_ = name;
    slot_index_ = index;
  }
  const QVariant tag = DynamicProperty(*widget_, "tag");
  tag_ = tag.isValid() ? ToStdString(tag.toString()) : std::string();
  if (watch_) seen_changes_ = watch_->changes();
}

// Once a name was assigned this stays false, though Qt's object name is still empty, so a later
// walk does not number the widget again.
bool ControlObject::Unnamed() {
  if (!assigned_name_.empty() || !widget_) return false;
  Refresh();
  return slot_name_.isEmpty();
}

// The pointer is to a field of this object and lives no longer than it does. Refreshing first
// means that a renamed widget hands out an emptied slot.
engine::RegistrySlot* ControlObject::Slot() {
  if (!widget_) return nullptr;
  Refresh();
  return &engine_slot_;
}

host::Result<host::Variant> ControlObject::Get(std::string_view member, host::Args args) {
  if (!widget_) return host::Fail(host::kObjectNotSet);
  QuietInPass();
  const ResolvedMember* found = members_->find(member);
  if (found == nullptr || found->source == ResolvedMember::Source::Absent) {
    return host::Fail(host::kNoSuchMember);
  }
  QWidget& w = *widget_;
  if (found->source == ResolvedMember::Source::Property)
    return ReadMetaProperty(w, found->property);
  const Member which = found->member;
  const bool line = IsLineWidget(w, shape_);
  if (IsGeometry(which)) return GetGeometry(w, Rect(), which, line);
  if (IsColumnOrBar(which)) return GetColumnsOrBars(w, shape_, which, args);
  switch (which) {
    case Member::Visible:
      // isHidden rather than isVisible: a control that was not hidden itself still reads as true
      // while its form is not shown.
      return host::Variant::FromBool(!w.isHidden());
    case Member::Tag:
      Refresh();
      return host::Variant(tag_);
    case Member::Name:
      if (w.objectName().isEmpty()) return host::Variant(assigned_name_);
      return host::Variant(ToStdString(w.objectName()));
    case Member::Index: {
      const QVariant index = DynamicProperty(w, "index");
      // No "index" property means the control is not part of an array, which differs from index 0.
      if (!index.isValid()) return host::Fail(host::kNotAnArray);
      return host::Variant(static_cast<std::int32_t>(index.toInt()));
    }
    case Member::Parent: {
      // The form itself, however deeply the widget is nested; Container gives the nearest holder.
      auto form = form_.lock();
      if (!form) return host::Fail(host::kObjectNotSet);
      return host::Variant(host::ObjectPtr(std::move(form)));
    }
    case Member::Container: {
      auto form = form_.lock();
      if (!form) return host::Fail(host::kObjectNotSet);
      QWidget* parent = w.parentWidget();
      // A button directly on the form's widget gives the form; one inside a group box gives the
      // control for that group box.
      if (parent == nullptr || parent == form->widget()) {
        return host::Variant(host::ObjectPtr(std::move(form)));
      }
      return host::Variant(form->ControlFor(parent));
    }
    case Member::Font:
      // A line has neither font nor caption: the break leads to kNoSuchMember at the end.
      if (line) break;
      // One font object per widget, as the host hands out the same Font each time.
      if (!font_) font_ = std::make_shared<FontObject>(&w);
      return host::Variant(font_);
    case Member::HeadFont: {
      // A view may be given another header: the object follows the header it stands for.
      QHeaderView* header = ColumnHeader(w, shape_);
      if (!head_font_ || head_font_header_ != header) {
        head_font_ = std::make_shared<FontObject>(header);
        head_font_header_ = header;
      }
      return host::Variant(head_font_);
    }
    case Member::AutoSize:
      return host::Variant::FromBool(IsAutoSizeLabel(w));
    case Member::Caption:
      if (line) break;
      return FromQVariant(w.property(CaptionProperty(w)));
    default:
      break;
  }
  return host::Fail(host::kNoSuchMember);
}

host::Status ControlObject::Set(std::string_view member, const host::Variant& value,
                                host::Args args) {
  if (!widget_) return host::Fail(host::kObjectNotSet);
  QuietInPass();
  const ResolvedMember* found = members_->find(member);
  if (found == nullptr || found->source == ResolvedMember::Source::Absent) {
    return host::Fail(host::kNoSuchMember);
  }
  QWidget& w = *widget_;
  if (found->source == ResolvedMember::Source::Property) {
    return WriteMetaProperty(w, found->property, value);
  }
  const Member which = found->member;
  const bool line = IsLineWidget(w, shape_);
  if (IsGeometry(which)) {
    // Only computes the rectangle, so a bad value or a widget placed by a layout fails here with
    // nothing moved.
    auto rect = SetGeometry(w, Rect(), which, value, line);
    if (!rect) return host::FailureOf(rect);
    PlaceRect(*rect);
    return {};
  }
  if (IsColumnOrBar(which)) return SetColumnsOrBars(w, shape_, which, value, args);
  switch (which) {
    case Member::Visible: {
      auto on = value.ToBool();
      if (!on) return host::FailureOf(on);
      // Equal means a change is needed: true while hidden shows the widget, false while not hidden
      // hides it. Otherwise nothing is called.
      if (*on == w.isHidden()) w.setVisible(*on);
      return {};
    }
    case Member::Tag: {
      auto text = value.ToText();
      if (!text) return host::FailureOf(text);
      // tag_ is not updated here; Refresh takes the new text from the property.
      w.setProperty("tag", ToQString(*text));
      return {};
    }
    case Member::Name:
    case Member::Index:
      return host::Fail(host::kSetNotAtRunTime);
    case Member::Parent:
    case Member::Container:
      return host::Fail(host::kReadOnly);
    case Member::Font:
      if (line) break;
      return host::Fail(host::kSetNotPermitted);
    case Member::HeadFont:
      // The font object cannot be replaced.
      return host::Fail(host::kSetNotPermitted);
    case Member::AutoSize: {
      auto on = value.ToBool();
      if (!on) return host::FailureOf(on);
      w.setProperty("autoSize", *on);
      // Turning it off keeps the present size; only turning it on fits the widget to its contents
      // at once.
      if (*on) w.adjustSize();
      return {};
    }
    case Member::Caption: {
      if (line) break;
      auto text = value.ToText();
      if (!text) return host::FailureOf(text);
      w.setProperty(CaptionProperty(w), ToQString(*text));
      // Has to follow the new text, because the size is computed from what the label then shows.
      if (IsAutoSizeLabel(w)) w.adjustSize();
      return {};
    }
    default:
      break;
  }
  return host::Fail(host::kNoSuchMember);
}

host::Result<host::Variant> ControlObject::Call(std::string_view member, host::Args args) {
  if (!widget_) return host::Fail(host::kObjectNotSet);
  QuietInPass();
  const ResolvedMember* found = members_->find(member);
  // Stricter than Get and Set: a Qt property cannot be called, so it fails like an unknown name.
  if (found == nullptr || found->source != ResolvedMember::Source::Adapter) {
    return host::Fail(host::kNoSuchMember);
  }
  if (found->member == Member::Move) {
    // A line has ends instead of a rectangle, so it has no Move.
    if (IsLineWidget(*widget_, shape_)) return host::Fail(host::kNoSuchMember);
    auto moved = MoveWidget(*widget_, Rect(), args);
    if (!moved) return host::FailureOf(moved);
    PlaceRect(*moved);
    return host::Variant();
  }
  // ColWidth takes a column argument, so a read of it may arrive as a call; it is passed on as a
  // read with the same arguments.
  if (found->member == Member::ColWidth) return Get(member, args);
  return host::Fail(host::kNoSuchMember);
}

}  // namespace morphel::qt
