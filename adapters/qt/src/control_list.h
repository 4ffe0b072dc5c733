#pragma once
// Which widgets of a form are its controls, with one port per widget: what Qt's containers list
// for the engine's control tree, which keeps the list between passes.

#include <QWidget>
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "control_watch.h"
#include "morphel/engine/control_tree.h"

namespace morphel::qt {

class Form;
class GeometryBatch;
class WidgetPort;

// Whether the form looks for controls inside `widget` (plain widgets and frames, group boxes,
// tab and stacked widgets, splitters, tool boxes, scroll areas, main windows, docks).
bool IsContainer(const QWidget& widget);

class ControlList final : public engine::ControlTree::Toolkit {
 public:
  ControlList(Form& form, std::shared_ptr<GeometryBatch> batch)
      : form_(form), batch_(std::move(batch)) {}

  // The controls under `client` in the host's order, widgets without a name named as the host
  // names them.
  const engine::ControlTree::Ports& Of(QWidget& client);
  // The form's port for a widget, made on first meeting and kept while the widget lives, so that
  // repeated enumerations hand out the same ports and the engine's registry slot stays.
  std::shared_ptr<WidgetPort> PortFor(QWidget* child);

  int HowListed(Widget container) override;
  bool List(Widget container, int how, std::vector<Widget>& out) override;
  bool StillLists(Widget container, int how, const std::vector<Widget>& listed) override;
  bool IsControl(Widget widget) override;
  Met Meet(Widget control) override;
  bool StillControls(const engine::ControlTree::Ports& ports) override;

 private:
  struct Known {
    std::shared_ptr<WidgetPort> port;
    std::uint64_t sequence;
    bool container;
  };
  Known& KnownFor(QWidget* child);
  void NameUnnamed(const std::vector<WidgetPort*>& unnamed);
  // How a container lists what it holds: its children, or the pages or parts it holds.
  enum How : int { Children, Tabs, Stack, Splitter, ToolBox, Scroll };

  Form& form_;
  std::shared_ptr<GeometryBatch> batch_;
  // Tells the controls when a widget was renamed or given a dynamic property.
  std::shared_ptr<ControlWatch> watch_ = std::make_shared<ControlWatch>();
  engine::ControlTree tree_;
  std::unordered_map<QWidget*, Known> known_;
  std::uint64_t next_sequence_ = 0;
  // The last number given to an unnamed widget of each class.
  std::unordered_map<std::string, int> name_counters_;
};

}  // namespace morphel::qt
