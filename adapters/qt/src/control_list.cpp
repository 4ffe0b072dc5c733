#include "control_list.h"

#include <QDockWidget>
#include <QGroupBox>
#include <QMainWindow>
#include <QMdiArea>
#include <QScrollArea>
#include <QSplitter>
#include <QStackedWidget>
#include <QTabWidget>
#include <QToolBox>
#include <algorithm>
#include <unordered_set>

#include "morphel/qt/form.h"
#include "widget_port.h"

namespace morphel::qt {

namespace {

// Qt names the parts it adds to a widget "qt_..." (rubber bands, dock buttons ...). An MDI area
// is the client of its form and holds child forms, not controls.
bool IsDesignChild(const QWidget& widget) {
  return !widget.isWindow() && !widget.objectName().startsWith(QLatin1String("qt_")) &&
         !qobject_cast<const QMdiArea*>(&widget);
}

QWidget& WidgetAt(engine::ControlTree::Widget widget) {
  return static_cast<QWidget&>(*static_cast<QObject*>(widget));
}

}  // namespace

bool IsContainer(const QWidget& widget) {
  const QMetaObject* meta = widget.metaObject();
  return meta == &QWidget::staticMetaObject || meta == &QFrame::staticMetaObject ||
         qobject_cast<const QGroupBox*>(&widget) || qobject_cast<const QTabWidget*>(&widget) ||
         qobject_cast<const QStackedWidget*>(&widget) || qobject_cast<const QSplitter*>(&widget) ||
         qobject_cast<const QToolBox*>(&widget) || qobject_cast<const QScrollArea*>(&widget) ||
         qobject_cast<const QMainWindow*>(&widget) || qobject_cast<const QDockWidget*>(&widget);
}

int ControlList::HowListed(Widget container) {
  QWidget* widget = &WidgetAt(container);
  if (qobject_cast<QTabWidget*>(widget)) return Tabs;
  if (qobject_cast<QStackedWidget*>(widget)) return Stack;
  if (qobject_cast<QSplitter*>(widget)) return Splitter;
  if (qobject_cast<QToolBox*>(widget)) return ToolBox;
  if (qobject_cast<QScrollArea*>(widget)) return Scroll;
  return Children;
}

// The pages a tab or stacked widget, a splitter or a tool box holds, a scroll area's widget,
// else every child Qt lists, widgets or not (told apart later, for the few that are not
// controls). Composite widgets are not containers: what Qt builds inside a view, a combo box or a
// spin box is theirs, not the form's.
bool ControlList::List(Widget container, int how, std::vector<Widget>& out) {
  QWidget& widget = WidgetAt(container);
  const auto pages = [&](auto& holder) {
    for (int i = 0; i < holder.count(); ++i) out.push_back(static_cast<QObject*>(holder.widget(i)));
    return false;
  };
  switch (how) {
    case Tabs:
      return pages(static_cast<QTabWidget&>(widget));
    case Stack:
      return pages(static_cast<QStackedWidget&>(widget));
    case Splitter:
      return pages(static_cast<QSplitter&>(widget));
    case ToolBox:
      return pages(static_cast<QToolBox&>(widget));
    case Scroll:
      if (QWidget* held = static_cast<QScrollArea&>(widget).widget()) {
        out.push_back(static_cast<QObject*>(held));
      }
      return false;
    default:
      for (QObject* child : widget.children()) out.push_back(child);
      return true;
  }
}

// Qt's children compared as they are, without a copy.
bool ControlList::StillLists(Widget container, int how, const std::vector<Widget>& listed) {
  if (how != Children) return Toolkit::StillLists(container, how, listed);
  const QObjectList& children = WidgetAt(container).children();
  return std::equal(children.begin(), children.end(), listed.begin(), listed.end(),
                    [](const QObject* child, Widget kept) { return child == kept; });
}

bool ControlList::IsControl(Widget widget) {
  const auto* object = static_cast<const QObject*>(widget);
  return object->isWidgetType() && IsDesignChild(static_cast<const QWidget&>(*object));
}

ControlList::Met ControlList::Meet(Widget control) {
  const Known& known = KnownFor(&WidgetAt(control));
  return {known.port, known.sequence, known.container};
}

bool ControlList::StillControls(const engine::ControlTree::Ports& ports) {
  // In the list's order, not Qt's: raise() and lower() reorder Qt's children, and the widgets
  // would then be read at random. A new widget at a dead one's address has no port yet.
  for (const auto& port : ports) {
    const QWidget* widget = static_cast<const WidgetPort&>(*port).widget();
    if (widget == nullptr || widget->isWindow()) return false;
  }
  return true;
}

std::shared_ptr<WidgetPort> ControlList::PortFor(QWidget* child) {
  return KnownFor(child).port;
}

ControlList::Known& ControlList::KnownFor(QWidget* child) {
  Known& known = known_[child];
  // A dead entry may share the address of a new widget: its guarded pointer tells them apart.
  if (!known.port || known.port->widget() != child) {
    known.port = std::make_shared<WidgetPort>(
        child, std::static_pointer_cast<Form>(form_.weak_from_this().lock()), batch_, watch_);
    known.sequence = next_sequence_++;
    known.container = IsContainer(*child);
  }
  return known;
}

const engine::ControlTree::Ports& ControlList::Of(QWidget& client) {
  bool walked = false;
  const auto& ports = tree_.Of(*this, static_cast<QObject*>(&client), watch_->changes(), &walked);
  if (!walked) return ports;
  std::vector<WidgetPort*> unnamed;
  for (const auto& port : ports) {
    auto* control = static_cast<WidgetPort*>(port.get());
    if (control->Unnamed()) unnamed.push_back(control);
  }
  if (!unnamed.empty()) NameUnnamed(unnamed);
  if (known_.size() > ports.size()) {
    std::erase_if(known_, [](const auto& entry) { return entry.second.port->widget() == nullptr; });
  }
  return ports;
}

// Names in the host's manner: the class without Qt's "Q", numbered from 1 in the order of the
// form's controls ("PushButton1", "Label2"), skipping names the form already uses. The same
// design thus gets the same names in every window made from it.
void ControlList::NameUnnamed(const std::vector<WidgetPort*>& unnamed) {
  std::unordered_set<std::string> used;
  for (const auto& [child, known] : known_) {
    if (known.port->widget() == nullptr) continue;
    used.insert(child->objectName().isEmpty() ? known.port->assigned_name()
                                              : child->objectName().toStdString());
  }
  for (WidgetPort* control : unnamed) {
    const std::string base = control->NameBase();
    std::string name;
    do {
      name = base + std::to_string(++name_counters_[base]);
    } while (used.contains(name));
    used.insert(name);
    control->AssignName(std::move(name));
  }
}

}  // namespace morphel::qt
