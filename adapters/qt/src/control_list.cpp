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

#include "widget_port.h"

namespace morphel::qt {

namespace {

// Qt names the parts it adds to a widget "qt_..." (rubber bands, dock buttons ...). An MDI area
// is the client of its form and holds child forms, not controls.
bool IsDesignChild(const QWidget& widget) {
  return !widget.isWindow() && !widget.objectName().startsWith(QLatin1String("qt_")) &&
         !qobject_cast<const QMdiArea*>(&widget);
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

ControlList::Kind ControlList::KindOf(QWidget& container) {
  if (qobject_cast<QTabWidget*>(&container)) return Kind::Tabs;
  if (qobject_cast<QStackedWidget*>(&container)) return Kind::Stack;
  if (qobject_cast<QSplitter*>(&container)) return Kind::Splitter;
  if (qobject_cast<QToolBox*>(&container)) return Kind::ToolBox;
  if (qobject_cast<QScrollArea*>(&container)) return Kind::Scroll;
  return Kind::Children;
}

// The widgets Qt lists for a container, before those that are not the form's are left out.
// Composite widgets are not containers: what Qt builds inside a view, a combo box or a spin box
// is theirs, not the form's.
template <class F>
void ControlList::ForEachSource(QWidget& container, Kind kind, F&& visit) {
  auto pages = [&](auto& holder) {
    for (int i = 0; i < holder.count(); ++i) visit(holder.widget(i));
  };
  switch (kind) {
    case Kind::Tabs:
      return pages(static_cast<QTabWidget&>(container));
    case Kind::Stack:
      return pages(static_cast<QStackedWidget&>(container));
    case Kind::Splitter:
      return pages(static_cast<QSplitter&>(container));
    case Kind::ToolBox:
      return pages(static_cast<QToolBox&>(container));
    case Kind::Scroll:
      if (QWidget* widget = static_cast<QScrollArea&>(container).widget()) visit(widget);
      return;
    case Kind::Children:
      for (QObject* child : container.children()) {
        if (child->isWidgetType()) visit(static_cast<QWidget*>(child));
      }
      return;
  }
}

bool ControlList::StillGood(const QWidget& client, std::uint64_t changes) const {
  if (client_ != &client || changes_ != changes) return false;
  for (const Walked& walked : walked_) {
    // Qt's children compared as pointers, without visiting them: after a raise() they lie in
    // Qt's order, scattered in memory. The same pointers in the same order are the same widgets
    // (a child deleted leaves its parent's list); only the widgets that were not controls are
    // looked at again.
    if (walked.kind == Kind::Children) {
      const QObjectList& children = walked.container->children();
      if (!std::equal(children.begin(), children.end(), walked.children.begin(),
                      walked.children.end())) {
        return false;
      }
      for (const Source& source : walked.sources) {
        if (source.control == nullptr && IsDesignChild(*source.widget)) return false;
      }
      continue;
    }
    std::size_t i = 0;
    bool same = true;
    ForEachSource(*walked.container, walked.kind, [&](QWidget* widget) {
      if (!same) return;
      if (i == walked.sources.size() || walked.sources[i].widget != widget) {
        same = false;
        return;
      }
      // A control's name changes are counted; what else decides whether a widget is one (being
      // a window, a name of Qt's) is looked at again, for the controls below.
      if (walked.sources[i++].control == nullptr) same = !IsDesignChild(*widget);
    });
    if (!same || i != walked.sources.size()) return false;
  }
  // In the list's order, not Qt's: raise() and lower() reorder Qt's children, and the widgets
  // would then be read at random. A new widget at a dead one's address has no object yet.
  for (const auto& port : list_) {
    const QWidget* widget = static_cast<const WidgetPort&>(*port).widget();
    if (widget == nullptr || widget->isWindow()) return false;
  }
  return true;
}

void ControlList::Walk(QWidget& container, const PortFor& port_for,
                       std::vector<WidgetPort*>& unnamed) {
  const std::size_t first = list_.size();
  Walked walked{&container, KindOf(container), {}, {}};
  if (walked.kind == Kind::Children) {
    walked.children.assign(container.children().begin(), container.children().end());
  }
  ForEachSource(container, walked.kind, [&](QWidget* widget) {
    if (!IsDesignChild(*widget)) {
      walked.sources.push_back({widget, nullptr});
      return;
    }
    auto control = port_for(widget);
    walked.sources.push_back({widget, control.get()});
    list_.push_back(std::move(control));
  });
  const bool stacks = walked.kind == Kind::Children;
  walked_.push_back(std::move(walked));
  // Raising or lowering a widget changes its place among Qt's children, not among the form's
  // controls: siblings keep the order in which the form first met them.
  if (stacks) SortByFirstMeeting(first);
  auto control_at = [&](std::size_t i) { return static_cast<WidgetPort*>(list_[i].get()); };
  bool holds_containers = false;
  for (std::size_t i = first; i < list_.size(); ++i) {
    holds_containers = holds_containers || control_at(i)->container();
  }
  if (!holds_containers) {
    for (std::size_t i = first; i < list_.size(); ++i) {
      if (control_at(i)->Unnamed()) unnamed.push_back(control_at(i));
    }
    return;
  }
  // A container's controls follow it, before its next sibling.
  Ports siblings(std::make_move_iterator(list_.begin() + first),
                 std::make_move_iterator(list_.end()));
  list_.resize(first);
  for (auto& sibling : siblings) {
    auto* control = static_cast<WidgetPort*>(sibling.get());
    if (control->Unnamed()) unnamed.push_back(control);
    list_.push_back(std::move(sibling));
    if (control->container()) Walk(*control->widget(), port_for, unnamed);
  }
}

// The keys are sorted apart from the controls: in Qt's order after a raise() the controls lie
// scattered in memory, and a sort comparing them would visit each of them many times.
void ControlList::SortByFirstMeeting(std::size_t first) {
  auto sequence_at = [&](std::size_t i) {
    return static_cast<const WidgetPort&>(*list_[i]).sequence();
  };
  bool sorted = true;
  for (std::size_t i = first + 1; i < list_.size() && sorted; ++i) {
    sorted = sequence_at(i - 1) <= sequence_at(i);
  }
  if (sorted) return;
  std::vector<std::pair<std::uint64_t, std::size_t>> keys;
  keys.reserve(list_.size() - first);
  for (std::size_t i = first; i < list_.size(); ++i) keys.emplace_back(sequence_at(i), i);
  std::sort(keys.begin(), keys.end());  // sequences are unique: no tie to keep in order
  Ports sorted_list;
  sorted_list.reserve(keys.size());
  for (const auto& key : keys) sorted_list.push_back(std::move(list_[key.second]));
  std::move(sorted_list.begin(), sorted_list.end(), list_.begin() + first);
}

const ControlList::Ports& ControlList::Of(QWidget& client, std::uint64_t changes,
                                          const PortFor& port_for,
                                          std::vector<WidgetPort*>& unnamed) {
  if (StillGood(client, changes)) return list_;
  const std::size_t room = list_.size();
  list_.clear();
  list_.reserve(room);
  walked_.clear();
  client_ = &client;
  Walk(client, port_for, unnamed);
  changes_ = changes;
  return list_;
}

}  // namespace morphel::qt
