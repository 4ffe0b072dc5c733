#pragma once
// A simulated form or MDI form: outer and inner size, window state, its controls and events.
// Aligned controls (Align) are kept at the edges of the inner area, in enumeration order; an MDI
// form's ScaleWidth and ScaleHeight are the client area inside them.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "morphel/export.h"
#include "morphel/frm/layout_rules.h"
#include "morphel/host/form.h"
#include "morphel/host/window_states.h"
#include "morphel/sim/control.h"
#include "morphel/sim/font.h"

namespace morphel::sim {

struct FormSpec {
  std::string name = "Form1";
  bool mdi = false;
  int border_style = 2;  // 0 none, 1 fixed single, 2 sizable, 3 fixed dialog, 4/5 tool windows
  float left = 0;        // twips
  float top = 0;
  float client_width = 4680;  // inner size, twips
  float client_height = 3195;
  std::optional<std::string> caption = {};  // unset: the name
  // The frame insets as a form file gives them (ClientLeft, ClientTop); unset: from the border
  // style and the screen's pixel size.
  std::optional<float> client_left = {};
  std::optional<float> client_top = {};
  int scale_mode = 1;      // 0 user, 1 twips, 2 points, 3 pixels ...
  float scale_width = 0;   // user scale: the inner size in user units, negative for an axis
  float scale_height = 0;  // that runs the other way (0: twips)
  float scale_left = 0;    // user scale: the coordinates of the inner top-left corner
  float scale_top = 0;
  int window_state = host::kWindowNormal;  // a host::WindowState value
  bool control_box = true;  // with an empty caption and no control box there is no title bar
  bool visible = true;
  std::string tag = {};
  bool auto_redraw = false;
  FontSpec font = {};
};

// Frame insets: the outer size minus these is the inner size.
using FrameInsets = frm::FrameInsets;

class MORPHEL_EXPORT Form final : public host::Form {
 public:
  struct Impl;
  explicit Form(std::unique_ptr<Impl> impl);
  ~Form() override;

  host::Result<host::Variant> Get(std::string_view member, host::Args args = {}) override;
  host::Status Set(std::string_view member, const host::Variant& value,
                   host::Args args = {}) override;
  host::Result<host::Variant> Call(std::string_view member, host::Args args = {}) override;
  host::ObjectKind Kind() const override;
  std::string_view ClassName() const override;
  std::vector<host::ObjectPtr> Controls() override;
  std::shared_ptr<const std::vector<host::ObjectPtr>> SharedControls() override;
  host::Subscription Subscribe(host::FormEvents events) override;

  const std::string& name() const;
  bool mdi() const;

  // Adds a control of `class_name` (an unknown class gets the generic kind). Throws HostError:
  // 360 when the name or the array element is taken; 5 for an empty name, or a container that is
  // not one or is on another form; 380 for an index outside 0..32767 or a tab the container
  // lacks.
  ControlPtr AddControl(std::string_view class_name, std::string_view name,
                        ControlOptions options = {});
  // Unloads a control (and what sits in it); false when it is not on this form.
  bool RemoveControl(const ControlPtr& control);
  // The control `name` (the element `index` of an array); null when there is none.
  ControlPtr FindControl(std::string_view name, std::optional<int> index = std::nullopt) const;
  // Every control in creation order, as the concrete type.
  std::vector<ControlPtr> SimControls() const;

  // Raises Load to the subscribers.
  void Load();
  // Shows the form as the host does: Load first when it has not been loaded, then Resize.
  void Show();
  // Unloads the form as the host does: its controls are released, the component's object behind
  // its extender with them, and subscribers get no more events. The Runtime unloads its forms
  // when it ends, which also breaks the circle of a component holding its own form.
  void Unload();
  // The user drags a border: the outer size changes and Resize is raised; 384 when the form is
  // minimized or maximized.
  host::Status UserResize(float outer_width, float outer_height);
  // The user drags the caption: no Resize; 384 when minimized or maximized.
  host::Status UserMove(float left, float top);

  // Reads a member as Get does; nullopt when the form lacks it or the read fails.
  std::optional<host::Variant> Peek(std::string_view member, host::Args args = {});
  std::shared_ptr<Font> font() const;  // null for an MDI form
  FrameInsets frame() const;
  std::size_t subscriber_count() const;

  // Twips to the form's scale units and back (for controls sitting directly on it).
  float ToScaleX(float twips) const;
  float ToScaleY(float twips) const;
  float FromScaleX(float units) const;
  float FromScaleY(float units) const;

 private:
  // A control whose Align or geometry changed has the form lay out its aligned controls again.
  friend struct Control::Impl;
  Impl& impl() { return *impl_; }

  std::unique_ptr<Impl> impl_;
};

using FormPtr = std::shared_ptr<Form>;

}  // namespace morphel::sim
