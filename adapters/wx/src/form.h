#pragma once
// A top-level wx window as the host's form, and as the engine's form port. The unit is the
// window's pixel (wx's device-independent pixel on a scaled screen), as on Qt.

#include <wx/toplevel.h>
#include <wx/weakref.h>

#include <memory>
#include <unordered_map>
#include <vector>

#include "morphel/engine/control_tree.h"
#include "morphel/engine/on_screen.h"
#include "morphel/engine/window_form.h"

class wxTopLevelWindow;
class wxWindow;

namespace morphel::wx {

class ControlOnWindow;

// By name, the members of engine::WindowForm. Load is the first show; Resize follows each
// change of the client size or window state.
class FormOnWindow final : public engine::WindowForm {
 public:
  // Use MakeForm: the controls refer back to the form.
  explicit FormOnWindow(wxTopLevelWindow* window);
  ~FormOnWindow() override;
  FormOnWindow(const FormOnWindow&) = delete;
  FormOnWindow& operator=(const FormOnWindow&) = delete;

  host::Result<std::string> Name() override;
  bool IsMDI() const override;
  host::Result<double> Extent(engine::FormExtent extent) override;
  std::vector<std::shared_ptr<engine::ControlPort>> ControlPorts() override;

  engine::WindowSize ClientSize() const override;
  engine::WindowFrame Frame() const override;  // wx tells the frame at once
  bool Shown() const override;
  void SetOuterLimits(engine::WindowSize minimum, engine::WindowSize maximum) override;

  wxTopLevelWindow* window() const { return window_.get(); }

 private:
  bool Alive() const override { return window_.get() != nullptr; }
  engine::WindowRect Outer() const override;
  host::Status SetOuter(const engine::WindowRect& outer, bool move) override;
  host::WindowState CurrentState() const override;
  void ApplyState(host::WindowState state) override;
  double WindowFontSize() const override;
  host::Status SetWindowFontSize(double points) override;
  // The displays' client areas (without task bars and docks).
  std::vector<engine::WindowRect> Screens() const override;
  // What wx's windows list for the control tree: the children of the window and of the
  // containers on it, pages included.
  struct Controls final : engine::ControlTree::Toolkit {
    explicit Controls(FormOnWindow& owner) : form(owner) {}
    bool List(Widget container, int how, std::vector<Widget>& out) override;
    bool IsControl(Widget widget) override;
    Met Meet(Widget control) override;
    bool HoldsControls(Widget widget) override;
    bool StillControls(const engine::ControlTree::Ports& ports) override;
    FormOnWindow& form;
  };
  void RaiseResizeIfChanged();
  // Raises Load and the first Resize, at the first show.
  void RaiseShown();

  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
  wxWeakRef<wxTopLevelWindow> window_;
  // One port per widget, kept while the widget lives, so the engine's registry slot stays.
  std::unordered_map<const wxWindow*, std::shared_ptr<ControlOnWindow>> ports_;
  Controls controls_{*this};
  engine::ControlTree tree_;  // the controls as named at the last pass
};

std::shared_ptr<FormOnWindow> MakeForm(wxTopLevelWindow* window);

// engine::LargestClient of the desktop, all the displays together; unbounded without one.
engine::WindowSize LargestClientOnDisplays();

}  // namespace morphel::wx
