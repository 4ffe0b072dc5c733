#pragma once
// A widget on a form as the engine's control port: geometry, visibility, Tag, Name and Index,
// fonts; end points for a frame line, column widths for table and tree views, the tab height of
// a tab widget, the button size of a tool bar. Read from and written to the widget, its header,
// tab bar or tool bar, without member names.

#include <QPointer>
#include <QRect>
#include <QString>
#include <QVariant>
#include <QWidget>
#include <memory>
#include <optional>
#include <string>

#include "morphel/engine/ports.h"
#include "morphel/engine/widget_rect.h"

class QHeaderView;

namespace morphel::qt {

class Form;
class GeometryBatch;
class ControlWatch;

class WidgetPort final : public engine::ControlPort {
 public:
  // `batch`: the form's, which holds geometry written during the form's Resize; `watch`: the
  // form's, which tells when what the port keeps of its widget is out of date. Null: none.
  WidgetPort(QWidget* widget, std::weak_ptr<Form> form, std::shared_ptr<GeometryBatch> batch = {},
             std::shared_ptr<ControlWatch> watch = {});
  ~WidgetPort() override;
  WidgetPort(const WidgetPort&) = delete;
  WidgetPort& operator=(const WidgetPort&) = delete;

  host::Result<std::string> Name() override;
  host::Result<std::int32_t> Index() override;
  // The engine's place for the widget, forgotten when the widget's objectName or index changes
  // (a Qt widget may be renamed at run time).
  engine::RegistrySlot* Slot() override;
  // The widget, then its geometry, which Qt keeps apart from it.
  void Prefetch(engine::PrefetchStep step) override;
  // A horizontal or vertical QFrame is a line, a QLabel a label.
  engine::ControlKind LayoutKind() const override;
  host::Result<bool> AutoSize() override;
  host::Result<std::string> Tag() override;
  host::Result<bool> Visible() override;
  host::Status SetVisible(bool visible) override;
  host::Result<double> Geometry(engine::Coordinate coordinate) override;
  // Pixels, for the form and for every container on it.
  std::optional<double> UnitTwips() override { return std::nullopt; }
  std::shared_ptr<engine::FormPort> ParentForm() override;
  host::Result<double> FontSize(engine::FontSlot font) override;
  host::Result<double> Bar(engine::BarSize bar) override;
  engine::ColumnReading Columns() override;
  void Place(const engine::Plan& plan) override;

  QWidget* widget() const { return widget_.data(); }

  // The widget's rectangle as the host sees it: one written and held by the form's batch, else
  // the widget's own.
  QRect Rect() const { return held_ ? *held_ : widget_->geometry(); }
  // Gives the widget the rectangle held for it, if any.
  void ApplyHeldRect();

  // The Name of a widget without an objectName, given by its form: the engine tells controls
  // apart by Name (and Index), so unnamed widgets must not all be "".
  const std::string& assigned_name() const { return assigned_name_; }
  // Neither an objectName nor a name from the form.
  bool Unnamed();
  void AssignName(std::string name) { assigned_name_ = std::move(name); }
  // The class name a name is made from: Qt's without its "Q", "Line" for a line.
  std::string NameBase() const;

  // What the widget is, fixed when the port is made (a widget does not change its class).
  enum class Shape { Plain, Label, Frame, Table, Tree, Tabs, ToolBar };

 private:
  // The line's direction for a horizontal or vertical QFrame; nothing for other widgets.
  std::optional<engine::LineAxis> Line() const;
  QHeaderView* Header() const;
  // Gives the widget `rect`, at once or, while the form's batch holds writes, when it applies.
  void PlaceRect(const QRect& rect);
  // Reads the widget's name, index and Tag again when the watch counted a change since.
  void Refresh();
  // While the form's Resize is dispatched, turns the widget's updates off before the first
  // thing the pass does to it.
  void QuietInPass();
  void PlaceBars(const engine::Plan& plan);
  void PlaceColumns(const engine::ColumnPlan& plan);

  QPointer<QWidget> widget_;
  // The widget's address for Prefetch alone, which never reads through it.
  const QWidget* prefetch_widget_;
  std::weak_ptr<Form> form_;
  Shape shape_;
  std::string assigned_name_;
  std::shared_ptr<GeometryBatch> batch_;
  std::optional<QRect> held_;
  // The batch's round in which the widget's updates were last turned off.
  std::uint64_t quiet_round_ = 0;
  std::shared_ptr<ControlWatch> watch_;
  std::uint64_t seen_changes_ = 0;
  std::string tag_;
  engine::RegistrySlot engine_slot_;
  QString slot_name_;
  QVariant slot_index_;
};

}  // namespace morphel::qt
