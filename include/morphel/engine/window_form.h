#pragma once
// A toolkit's top-level window as the host's form, written once for every toolkit. By name it
// has the members the component's handlers, CenterForm, SaveForm and RestoreForm use, read and
// written through a few typed calls the toolkit gives; its controls by name are PortObjects over
// its control ports; Load and Resize are raised as the host raises them. The engine's pass goes
// through the form port, which the toolkit implements natively.

#include <cstdint>
#include <string_view>
#include <vector>

#include "morphel/engine/port_object.h"
#include "morphel/engine/ports.h"
#include "morphel/export.h"
#include "morphel/host/event_list.h"
#include "morphel/host/form.h"
#include "morphel/host/window_states.h"

namespace morphel::engine {

// A window's outer rectangle in its unit (a pixel of the toolkit's).
struct WindowRect {
  int left = 0, top = 0, width = 0, height = 0;
  bool operator==(const WindowRect&) const = default;
};

struct WindowSize {
  int width = 0, height = 0;
  bool operator==(const WindowSize&) const = default;
};

// What a window's frame adds to its client size, and whether the window system has told it.
struct WindowFrame {
  int width = 0, height = 0;
  bool known = true;
};

class MORPHEL_EXPORT WindowForm : public host::Form, public FormPort {
 public:
  // Name, the outer Left, Top, Width and Height, the inner ScaleWidth and ScaleHeight, ScaleMode
  // and WindowState; Move (Left [, Top [, Width [, Height]]]). Positions and sizes are whole
  // units (the host's rounding; 380 past 16,777,215 either way, or for a negative size); a
  // minimized or maximized window is not moved or sized (384); 438 for any other member, 91 once
  // the window is gone.
  host::Result<host::Variant> Get(std::string_view member, host::Args args = {}) final;
  host::Status Set(std::string_view member, const host::Variant& value, host::Args args = {}) final;
  host::Result<host::Variant> Call(std::string_view member, host::Args args = {}) final;
  // MDIForm for an MDI form (IsMDI()), Form for the rest.
  host::ObjectKind Kind() const final;
  std::string_view ClassName() const final;
  // The controls by name, in the order of the form port's.
  std::vector<host::ObjectPtr> Controls() final;
  host::Subscription Subscribe(host::FormEvents events) final;

  // The form port's scale is the toolkit's pixel; an MDI form has no scale, font or drawing
  // surface of its own (438; nothing painted), and a window gone fails with 91.
  host::Result<std::int32_t> ScaleMode() final;
  host::Result<double> FontSize() final;
  host::Status SetFontSize(double points) final;
  void PaintBackground() final;
  // With `on`, every Move of the window lands its frame fully visible on one of Screens().
  void SetKeepOnScreen(bool on) { keep_on_screen_ = on; }

  // For the component attached to the window: its client size and frame as far as they are known
  // now, whether it is shown (then its Load has been).
  virtual WindowSize ClientSize() const = 0;
  virtual WindowFrame Frame() const = 0;
  virtual bool Shown() const = 0;
  // Outer size limits (0: none) that the toolkit holds a drag to, the frame taken off.
  virtual void SetOuterLimits(WindowSize minimum, WindowSize maximum) = 0;
  // After a Load whose frame was not known yet: the load placement stays the client's.
  virtual void KeepClientGeometry() {}

 protected:
  // The font size of a window that is no MDI form, in points, read and written.
  virtual double WindowFontSize() const = 0;
  virtual host::Status SetWindowFontSize(double points) = 0;
  // Stretches the background picture of a window that is no MDI form, if it has one.
  virtual void PaintWindowBackground() {}
  // The available areas of the connected screens, in the window's unit.
  virtual std::vector<WindowRect> Screens() const { return {}; }
  // Whether the window is still there.
  virtual bool Alive() const = 0;
  virtual WindowRect Outer() const = 0;
  // Gives the window the outer rectangle `outer` (checked: the window is normal, no size is
  // negative); `move` for a Move, else a write of one of the four. A failure is the member's.
  virtual host::Status SetOuter(const WindowRect& outer, bool move) = 0;
  virtual host::WindowState CurrentState() const = 0;
  virtual void ApplyState(host::WindowState state) = 0;
  // A handler's failure, which goes no further than this.
  virtual void HandlerFailed(std::string_view what);

  // Raises Load, then lets the next RaiseResizeIfChanged raise Resize whatever the size.
  void RaiseLoad();
  // Raises Resize after Load when `width`, `height` or `state` differ from what the last one
  // told: the host raises it only for a change.
  void RaiseResizeIfChanged(int width, int height, int state);
  // A window shown before it became a form has had its Load, at this size and state.
  void MarkLoaded(int width, int height, int state);
  bool loaded() const { return loaded_; }

 private:
  template <class Pick>
  void Raise(Pick pick);

  host::EventList<host::FormEvents> listeners_;
  PortObjects objects_;
  bool loaded_ = false;
  bool keep_on_screen_ = false;
  int reported_width_ = -1, reported_height_ = -1, reported_state_ = -1;
};

}  // namespace morphel::engine
