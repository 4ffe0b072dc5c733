// Members of views, tab widgets and tool bars: columns, tab height and button sizes.

#include <QHeaderView>
#include <QTabWidget>
#include <QTableView>
#include <QToolBar>
#include <QTreeView>

#include "columns.h"
#include "control_members.h"
#include "qt_values.h"
#include "tab_height.h"

namespace morphel::qt {

using Shape = ControlObject::Shape;

// The casts are unchecked, so `shape` must match the widget's real class; anything but Table is
// taken for a tree view.
QHeaderView* ColumnHeader(QWidget& view, Shape shape) {
  if (shape == Shape::Table) return static_cast<QTableView&>(view).horizontalHeader();
  return static_cast<QTreeView&>(view).header();
}

// The member alone picks the cast: the caller must pass a tab widget for TabHeight, a tool bar for
// the button sizes and a view for the column members.
host::Result<host::Variant> GetColumnsOrBars(QWidget& widget, Shape shape, Member member,
                                             host::Args args) {
  switch (member) {
    case Member::Cols:
      return host::Variant(static_cast<std::int32_t>(ColumnHeader(widget, shape)->count()));
    case Member::ColWidth: {
      auto index = IndexArgument(args);
      if (!index) return host::FailureOf(index);
      return ColumnWidth(*ColumnHeader(widget, shape), *index);
    }
    case Member::Columns:
      return host::Variant(
          host::ObjectPtr(std::make_shared<ColumnsObject>(ColumnHeader(widget, shape))));
    case Member::TabHeight:
      return Single(TabHeight(static_cast<QTabWidget&>(widget)));
    case Member::ButtonHeight:
      return Single(static_cast<QToolBar&>(widget).iconSize().height());
    case Member::ButtonWidth:
      return Single(static_cast<QToolBar&>(widget).iconSize().width());
    default:
      return host::Fail(host::kNoSuchMember);
  }
}

host::Status SetColumnsOrBars(QWidget& widget, Shape shape, Member member,
                              const host::Variant& value, host::Args args) {
  switch (member) {
    // These can be read but not written, hence a different error from the default case's.
    case Member::Cols:
    case Member::Columns:
      return host::Fail(host::kReadOnly);
    case Member::ColWidth: {
      auto index = IndexArgument(args);
      if (!index) return host::FailureOf(index);
      return SetColumnWidth(*ColumnHeader(widget, shape), *index, value);
    }
    case Member::TabHeight: {
      auto v = ToExtent(value);
      if (!v) return host::FailureOf(v);
      SetTabHeight(static_cast<QTabWidget&>(widget), *v);
      return {};
    }
    case Member::ButtonHeight:
    case Member::ButtonWidth: {
      auto v = ToExtent(value);
      if (!v) return host::FailureOf(v);
      auto& bar = static_cast<QToolBar&>(widget);
      // One icon size serves both members, so the side not written is carried over: with 24 by 24
      // icons, a ButtonHeight of 32 gives 24 wide by 32 high.
      QSize size = bar.iconSize();
      if (member == Member::ButtonHeight) {
        size.setHeight(*v);
      } else {
        size.setWidth(*v);
      }
      // A tool bar given a size, even its present one, counts it as explicit and stops following
      // its main window's icon size, so a write that changes nothing is kept from it.
      if (size != bar.iconSize()) bar.setIconSize(size);
      return {};
    }
    default:
      return host::Fail(host::kNoSuchMember);
  }
}

}  // namespace morphel::qt
