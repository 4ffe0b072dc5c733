#pragma once
// Which widgets of a form are its controls, in the host's order, and the list kept between
// enumerations: a pass enumerates the controls every time, and a form of a thousand widgets would
// otherwise be walked, looked up and named a thousand times a pass. The kept list is taken again
// only while nothing it was made from has changed: the same client, no control renamed or given a
// dynamic property, and every container walked listing the same widgets, alive, in the same
// order (a widget added, removed, moved to another parent, raised or lowered changes that).

#include <QPointer>
#include <QWidget>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "morphel/engine/ports.h"

namespace morphel::qt {

class WidgetPort;

// Whether the form looks for controls inside `widget` (plain widgets and frames, group boxes,
// tab and stacked widgets, splitters, tool boxes, scroll areas, main windows, docks).
bool IsContainer(const QWidget& widget);

class ControlList {
 public:
  // The form's port for a widget, made on first meeting.
  using PortFor = std::function<std::shared_ptr<WidgetPort>(QWidget*)>;
  using Ports = std::vector<std::shared_ptr<engine::ControlPort>>;

  // The controls under `client`, from the list kept when still good, else walked afresh; the
  // controls met without a name are added to `unnamed` in list order. `changes`: the form's
  // count of renames and dynamic property changes.
  const Ports& Of(QWidget& client, std::uint64_t changes, const PortFor& port_for,
                  std::vector<WidgetPort*>& unnamed);

 private:
  // One widget a container listed: its control, or null when it is not one.
  struct Source {
    QWidget* widget;
    WidgetPort* control;
  };
  // How a container lists its widgets: its children, or the pages or parts it holds.
  enum class Kind : std::uint8_t { Children, Tabs, Stack, Splitter, ToolBox, Scroll };
  // A container walked. Its pointer is good while the walk before it still holds: the client
  // comes first, and each other container is a control that an earlier one still lists, alive.
  struct Walked {
    QWidget* container;
    Kind kind;
    std::vector<Source> sources;
    // For Kind::Children: every child Qt listed, widgets or not, in Qt's order.
    std::vector<const QObject*> children;
  };
  static Kind KindOf(QWidget& container);
  template <class F>
  static void ForEachSource(QWidget& container, Kind kind, F&& visit);

  bool StillGood(const QWidget& client, std::uint64_t changes) const;
  void Walk(QWidget& container, const PortFor& port_for, std::vector<WidgetPort*>& unnamed);
  // Puts the controls from `first` on in the order the form first met them.
  void SortByFirstMeeting(std::size_t first);

  QPointer<QWidget> client_;
  std::uint64_t changes_ = 0;
  std::vector<Walked> walked_;
  Ports list_;
};

}  // namespace morphel::qt
