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

#include "control_object.h"

namespace morphel::qt {

namespace {

// The widgets Qt lists for a container, before those that are not the form's are left out.
// Composite widgets are not containers: what Qt builds inside a view, a combo box or a spin box
// is theirs, not the form's.
template <class F>
void ForEachSource(QWidget& container, F&& visit) {
  if (auto* tabs = qobject_cast<QTabWidget*>(&container)) {
    for (int i = 0; i < tabs->count(); ++i) visit(tabs->widget(i));
    return;
  }
  if (auto* stack = qobject_cast<QStackedWidget*>(&container)) {
    for (int i = 0; i < stack->count(); ++i) visit(stack->widget(i));
    return;
  }
  if (auto* splitter = qobject_cast<QSplitter*>(&container)) {
    for (int i = 0; i < splitter->count(); ++i) visit(splitter->widget(i));
    return;
  }
  if (auto* toolbox = qobject_cast<QToolBox*>(&container)) {
    for (int i = 0; i < toolbox->count(); ++i) visit(toolbox->widget(i));
    return;
  }
  if (auto* scroll = qobject_cast<QScrollArea*>(&container)) {
    if (scroll->widget() != nullptr) visit(scroll->widget());
    return;
  }
  for (QObject* child : container.children()) {
    if (child->isWidgetType()) visit(static_cast<QWidget*>(child));
  }
}

// Qt names the parts it adds to a widget "qt_..." (rubber bands, dock buttons ...). An MDI area
// is the client of its form and holds child forms, not controls.
bool IsDesignChild(const QWidget& widget) {
  return !widget.isWindow() && !widget.objectName().startsWith(QLatin1String("qt_")) &&
         !qobject_cast<const QMdiArea*>(&widget);
}

// Whether the design children of `container` are its children in Qt's stacking order, which
// raise() and lower() change (tab pages, stacked pages and splitter parts keep their own order).
bool StacksChildren(const QWidget& container) {
  return !qobject_cast<const QTabWidget*>(&container) &&
         !qobject_cast<const QStackedWidget*>(&container) &&
         !qobject_cast<const QSplitter*>(&container) &&
         !qobject_cast<const QToolBox*>(&container) &&
         !qobject_cast<const QScrollArea*>(&container);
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

bool ControlList::StillGood(const QWidget& client, std::uint64_t changes) const {
  if (client_ != &client || changes_ != changes) return false;
  for (const Walked& walked : walked_) {
    if (!walked.container) return false;
    std::size_t i = 0;
    bool same = true;
    ForEachSource(*walked.container, [&](QWidget* widget) {
      if (!same) return;
      if (i == walked.sources.size() || walked.sources[i].widget != widget) {
        same = false;
        return;
      }
      const ControlObject* control = walked.sources[i++].control;
      // A control's name changes are counted; what else decides whether a widget is one (being
      // a window, a name of Qt's) is looked at again. A new widget at a dead one's address has
      // no object yet.
      same = control != nullptr ? control->widget() == widget && !widget->isWindow()
                                : !IsDesignChild(*widget);
    });
    if (!same || i != walked.sources.size()) return false;
  }
  return true;
}

void ControlList::Walk(QWidget& container, const ControlFor& control_for,
                       std::vector<ControlObject*>& unnamed) {
  const std::size_t first = list_.size();
  Walked walked{&container, {}};
  ForEachSource(container, [&](QWidget* widget) {
    if (!IsDesignChild(*widget)) {
      walked.sources.push_back({widget, nullptr});
      return;
    }
    auto control = control_for(widget);
    walked.sources.push_back({widget, control.get()});
    list_.push_back(std::move(control));
  });
  walked_.push_back(std::move(walked));
  auto by_sequence = [](const host::ObjectPtr& a, const host::ObjectPtr& b) {
    return static_cast<const ControlObject&>(*a).sequence() <
           static_cast<const ControlObject&>(*b).sequence();
  };
  // Raising or lowering a widget changes its place among Qt's children, not among the form's
  // controls: siblings keep the order in which the form first met them.
  if (StacksChildren(container) &&
      !std::is_sorted(list_.begin() + first, list_.end(), by_sequence)) {
    std::stable_sort(list_.begin() + first, list_.end(), by_sequence);
  }
  auto control_at = [&](std::size_t i) { return static_cast<ControlObject*>(list_[i].get()); };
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
  std::vector<host::ObjectPtr> siblings(std::make_move_iterator(list_.begin() + first),
                                        std::make_move_iterator(list_.end()));
  list_.resize(first);
  for (auto& sibling : siblings) {
    auto* control = static_cast<ControlObject*>(sibling.get());
    if (control->Unnamed()) unnamed.push_back(control);
    list_.push_back(std::move(sibling));
    if (control->container()) Walk(*control->widget(), control_for, unnamed);
  }
}

const std::vector<host::ObjectPtr>& ControlList::Of(QWidget& client, std::uint64_t changes,
                                                    const ControlFor& control_for,
                                                    std::vector<ControlObject*>& unnamed) {
  if (StillGood(client, changes)) return list_;
  const std::size_t room = list_.size();
  list_.clear();
  list_.reserve(room);
  walked_.clear();
  client_ = &client;
  Walk(client, control_for, unnamed);
  changes_ = changes;
  return list_;
}

}  // namespace morphel::qt
