#pragma once
// A top-level Qt widget as the host's form and the engine's form port; its widgets are the
// engine's control ports. The unit is the widget's pixel: the screen reports one twip per pixel.

#include <memory>
#include <vector>

#include "morphel/engine/window_form.h"
#include "morphel/export.h"

class QWidget;

namespace morphel::qt {

class FormEventPump;

// By name, the members of engine::WindowForm; an MDI form is a QMainWindow whose central widget
// is a QMdiArea. Load is the first show of the widget; Resize follows every change of its size,
// and the minimizing and restoring of the window.
class MORPHEL_EXPORT Form final : public engine::WindowForm {
 public:
  // The form for `widget`, a window or an MDI sub-window (or the widget inside one). Use
  // MakeForm: controls refer back to it.
  explicit Form(QWidget* widget);
  ~Form() override;
  Form(const Form&) = delete;
  Form& operator=(const Form&) = delete;

  // The engine's form port. Its controls are every descendant widget that is part of the design,
  // a widget before its children, siblings in the order the form first met them (raise() and
  // lower() keep it); parts Qt builds inside a composite widget and child windows are left out.
  host::Result<std::string> Name() override;
  bool IsMDI() const override;
  host::Result<double> Extent(engine::FormExtent extent) override;
  std::vector<std::shared_ptr<engine::ControlPort>> ControlPorts() override;

  // The widget, or null once destroyed; a child form's is its QMdiSubWindow, which frames it.
  QWidget* widget() const;
  // The widget whose children are the controls and whose size is the inner size.
  QWidget* client() const;
  // The control by name for one of the form's widgets (as in Controls()).
  host::ObjectPtr ControlFor(QWidget* child);

  // The client's size; the frame's share of the outer size as measured, or, while the window
  // system has not told it yet, the last one measured; whether the widget is shown.
  engine::WindowSize ClientSize() const override;
  engine::WindowFrame Frame() const override;
  bool Shown() const override;
  // Outer size limits (0: none) handed to Qt as the window's minimum and maximum size, the
  // frame taken off, and again whenever the frame changes.
  void SetOuterLimits(engine::WindowSize minimum, engine::WindowSize maximum) override;
  // An outer geometry given while the frame is unknown is applied again once the frame is told;
  // this keeps what was given as the client geometry instead.
  void KeepClientGeometry() override;
  // Geometry written to the controls while the form's Resize is dispatched is applied when the
  // handlers return, each widget once; this applies it at once.
  void ApplyHeldGeometry();

 private:
  friend class FormEventPump;
  struct State;
  bool Alive() const override;
  engine::WindowRect Outer() const override;
  host::Status SetOuter(const engine::WindowRect& outer, bool move) override;
  host::WindowState CurrentState() const override;
  void ApplyState(host::WindowState state) override;
  void HandlerFailed(std::string_view what) override;
  double WindowFontSize() const override;
  host::Status SetWindowFontSize(double points) override;
  void PaintWindowBackground() override;
  std::vector<engine::WindowRect> Screens() const override;
  std::unique_ptr<State> state_;
};

// The form for `widget`, held by the shared pointer that its controls' Parent refers to.
MORPHEL_EXPORT std::shared_ptr<Form> MakeForm(QWidget* widget);

}  // namespace morphel::qt
