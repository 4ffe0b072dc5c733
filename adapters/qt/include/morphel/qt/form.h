#pragma once
// A top-level Qt widget as the host's form and as the engine's form port; its widgets are the
// engine's control ports. The host's units here are the widget's pixels: the screen reports one
// twip per pixel, so every size the engine reads or writes is a Qt pixel.

#include <QSize>
#include <memory>
#include <string_view>
#include <vector>

#include "morphel/engine/ports.h"
#include "morphel/export.h"
#include "morphel/host/form.h"

class QWidget;

namespace morphel::qt {

class FormEventPump;

class MORPHEL_EXPORT Form final : public host::Form, public engine::FormPort {
 public:
  // The form for `widget`, which should be a window or an MDI sub-window (or the widget inside
  // one). Use MakeForm: controls refer back to it.
  explicit Form(QWidget* widget);
  ~Form() override;
  Form(const Form&) = delete;
  Form& operator=(const Form&) = delete;

  // By name, the members the component's handlers, SaveForm and RestoreForm use: Name, the outer
  // Left, Top, Width and Height, the inner ScaleWidth and ScaleHeight, ScaleMode, WindowState
  // and Move (438 for any other).
  host::Result<host::Variant> Get(std::string_view member, host::Args args = {}) override;
  host::Status Set(std::string_view member, const host::Variant& value,
                   host::Args args = {}) override;
  host::Result<host::Variant> Call(std::string_view member, host::Args args = {}) override;
  // MDIForm for a QMainWindow whose central widget is a QMdiArea; Form for the rest.
  host::ObjectKind Kind() const override;
  std::string_view ClassName() const override;

  // Every descendant widget that is part of the form's design, in tree order (a widget before
  // its children, siblings in the order the form first met them: raise() and lower() keep it).
  // Parts that Qt builds inside a composite widget (the viewport of a view, the tab bar of a tab
  // widget ...) and child windows are left out. By name, as engine::PortObject over their ports.
  std::vector<host::ObjectPtr> Controls() override;
  // Load is the first Show of the widget; Resize follows every change of its size, and the
  // minimizing and restoring of the window.
  host::Subscription Subscribe(host::FormEvents events) override;

  // The engine's form port: the same form read and written natively (the controls' ports are
  // their widgets', in the order of Controls()).
  host::Result<std::string> Name() override;
  bool IsMDI() const override;
  host::Result<double> Extent(engine::FormExtent extent) override;
  host::Result<std::int32_t> ScaleMode() override;
  host::Result<double> FontSize() override;
  host::Status SetFontSize(double points) override;
  std::vector<std::shared_ptr<engine::ControlPort>> ControlPorts() override;
  void PaintBackground() override;

  // The widget, or null once it has been destroyed. For a child form of an MDI area (made from
  // a QMdiSubWindow or the widget inside one) the sub-window, which frames it.
  QWidget* widget() const;
  // The widget whose children are the controls and whose size is the inner size: the widget,
  // or a sub-window's widget.
  QWidget* client() const;
  // The control object by name for one of the form's widgets (as in Controls()).
  host::ObjectPtr ControlFor(QWidget* child);

  // The frame's share of the outer size: as measured, or, while the window system has not told
  // it yet (a window system that frames a window after its show), the last one measured.
  QSize FrameSize() const;
  // Whether the window system has told the frame of the window as it is shown now.
  bool FrameKnown() const;
  // An outer geometry given while the frame is unknown is applied again once the frame is told;
  // this keeps what was given as the client geometry instead.
  void KeepClientGeometry();
  // Outer size limits (0: none) handed to Qt as the window's minimum and maximum size, the
  // frame taken off, and again whenever the frame changes.
  void SetOuterSizeLimits(QSize minimum, QSize maximum);
  // With `on`, every Move of the window lands its frame fully visible on a connected screen.
  void SetKeepOnScreen(bool on);
  // Geometry written to the controls while the form's Resize is dispatched is applied when the
  // handlers return, each widget once; this applies it at once (before the application's
  // handlers of ResizeComplete look at the widgets).
  void ApplyHeldGeometry();

 private:
  friend class FormEventPump;
  struct State;
  void NoteOuterWrite();
  bool KeepsOnScreen() const;
  std::unique_ptr<State> state_;
};

// The form for `widget`, held by the shared pointer that its controls' Parent refers to.
MORPHEL_EXPORT std::shared_ptr<Form> MakeForm(QWidget* widget);

}  // namespace morphel::qt
