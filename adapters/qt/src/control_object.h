#pragma once
// A widget on a form as the host's control: geometry, visibility, Tag, Name, Index, Parent and
// Font for every widget; end points for a frame line; column widths for table and tree views;
// TabHeight for a tab widget; button sizes for a tool bar; any other Qt property by its name.
// The engine reaches the same widget natively, through its control port (control_port.cpp).

#include <QPointer>
#include <QRect>
#include <QString>
#include <QVariant>
#include <QWidget>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>

#include "morphel/engine/ports.h"
#include "morphel/host/member_table.h"
#include "morphel/host/object.h"

namespace morphel::qt {

class Form;
class GeometryBatch;
class ControlWatch;
struct ResolvedMember;

class ControlObject final : public host::Object, public engine::ControlPort {
 public:
  // `batch`: the form's, which holds geometry written during the form's Resize; `watch`: the
  // form's, which tells when what the object keeps of its widget is out of date. Null: none
  // (every read goes to the widget).
  ControlObject(QWidget* widget, std::weak_ptr<Form> form,
                std::shared_ptr<GeometryBatch> batch = nullptr,
                std::shared_ptr<ControlWatch> watch = nullptr);
  ~ControlObject() override;
  ControlObject(const ControlObject&) = delete;
  ControlObject& operator=(const ControlObject&) = delete;

  host::Result<host::Variant> Get(std::string_view member, host::Args args = {}) override;
  host::Status Set(std::string_view member, const host::Variant& value,
                   host::Args args = {}) override;
  host::Result<host::Variant> Call(std::string_view member, host::Args args = {}) override;
  // A horizontal or vertical QFrame line is a Line, a QLabel a Label.
  host::ObjectKind Kind() const override;
  std::string_view ClassName() const override;

  // The control port: the widget's geometry, fonts, bars and columns, without member names.
  host::Result<std::string> Name() override;
  host::Result<std::int32_t> Index() override;
  // The engine's place for the widget, forgotten when the widget's objectName or index changes
  // (a Qt widget may be renamed at run time).
  engine::RegistrySlot* Slot() override;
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
  // Gives the widget `rect`, at once or, while the form's batch holds writes, when it applies.
  void PlaceRect(const QRect& rect);
  // Gives the widget the rectangle held for it, if any.
  void ApplyHeldRect();

  // The Name of a widget without an objectName, given by its form: the engine tells controls
  // apart by Name (and Index), so unnamed widgets must not all be "".
  const std::string& assigned_name() const { return assigned_name_; }
  // Neither an objectName nor a name from the form.
  bool Unnamed();
  void AssignName(std::string name) { assigned_name_ = std::move(name); }

  // Whether the form looks for controls inside this widget; fixed with its class.
  bool container() const { return container_; }
  void set_container(bool container) { container_ = container; }

  // Where the form first met the widget among its siblings; fixed.
  std::uint64_t sequence() const { return sequence_; }
  void set_sequence(std::uint64_t sequence) { sequence_ = sequence; }

  // What the widget is, fixed when the object is made (a widget does not change its class).
  enum class Shape { Plain, Label, Frame, Table, Tree, Tabs, ToolBar };

 private:
  QPointer<QWidget> widget_;
  std::weak_ptr<Form> form_;
  Shape shape_;
  // The members of the widget's class, resolved once per class.
  const host::MemberTable<ResolvedMember>* members_;
  std::string assigned_name_;
  std::shared_ptr<GeometryBatch> batch_;
  host::ObjectPtr font_, head_font_;
  const QWidget* head_font_header_ = nullptr;
  std::optional<QRect> held_;
  // The batch's round in which the widget's updates were last turned off.
  std::uint64_t quiet_round_ = 0;
  // Reads the widget's name, index and Tag again when the watch counted a change since.
  void Refresh();
  // While the form's Resize is dispatched, turns the widget's updates off before the first
  // thing the pass does to it.
  void QuietInPass();
  // The rectangle of a Move to `values` (left, top, width, height: as many as given); nothing
  // when the widget refuses it.
  std::optional<QRect> Moved(std::initializer_list<double> values) const;
  void PlaceBars(const engine::Plan& plan);
  void PlaceColumns(const engine::ColumnPlan& plan);

  std::shared_ptr<ControlWatch> watch_;
  std::uint64_t seen_changes_ = 0;
  std::string tag_;
  engine::RegistrySlot engine_slot_;
  QString slot_name_;
  QVariant slot_index_;
  bool container_ = false;
  std::uint64_t sequence_ = 0;
};

}  // namespace morphel::qt
