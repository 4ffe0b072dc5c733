#pragma once
// The members of a form's widget as the host's control: resolved once per widget class and
// shape into one table, and dispatched to their groups (geometry, fonts and text, columns and
// bars), each in a file of its own.

#include <QHeaderView>
#include <QMetaObject>
#include <QWidget>
#include <array>
#include <cstdint>
#include <cstring>
#include <string_view>
#include <utility>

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

// A widget class's table, with the names it was last asked for remembered by where they are
// spelled: the engine names members with the same literals on every pass, so a name seen at the
// same address (and with the same bytes) before resolves without being hashed again. Used on
// the GUI thread only, as the widgets are.
class ClassMembers {
 public:
  explicit ClassMembers(host::MemberTable<ResolvedMember> table) : table_(std::move(table)) {}
  // The member under `name`, or nullptr.
  const ResolvedMember* find(std::string_view name) const {
    if (name.size() <= kShort) {
      const Recent& recent = recent_[Slot(name.data())];
      // The bytes are compared too: a caller's buffer may hold another name at the same address.
      if (recent.data == name.data() && recent.size == name.size() &&
          SameShort(recent.text, name)) {
        return recent.found;
      }
    }
    return Remember(name);
  }

 private:
  static constexpr std::size_t kShort = 16;
  struct Recent {
    const char* data = nullptr;
    std::size_t size = 0;
    const ResolvedMember* found = nullptr;
    char text[kShort] = {};
  };
  static std::size_t Slot(const char* data) {
    return (reinterpret_cast<std::uintptr_t>(data) * 0x9E3779B97F4A7C15ull) >> 60;
  }
  // `name` (at most kShort bytes) against the first bytes of `text`, a word or two at a time.
  static bool SameShort(const char* text, std::string_view name) {
    const std::size_t n = name.size();
    const char* p = name.data();
    auto same = [](const char* a, const char* b, std::size_t bytes) {
      std::uint64_t x = 0, y = 0;
      std::memcpy(&x, a, bytes);
      std::memcpy(&y, b, bytes);
      return x == y;
    };
    if (n >= 8) return same(text, p, 8) && same(text + n - 8, p + n - 8, 8);
    if (n >= 4) return same(text, p, 4) && same(text + n - 4, p + n - 4, 4);
    for (std::size_t i = 0; i < n; ++i) {
      if (text[i] != p[i]) return false;
    }
    return true;
  }
  const ResolvedMember* Remember(std::string_view name) const;

  host::MemberTable<ResolvedMember> table_;
  mutable std::array<Recent, 16> recent_;
};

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
