#pragma once
// A child window of a form as the engine's control port: geometry in the parent's client
// pixels (a wxStaticLine's end points), the font, wxGrid and report-mode wxListCtrl column widths.

#include <wx/weakref.h>
#include <wx/window.h>

#include <array>
#include <memory>
#include <optional>
#include <string>

#include "morphel/engine/ports.h"
#include "morphel/engine/widget_rect.h"

class wxGrid;
class wxListCtrl;

namespace morphel::wx {

class ControlOnWindow final : public engine::ControlPort {
 public:
  ControlOnWindow(wxWindow* window, std::weak_ptr<engine::FormPort> form);

  // The registry knows a control by name and index: windows sharing a name are an array.
  void SetIdentity(std::string name, std::optional<std::int32_t> index);
  std::string WindowName() const;
  wxWindow* window() const { return window_.get(); }

  host::Result<std::string> Name() override;
  host::Result<std::int32_t> Index() override;
  engine::RegistrySlot* Slot() override { return &slot_; }
  engine::ControlKind LayoutKind() const override;
  host::Result<bool> AutoSize() override;
  host::Result<std::string> Tag() override;
  host::Result<bool> Visible() override;
  host::Status SetVisible(bool visible) override;
  host::Result<double> Geometry(engine::Coordinate coordinate) override;
  std::optional<double> UnitTwips() override { return std::nullopt; }
  std::shared_ptr<engine::FormPort> ParentForm() override { return form_.lock(); }
  host::Result<double> FontSize(engine::FontSlot slot) override;
  engine::ColumnReading Columns() override;
  void Place(const engine::Plan& plan) override;

 private:
  enum class Class { Other, Label, Grid, List };
  wxGrid* Grid() const;
  wxListCtrl* ReportList() const;
  void WriteFont(wxWindow& window, engine::FontSlot slot, double points);

  wxWeakRef<wxWindow> window_;
  std::weak_ptr<engine::FormPort> form_;
  std::string name_;
  std::optional<std::int32_t> index_;
  Class class_ = Class::Other;
  std::optional<engine::LineAxis> line_;  // a wxStaticLine's direction
  engine::RegistrySlot slot_;
  std::array<std::optional<double>, engine::kFontSlots> points_;
};

}  // namespace morphel::wx
