#pragma once
// The members of a form's widget as the host's control: resolved once per widget class and
// shape into one table, and dispatched to their groups (geometry, fonts and text, columns and
// bars), each in a file of its own.

#include <QHeaderView>
#include <QMetaObject>
#include <QWidget>
#include <cstdint>
#include <string_view>

#include "control_object.h"
#include "morphel/host/member_table.h"
#include "morphel/host/object.h"

namespace morphel::qt {

enum class Member : std::uint8_t {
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

// What a name is to one widget class: a member of the adapter's, a Qt property (by index), or
// a member of the adapter's that this class lacks (which hides a Qt property of that name).
struct ResolvedMember {
  enum class Source : std::uint8_t { Adapter, Property, Absent };
  Source source;
  Member member = Member::Left;
  int property = -1;
};

// A widget class's members by name.
using ClassMembers = host::MemberTable<ResolvedMember>;

// The table of a widget class of `shape`, built on first use and kept for the process (widgets
// live on the GUI thread only).
const ClassMembers& MembersOf(const QMetaObject* meta, ControlObject::Shape shape);

// A horizontal or vertical QFrame line.
bool IsLineWidget(const QWidget& widget, ControlObject::Shape shape);

// A frame line drawn along the middle of its rectangle: a horizontal one runs from (X1, Y) to
// (X2, Y), a vertical one from (X, Y1) to (X, Y2). Both ends of the other axis are the middle.
struct LineEnds {
  int x1, y1, x2, y2;
};
LineEnds EndsOf(const QWidget& line, const QRect& g);
// The line's rectangle `g` with one end (X1, Y1, X2 or Y2) moved to `value`.
QRect SetLineEnd(const QWidget& line, const QRect& g, Member which, int value);

// Left, Top, Width, Height and the ends of a line, read from the widget's rectangle `rect`; a
// write and Move give the rectangle they ask for, which the caller places.
host::Result<host::Variant> GetGeometry(const QWidget& widget, const QRect& rect, Member member,
                                        bool line);
host::Result<QRect> SetGeometry(const QWidget& widget, const QRect& rect, Member member,
                                const host::Variant& value, bool line);
host::Result<QRect> MoveWidget(const QWidget& widget, const QRect& rect, host::Args args);
// A widget that a Qt layout places keeps the layout's geometry.
bool PlacedByLayout(const QWidget& widget);

// The horizontal header of a table or tree view.
QHeaderView* ColumnHeader(QWidget& view, ControlObject::Shape shape);

// Cols, ColWidth(i), Columns of views; TabHeight of tab widgets; ButtonHeight, ButtonWidth of
// tool bars.
host::Result<host::Variant> GetColumnsOrBars(QWidget& widget, ControlObject::Shape shape,
                                             Member member, host::Args args);
host::Status SetColumnsOrBars(QWidget& widget, ControlObject::Shape shape, Member member,
                              const host::Variant& value, host::Args args);

}  // namespace morphel::qt
