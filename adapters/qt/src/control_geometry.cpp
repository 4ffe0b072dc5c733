// Geometry members of a form's widget: position and size, the ends of a frame line, and Move.

#include <QFrame>
#include <QLayout>
#include <algorithm>

#include "control_members.h"
#include "qt_values.h"

namespace morphel::qt {

namespace {

bool InLayout(const QLayout& layout, const QWidget& widget) {
  for (int i = 0; i < layout.count(); ++i) {
    QLayoutItem* item = layout.itemAt(i);
    if (item->widget() == &widget) return true;
    if (item->layout() != nullptr && InLayout(*item->layout(), widget)) return true;
  }
  return false;
}

bool IsLineEnd(Member member) {
  return member == Member::X1 || member == Member::Y1 || member == Member::X2 ||
         member == Member::Y2;
}

bool IsHorizontal(const QWidget& line) {
  return static_cast<const QFrame&>(line).frameShape() == QFrame::HLine;
}

QRect PlaceLine(const QWidget& line, const QRect& g, const LineEnds& ends) {
  if (IsHorizontal(line)) {
    return QRect(std::min(ends.x1, ends.x2), ends.y1 - g.height() / 2, std::abs(ends.x2 - ends.x1),
                 g.height());
  }
  return QRect(ends.x1 - g.width() / 2, std::min(ends.y1, ends.y2), g.width(),
               std::abs(ends.y2 - ends.y1));
}

}  // namespace

LineEnds EndsOf(const QWidget& line, const QRect& g) {
  if (IsHorizontal(line)) {
    const int y = g.y() + g.height() / 2;
    return {g.x(), y, g.x() + g.width(), y};
  }
  const int x = g.x() + g.width() / 2;
  return {x, g.y(), x, g.y() + g.height()};
}

// Only the ends along the line move it lengthwise; a coordinate across it moves the whole line.
QRect SetLineEnd(const QWidget& line, const QRect& g, Member which, int value) {
  LineEnds ends = EndsOf(line, g);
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
    default:
      ends.y2 = value;
      if (horizontal) ends.y1 = value;
      break;
  }
  return PlaceLine(line, g, ends);
}

bool IsLineWidget(const QWidget& widget, ControlObject::Shape shape) {
  if (shape != ControlObject::Shape::Frame) return false;
  const auto shape_of_frame = static_cast<const QFrame&>(widget).frameShape();
  return shape_of_frame == QFrame::HLine || shape_of_frame == QFrame::VLine;
}

// A widget that a Qt layout places (a tab page, a widget in a QVBoxLayout ...) keeps the
// layout's geometry: the layout would undo a write at its next run, so writes are refused.
bool PlacedByLayout(const QWidget& widget) {
  const QWidget* parent = widget.parentWidget();
  if (parent == nullptr || parent->layout() == nullptr) return false;
  return InLayout(*parent->layout(), widget);
}

host::Result<host::Variant> GetGeometry(const QWidget& widget, const QRect& rect, Member member,
                                        bool line) {
  // A line has its ends instead of a rectangle.
  if (IsLineEnd(member) != line) return host::Fail(host::kNoSuchMember);
  switch (member) {
    case Member::Left:
      return Single(rect.x());
    case Member::Top:
      return Single(rect.y());
    case Member::Width:
      return Single(rect.width());
    case Member::Height:
      return Single(rect.height());
    default: {
      const LineEnds ends = EndsOf(widget, rect);
      if (member == Member::X1) return Single(ends.x1);
      if (member == Member::Y1) return Single(ends.y1);
      if (member == Member::X2) return Single(ends.x2);
      return Single(ends.y2);
    }
  }
}

host::Result<QRect> SetGeometry(const QWidget& widget, const QRect& rect, Member member,
                                const host::Variant& value, bool line) {
  if (IsLineEnd(member) != line) return host::Fail(host::kNoSuchMember);
  const bool extent = member == Member::Width || member == Member::Height;
  auto v = extent ? ToExtent(value) : ToPixels(value);
  if (!v) return host::FailureOf(v);
  if (line) return SetLineEnd(widget, rect, member, *v);
  if (PlacedByLayout(widget)) return host::Fail(host::kReadOnly);
  QRect moved = rect;
  switch (member) {
    case Member::Left:
      moved.moveLeft(*v);
      break;
    case Member::Top:
      moved.moveTop(*v);
      break;
    case Member::Width:
      moved.setWidth(*v);
      break;
    default:
      moved.setHeight(*v);
      break;
  }
  return moved;
}

// Move (Left [, Top [, Width [, Height]]]): omitted arguments keep their values.
host::Result<QRect> MoveWidget(const QWidget& widget, const QRect& rect, host::Args args) {
  if (PlacedByLayout(widget)) return host::Fail(host::kReadOnly);
  if (args.empty() || args.size() > 4 || args[0].IsEmpty()) return host::Fail(host::kInvalidCall);
  return MovedRect(rect, args);
}

}  // namespace morphel::qt
