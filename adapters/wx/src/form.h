#pragma once
// A top-level wx window as the host's form, and as the engine's form port. The unit is the
// window's pixel (wx's device-independent pixel on a scaled screen), as on Qt.

#include <wx/toplevel.h>
#include <wx/weakref.h>

#include <memory>
#include <unordered_map>
#include <vector>

#include "morphel/engine/port_object.h"
#include "morphel/engine/ports.h"
#include "morphel/host/event_list.h"
#include "morphel/host/form.h"

class wxTopLevelWindow;
class wxWindow;

namespace morphel::wx {

class ControlOnWindow;

class FormOnWindow final : public host::Form, public engine::FormPort {
 public:
  // Use MakeForm: the controls refer back to the form.
  explicit FormOnWindow(wxTopLevelWindow* window);
  ~FormOnWindow() override;
  FormOnWindow(const FormOnWindow&) = delete;
  FormOnWindow& operator=(const FormOnWindow&) = delete;

  // The host's members by name: the event handlers and the save/restore code speak to the form
  // by name; the engine's pass goes through the port below.
  host::Result<host::Variant> Get(std::string_view member, host::Args args = {}) override;
  host::Status Set(std::string_view member, const host::Variant& value,
                   host::Args args = {}) override;
  host::Result<host::Variant> Call(std::string_view member, host::Args args = {}) override;
  host::ObjectKind Kind() const override;
  std::string_view ClassName() const override { return "Form"; }
  // The controls by name, as engine::PortObject over their ports.
  std::vector<host::ObjectPtr> Controls() override { return objects_.Of(ControlPorts()); }
  // Load is the first show; Resize follows each change of the client size or window state.
  host::Subscription Subscribe(host::FormEvents events) override;

  host::Result<std::string> Name() override;
  bool IsMDI() const override;
  host::Result<double> Extent(engine::FormExtent extent) override;
  host::Result<std::int32_t> ScaleMode() override;
  host::Result<double> FontSize() override;
  host::Status SetFontSize(double points) override;
  std::vector<std::shared_ptr<engine::ControlPort>> ControlPorts() override;

  wxTopLevelWindow* window() const { return window_.get(); }
  // Raises Load and the first Resize now, for a window that was shown before it was attached.
  void RaiseShown();

 private:
  void Collect(wxWindow* parent, std::vector<std::shared_ptr<engine::ControlPort>>& out);
  void RaiseResizeIfChanged();

  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
  wxWeakRef<wxTopLevelWindow> window_;
  host::EventList<host::FormEvents> handlers_;
  bool loaded_ = false;
  int last_width_ = -1, last_height_ = -1, last_state_ = -1;
  // One port per widget, kept while the widget lives, so the engine's registry slot stays.
  std::unordered_map<const wxWindow*, std::shared_ptr<ControlOnWindow>> ports_;
  std::vector<std::shared_ptr<engine::ControlPort>> last_ports_;  // as named at the last pass
  engine::PortObjects objects_;
};

std::shared_ptr<FormOnWindow> MakeForm(wxTopLevelWindow* window);

}  // namespace morphel::wx
