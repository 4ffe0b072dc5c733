#include "control_object.h"

#include <QFrame>
#include <QHeaderView>
#include <QLabel>
#include <QLayout>
#include <QTabBar>
#include <QTabWidget>
#include <QTableView>
#include <QToolBar>
#include <QTreeView>
#include <algorithm>
#include <array>
#include <optional>

#include "columns.h"
#include "font_object.h"
#include "meta_properties.h"
#include "morphel/host/names.h"
#include "morphel/qt/form.h"
#include "qt_values.h"
#include "tab_height.h"

namespace morphel::qt {

namespace {

enum class Member {
  Left,
  Top,
  Width,
  Height,
  Move,
  Visible,
  Tag,
  Name,
  Index,
  Parent,
  Container,
  Font,
  X1,
  Y1,
  X2,
  Y2,
  AutoSize,
  Caption,
  Cols,
  ColWidth,
  Columns,
  HeadFont,
  TabHeight,
  ButtonHeight,
  ButtonWidth,
};

struct MemberName {
  std::string_view name;
  Member member;
};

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

// FindMember reads an entry's name by its member's position.
constexpr bool MembersInOrder() {
  for (std::size_t i = 0; i < std::size(kMembers); ++i) {
    if (static_cast<std::size_t>(kMembers[i].member) != i) return false;
  }
  return true;
}
static_assert(MembersInOrder());

constexpr char Lower(char c) {
  return static_cast<char>(c | 0x20);
}  // ASCII letters and digits

// The engine probes some twenty names per control, most of which the control lacks: the length
// and the first letter pick the one candidate, so a miss costs what a hit does.
std::optional<Member> FindMember(std::string_view name) {
  if (name.empty()) return std::nullopt;
  const char first = Lower(name[0]);
  Member candidate;
  switch (name.size()) {
    case 2:
      if (name[1] != '1' && name[1] != '2') return std::nullopt;
      if (first == 'x') return name[1] == '1' ? Member::X1 : Member::X2;
      if (first == 'y') return name[1] == '1' ? Member::Y1 : Member::Y2;
      return std::nullopt;
    case 3:
      if (first != 't') return std::nullopt;
      candidate = Lower(name[1]) == 'o' ? Member::Top : Member::Tag;
      break;
    case 4:
      if (first == 'l')
        candidate = Member::Left;
      else if (first == 'm')
        candidate = Member::Move;
      else if (first == 'n')
        candidate = Member::Name;
      else if (first == 'f')
        candidate = Member::Font;
      else if (first == 'c')
        candidate = Member::Cols;
      else
        return std::nullopt;
      break;
    case 5:
      if (first == 'w')
        candidate = Member::Width;
      else if (first == 'i')
        candidate = Member::Index;
      else
        return std::nullopt;
      break;
    case 6:
      if (first == 'h')
        candidate = Member::Height;
      else if (first == 'p')
        candidate = Member::Parent;
      else
        return std::nullopt;
      break;
    case 7:
      if (first == 'v')
        candidate = Member::Visible;
      else if (first == 'c')
        candidate = Lower(name[1]) == 'a' ? Member::Caption : Member::Columns;
      else
        return std::nullopt;
      break;
    case 8:
      if (first == 'a')
        candidate = Member::AutoSize;
      else if (first == 'c')
        candidate = Member::ColWidth;
      else if (first == 'h')
        candidate = Member::HeadFont;
      else
        return std::nullopt;
      break;
    case 9:
      if (first == 'c')
        candidate = Member::Container;
      else if (first == 't')
        candidate = Member::TabHeight;
      else
        return std::nullopt;
      break;
    case 11:
      if (first != 'b') return std::nullopt;
      candidate = Member::ButtonWidth;
      break;
    case 12:
      if (first != 'b') return std::nullopt;
      candidate = Member::ButtonHeight;
      break;
    default:
      return std::nullopt;
  }
  if (!host::SameName(kMembers[static_cast<std::size_t>(candidate)].name, name))
    return std::nullopt;
  return candidate;
}

// A dynamic property, or an invalid value when the widget has none of that name. Most widgets
// have none, and asking Qt's property() first searches every class's declared properties.
QVariant DynamicProperty(const QWidget& widget, const char* name) {
  if (!widget.dynamicPropertyNames().contains(name)) return {};
  return widget.property(name);
}

using Shape = ControlObject::Shape;

Shape ShapeOf(const QWidget& widget) {
  if (qobject_cast<const QLabel*>(&widget)) return Shape::Label;
  if (qobject_cast<const QTableView*>(&widget)) return Shape::Table;
  if (qobject_cast<const QTreeView*>(&widget)) return Shape::Tree;
  if (qobject_cast<const QTabWidget*>(&widget)) return Shape::Tabs;
  if (qobject_cast<const QToolBar*>(&widget)) return Shape::ToolBar;
  if (qobject_cast<const QFrame*>(&widget)) return Shape::Frame;
  return Shape::Plain;
}

bool IsLineWidget(const QWidget& widget, Shape shape) {
  if (shape != Shape::Frame) return false;
  const auto shape_of_frame = static_cast<const QFrame&>(widget).frameShape();
  return shape_of_frame == QFrame::HLine || shape_of_frame == QFrame::VLine;
}

bool IsHorizontal(const QWidget& line) {
  return static_cast<const QFrame&>(line).frameShape() == QFrame::HLine;
}

// A frame line drawn along the middle of its rectangle: a horizontal one runs from (X1, Y) to
// (X2, Y), a vertical one from (X, Y1) to (X, Y2). Both ends of the other axis are the middle.
struct LineEnds {
  int x1, y1, x2, y2;
};

LineEnds EndsOf(const QWidget& line) {
  const QRect g = line.geometry();
  if (IsHorizontal(line)) {
    const int y = g.y() + g.height() / 2;
    return {g.x(), y, g.x() + g.width(), y};
  }
  const int x = g.x() + g.width() / 2;
  return {x, g.y(), x, g.y() + g.height()};
}

void PlaceLine(QWidget& line, const LineEnds& ends) {
  const QRect g = line.geometry();
  if (IsHorizontal(line)) {
    line.setGeometry(std::min(ends.x1, ends.x2), ends.y1 - g.height() / 2,
                     std::abs(ends.x2 - ends.x1), g.height());
  } else {
    line.setGeometry(ends.x1 - g.width() / 2, std::min(ends.y1, ends.y2), g.width(),
                     std::abs(ends.y2 - ends.y1));
  }
}

// Only the ends along the line move it lengthwise; a coordinate across it moves the whole line.
host::Status SetLineEnd(QWidget& line, Member which, int value) {
  LineEnds ends = EndsOf(line);
  const bool horizontal = IsHorizontal(line);
  switch (which) {
    case Member::X1:
      ends.x1 = value;
      if (!horizontal) ends.x2 = value;
      break;
    case Member::X2:
      ends.x2 = value;
      if (!horizontal) ends.x1 = value;
      break;
    case Member::Y1:
      ends.y1 = value;
      if (horizontal) ends.y2 = value;
      break;
    case Member::Y2:
      ends.y2 = value;
      if (horizontal) ends.y1 = value;
      break;
    default:
      return host::Fail(host::kNoSuchMember);
  }
  PlaceLine(line, ends);
  return {};
}

host::Result<host::Variant> LineEnd(const QWidget& line, Member which) {
  const LineEnds ends = EndsOf(line);
  switch (which) {
    case Member::X1:
      return Single(ends.x1);
    case Member::Y1:
      return Single(ends.y1);
    case Member::X2:
      return Single(ends.x2);
    case Member::Y2:
      return Single(ends.y2);
    default:
      return host::Fail(host::kNoSuchMember);
  }
}

QHeaderView* ColumnHeader(QWidget& widget, Shape shape) {
  if (shape == Shape::Table) return static_cast<QTableView&>(widget).horizontalHeader();
  if (shape == Shape::Tree) return static_cast<QTreeView&>(widget).header();
  return nullptr;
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

host::ObjectPtr FontOf(QWidget* widget) {
  return std::make_shared<FontObject>(widget);
}

// Move (Left [, Top [, Width [, Height]]]): omitted arguments keep their values.
host::Status MoveWidget(QWidget& widget, host::Args args) {
  if (args.empty() || args.size() > 4 || args[0].IsEmpty()) return host::Fail(host::kInvalidCall);
  QRect g = widget.geometry();
  std::array<int, 4> values = {g.x(), g.y(), g.width(), g.height()};
  for (std::size_t i = 0; i < args.size(); ++i) {
    if (args[i].IsEmpty()) continue;
    auto value = i < 2 ? ToPixels(args[i]) : ToExtent(args[i]);
    if (!value) return std::unexpected(value.error());
    values[i] = *value;
  }
  widget.setGeometry(values[0], values[1], values[2], values[3]);
  return {};
}

// The text a widget shows: its "text" property (labels, buttons, line edits), a group box's
// "title", else its window title.
const char* CaptionProperty(const QWidget& widget) {
  if (widget.metaObject()->indexOfProperty("text") >= 0) return "text";
  if (widget.metaObject()->indexOfProperty("title") >= 0) return "title";
  return "windowTitle";
}

}  // namespace

ControlObject::ControlObject(QWidget* widget, std::weak_ptr<QtForm> form)
    : widget_(widget), form_(std::move(form)), shape_(ShapeOf(*widget)) {}

host::ObjectKind ControlObject::Kind() const {
  if (!widget_) return host::ObjectKind::Other;
  if (shape_ == Shape::Label) return host::ObjectKind::Label;
  if (IsLineWidget(*widget_, shape_)) return host::ObjectKind::Line;
  return host::ObjectKind::Other;
}

std::string_view ControlObject::ClassName() const {
  if (Kind() == host::ObjectKind::Line) return "Line";
  return widget_ ? widget_->metaObject()->className() : "Nothing";
}

host::Result<host::Variant> ControlObject::Get(std::string_view member, host::Args args) {
  const std::optional<Member> found = FindMember(member);
  if (!widget_) return host::Fail(host::kObjectNotSet);
  QWidget& w = *widget_;
  if (!found) {
    const int index = FindMetaProperty(w, member);
    if (index < 0) return host::Fail(host::kNoSuchMember);
    return ReadMetaProperty(w, index);
  }
  const bool line = IsLineWidget(w, shape_);
  switch (*found) {
    case Member::Left:
      if (line) break;
      return Single(w.x());
    case Member::Top:
      if (line) break;
      return Single(w.y());
    case Member::Width:
      if (line) break;
      return Single(w.width());
    case Member::Height:
      if (line) break;
      return Single(w.height());
    case Member::Visible:
      return host::Variant::FromBool(!w.isHidden());
    case Member::Tag:
      return host::Variant(ToStdString(DynamicProperty(w, "tag").toString()));
    case Member::Name:
      if (w.objectName().isEmpty()) return host::Variant(assigned_name_);
      return host::Variant(ToStdString(w.objectName()));
    case Member::Index: {
      const QVariant index = DynamicProperty(w, "index");
      if (!index.isValid()) return host::Fail(host::kNotAnArray);
      return host::Variant(static_cast<std::int32_t>(index.toInt()));
    }
    case Member::Parent: {
      auto form = form_.lock();
      if (!form) return host::Fail(host::kObjectNotSet);
      return host::Variant(host::ObjectPtr(std::move(form)));
    }
    case Member::Container: {
      auto form = form_.lock();
      if (!form) return host::Fail(host::kObjectNotSet);
      QWidget* parent = w.parentWidget();
      if (parent == nullptr || parent == form->widget()) {
        return host::Variant(host::ObjectPtr(std::move(form)));
      }
      return host::Variant(form->ControlFor(parent));
    }
    case Member::Font:
      if (line) break;
      return host::Variant(FontOf(&w));
    case Member::X1:
    case Member::Y1:
    case Member::X2:
    case Member::Y2:
      if (!line) break;
      return LineEnd(w, *found);
    case Member::AutoSize:
      if (shape_ != Shape::Label) break;
      return host::Variant::FromBool(IsAutoSizeLabel(w));
    case Member::Caption:
      if (line) break;
      return FromQVariant(w.property(CaptionProperty(w)));
    case Member::Cols:
      if (shape_ != Shape::Table) break;
      return host::Variant(static_cast<std::int32_t>(ColumnHeader(w, shape_)->count()));
    case Member::ColWidth: {
      if (shape_ != Shape::Table) break;
      auto index = IndexArgument(args);
      if (!index) return std::unexpected(index.error());
      return ColumnWidth(*ColumnHeader(w, shape_), *index);
    }
    case Member::Columns:
      if (shape_ != Shape::Tree) break;
      return host::Variant(
          host::ObjectPtr(std::make_shared<ColumnsObject>(ColumnHeader(w, shape_))));
    case Member::HeadFont:
      if (shape_ != Shape::Table && shape_ != Shape::Tree) break;
      return host::Variant(FontOf(ColumnHeader(w, shape_)));
    case Member::TabHeight:
      if (shape_ != Shape::Tabs) break;
      return Single(TabHeight(static_cast<QTabWidget&>(w)));
    case Member::ButtonHeight:
      if (shape_ != Shape::ToolBar) break;
      return Single(static_cast<QToolBar&>(w).iconSize().height());
    case Member::ButtonWidth:
      if (shape_ != Shape::ToolBar) break;
      return Single(static_cast<QToolBar&>(w).iconSize().width());
    case Member::Move:
      break;
  }
  return host::Fail(host::kNoSuchMember);
}

host::Status ControlObject::Set(std::string_view member, const host::Variant& value,
                                host::Args args) {
  const std::optional<Member> found = FindMember(member);
  if (!widget_) return host::Fail(host::kObjectNotSet);
  QWidget& w = *widget_;
  if (!found) {
    const int index = FindMetaProperty(w, member);
    if (index < 0) return host::Fail(host::kNoSuchMember);
    return WriteMetaProperty(w, index, value);
  }
  const bool line = IsLineWidget(w, shape_);
  const Member which = *found;
  switch (which) {
    case Member::Left:
    case Member::Top: {
      if (line) break;
      auto v = ToPixels(value);
      if (!v) return std::unexpected(v.error());
      if (PlacedByLayout(w)) return host::Fail(host::kReadOnly);
      if (which == Member::Left) {
        w.move(*v, w.y());
      } else {
        w.move(w.x(), *v);
      }
      return {};
    }
    case Member::Width:
    case Member::Height: {
      if (line) break;
      auto v = ToExtent(value);
      if (!v) return std::unexpected(v.error());
      if (PlacedByLayout(w)) return host::Fail(host::kReadOnly);
      if (which == Member::Width) {
        w.resize(*v, w.height());
      } else {
        w.resize(w.width(), *v);
      }
      return {};
    }
    case Member::Visible: {
      auto on = value.ToBool();
      if (!on) return std::unexpected(on.error());
      if (*on == w.isHidden()) w.setVisible(*on);
      return {};
    }
    case Member::Tag: {
      auto text = value.ToText();
      if (!text) return std::unexpected(text.error());
      w.setProperty("tag", ToQString(*text));
      return {};
    }
    case Member::Name:
    case Member::Index:
      return host::Fail(host::kSetNotAtRunTime);
    case Member::Parent:
    case Member::Container:
    case Member::Cols:
    case Member::Columns:
      if (which == Member::Cols && shape_ != Shape::Table) break;
      if (which == Member::Columns && shape_ != Shape::Tree) break;
      return host::Fail(host::kReadOnly);
    case Member::Font:
    case Member::HeadFont:
      if (which == Member::Font && line) break;
      if (which == Member::HeadFont && shape_ != Shape::Table && shape_ != Shape::Tree) break;
      return host::Fail(host::kSetNotPermitted);
    case Member::X1:
    case Member::Y1:
    case Member::X2:
    case Member::Y2: {
      if (!line) break;
      auto v = ToPixels(value);
      if (!v) return std::unexpected(v.error());
      return SetLineEnd(w, which, *v);
    }
    case Member::AutoSize: {
      if (shape_ != Shape::Label) break;
      auto on = value.ToBool();
      if (!on) return std::unexpected(on.error());
      w.setProperty("autoSize", *on);
      if (*on) w.adjustSize();
      return {};
    }
    case Member::Caption: {
      if (line) break;
      auto text = value.ToText();
      if (!text) return std::unexpected(text.error());
      w.setProperty(CaptionProperty(w), ToQString(*text));
      if (IsAutoSizeLabel(w)) w.adjustSize();
      return {};
    }
    case Member::ColWidth: {
      if (shape_ != Shape::Table) break;
      auto index = IndexArgument(args);
      if (!index) return std::unexpected(index.error());
      return SetColumnWidth(*ColumnHeader(w, shape_), *index, value);
    }
    case Member::TabHeight: {
      if (shape_ != Shape::Tabs) break;
      auto v = ToExtent(value);
      if (!v) return std::unexpected(v.error());
      SetTabHeight(static_cast<QTabWidget&>(w), *v);
      return {};
    }
    case Member::ButtonHeight:
    case Member::ButtonWidth: {
      if (shape_ != Shape::ToolBar) break;
      auto v = ToExtent(value);
      if (!v) return std::unexpected(v.error());
      auto& bar = static_cast<QToolBar&>(w);
      QSize size = bar.iconSize();
      if (which == Member::ButtonHeight) {
        size.setHeight(*v);
      } else {
        size.setWidth(*v);
      }
      if (size != bar.iconSize()) bar.setIconSize(size);
      return {};
    }
    case Member::Move:
      break;
  }
  return host::Fail(host::kNoSuchMember);
}

host::Result<host::Variant> ControlObject::Call(std::string_view member, host::Args args) {
  if (!widget_) return host::Fail(host::kObjectNotSet);
  if (host::SameName(member, "Move")) {
    if (IsLineWidget(*widget_, shape_)) return host::Fail(host::kNoSuchMember);
    if (PlacedByLayout(*widget_)) return host::Fail(host::kReadOnly);
    auto moved = MoveWidget(*widget_, args);
    if (!moved) return std::unexpected(moved.error());
    return host::Variant();
  }
  if (host::SameName(member, "ColWidth")) return Get(member, args);
  return host::Fail(host::kNoSuchMember);
}

}  // namespace morphel::qt
