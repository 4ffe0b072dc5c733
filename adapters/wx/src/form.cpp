/*
 * Presents a top-level wx window to the engine as a form: its size, state and font, its Load and
 * Resize, and a port for each control on it. The event handlers, SetOuter and ApplyState all end
 * in RaiseResizeIfChanged, which reads the window afresh and hands the numbers to the base class.
 * ControlPorts has tree_ walk the windows through Controls, which lists children, tells which are
 * controls and finds or makes their ports; names and indexes are given after the walk. Form and
 * window do not own each other, so either may go first.
 */
#include "form.h"

#include <wx/bookctrl.h>
#include <wx/display.h>
#include <wx/frame.h>
#include <wx/mdi.h>
#include <wx/panel.h>
#include <wx/statbox.h>
#include <wx/statusbr.h>
#include <wx/toolbar.h>
#include <wx/toplevel.h>

#include <algorithm>
#include <cstdint>
#include <limits>
#include <unordered_map>

#include "control.h"
#include "morphel/engine/on_screen.h"
#include "morphel/host/font_size.h"
#include "morphel/host/names.h"
#include "morphel/host/window_states.h"

namespace morphel::wx {

namespace {

host::WindowState StateOf(const wxTopLevelWindow& window) {
  // Minimized is tested first, so a window that is both iconized and maximized reads as minimized.
  // Full screen counts as maximized.
  if (window.IsIconized()) return host::kWindowMinimized;
  if (window.IsMaximized() || window.IsFullScreen()) return host::kWindowMaximized;
  return host::kWindowNormal;
}

// Children that their parent lays out itself (a notebook's pages) or that belong to the frame
// (its bars, an MDI frame's client area) are not the form's controls; child windows are forms.
bool IsControl(const wxWindow& child, const wxWindow& parent) {
  if (child.IsTopLevel()) return false;
  if (dynamic_cast<const wxBookCtrlBase*>(&parent) != nullptr) return false;
  if (const auto* frame = dynamic_cast<const wxFrame*>(&parent)) {
    // Either bar may be null; the address of a real child never equals null, so a frame without
    // bars needs no case of its own.
    const wxWindow* bars[] = {frame->GetStatusBar(), frame->GetToolBar()};
    if (&child == bars[0] || &child == bars[1]) return false;
  }
  return dynamic_cast<const wxMDIClientWindow*>(&child) == nullptr;
}

// Containers whose children are the form's controls too; composite controls (a grid, a list)
// keep their inner windows to themselves.
bool HoldsControls(const wxWindow& window) {
  return dynamic_cast<const wxPanel*>(&window) != nullptr ||
         dynamic_cast<const wxStaticBox*>(&window) != nullptr ||
         dynamic_cast<const wxBookCtrlBase*>(&window) != nullptr;
}

bool IsOnForm(const wxWindow& window) {
  return window.GetParent() != nullptr && IsControl(window, *window.GetParent());
}

}  // namespace

FormOnWindow::FormOnWindow(wxTopLevelWindow* window) : window_(window) {
  // The window may outlive the form: its handlers then find the token gone and do nothing.
  std::weak_ptr<bool> alive = alive_;
  window->Bind(wxEVT_SHOW, [this, alive](wxShowEvent& event) {
    event.Skip();
    // The token is tested before loaded(), which reads the form through the captured pointer. Once
    // Load has been raised, hiding and showing the window again does not raise it a second time.
    if (alive.expired() || !event.IsShown() || loaded()) return;
    RaiseShown();
  });
  window->Bind(wxEVT_SIZE, [this, alive](wxSizeEvent& event) {
    event.Skip();
    if (!alive.expired()) RaiseResizeIfChanged();
  });
  window->Bind(wxEVT_ICONIZE, [this, alive](wxIconizeEvent& event) {
    event.Skip();
    if (!alive.expired()) RaiseResizeIfChanged();
  });
  window->Bind(wxEVT_MAXIMIZE, [this, alive](wxMaximizeEvent& event) {
    event.Skip();
    if (!alive.expired()) RaiseResizeIfChanged();
  });
  // A window shown before it became a form has had its Load.
  if (window->IsShown()) {
    // The present size and state go in as the starting point, since no first show will come to
    // supply them.
    const wxSize client = window->GetClientSize();
    MarkLoaded(client.x, client.y, StateOf(*window));
  }
}

FormOnWindow::~FormOnWindow() = default;

engine::WindowSize FormOnWindow::ClientSize() const {
  const wxSize client = window_.get()->GetClientSize();
  return {client.x, client.y};
}

engine::WindowFrame FormOnWindow::Frame() const {
  const wxTopLevelWindow* window = window_.get();
  if (window == nullptr) return {};
  // Outer size less client size, both edges together: 416 x 339 outside and 400 x 300 inside give
  // 16 x 39.
  const wxSize frame = window->GetSize() - window->GetClientSize();
  return {frame.x, frame.y, true};
}

bool FormOnWindow::Shown() const {
  return window_.get()->IsShown();
}

// wx stops a drag at the outer size limits, the minimum within the cap of the desktop (the rule
// Qt's windows follow).
void FormOnWindow::SetOuterLimits(engine::WindowSize minimum, engine::WindowSize maximum) {
  wxTopLevelWindow* window = window_.get();
  if (window == nullptr) return;
  const wxSize edge = window->GetSize() - window->GetClientSize();
  const engine::SizeLimits limits =
      engine::ClientLimits(minimum, maximum, {edge.x, edge.y}, LargestClientOnDisplays(),
                           std::numeric_limits<int>::max() / 2);
  // wx's hints are outer sizes: the frame goes back on a limit that is set.
  const auto outer = [](std::int32_t asked, int inner, int frame_part) {
    // The test is on the limit asked for, not the computed one: zero or less becomes
    // wxDefaultCoord, which wx reads as no limit in that direction. With a frame 16 wide, a client
    // limit of 284 reaches wx as 300.
    return asked > 0 ? inner + frame_part : wxDefaultCoord;
  };
  window->SetSizeHints(outer(minimum.width, limits.minimum.width, edge.x),
                       outer(minimum.height, limits.minimum.height, edge.y),
                       outer(maximum.width, limits.maximum.width, edge.x),
                       outer(maximum.height, limits.maximum.height, edge.y));
}

void FormOnWindow::RaiseShown() {
  // Load comes first, and the size is read only after it, so a size changed during Load is the one
  // the first Resize sees.
  RaiseLoad();
  RaiseResizeIfChanged();
}

void FormOnWindow::RaiseResizeIfChanged() {
  wxTopLevelWindow* window = window_.get();
  if (window == nullptr) return;
  const wxSize client = window->GetClientSize();
  // The qualifier is needed: this class's own function without arguments hides the base's of the
  // same name.
  WindowForm::RaiseResizeIfChanged(client.x, client.y, StateOf(*window));
}

bool FormOnWindow::IsMDI() const {
  return dynamic_cast<wxMDIParentFrame*>(window_.get()) != nullptr;
}

host::Result<std::string> FormOnWindow::Name() {
  wxTopLevelWindow* window = window_.get();
  if (window == nullptr) return host::Fail(host::kObjectNotSet);
  const wxString name = window->GetName();
  // The buffer may point into the temporary wxString, which lives to the end of this expression;
  // the copy into std::string is made before that.
  return std::string(name.empty() ? wxString("Form").utf8_str() : name.utf8_str());
}

host::Result<double> FormOnWindow::Extent(engine::FormExtent extent) {
  wxTopLevelWindow* window = window_.get();
  if (window == nullptr) return host::Fail(host::kObjectNotSet);
  switch (extent) {
    case engine::FormExtent::Width:
      return window->GetSize().x;
    case engine::FormExtent::Height:
      return window->GetSize().y;
    case engine::FormExtent::ScaleWidth:
      return window->GetClientSize().x;
    case engine::FormExtent::ScaleHeight:
      return window->GetClientSize().y;
  }
  return host::Fail(host::kNoSuchMember);
}

double FormOnWindow::WindowFontSize() const {
  return static_cast<double>(window_.get()->GetFont().GetFractionalPointSize());
}

host::Status FormOnWindow::SetWindowFontSize(double points) {
  // A size the host's fonts do not take is refused before the window is touched.
  if (!host::FontTakes(points)) return host::Fail(host::kInvalidPropertyValue);
  wxTopLevelWindow* window = window_.get();
  // The size is changed on a copy, which keeps face and weight, and takes effect only when set
  // back on the window.
  wxFont font = window->GetFont();
  font.SetFractionalPointSize(points);
  window->SetFont(font);
  return {};
}

std::vector<engine::WindowRect> FormOnWindow::Screens() const {
  std::vector<engine::WindowRect> areas;
  for (unsigned i = 0; i < wxDisplay::GetCount(); ++i) {
    const wxRect area = wxDisplay(i).GetClientArea();
    areas.push_back({area.x, area.y, area.width, area.height});
  }
  return areas;
}

bool FormOnWindow::Controls::List(Widget container, int, std::vector<Widget>& out) {
  auto* parent = static_cast<wxWindow*>(container);
  // A top-level window with one child fills its client area with it (wx's own rule): that
  // child is the form's surface, not a control; what it holds are.
  if (parent->IsTopLevel()) {
    wxWindow* only = nullptr;
    int count = 0;
    for (wxWindow* child : parent->GetChildren()) {
      // Bars are left out of the count, so a frame with a status bar and one panel still gives 1
      // and the panel's children are listed. A lone button also gives 1 but holds no controls, so
      // it is listed itself. The full qualification reaches the free functions, which the members
      // of the same name hide.
      if (::morphel::wx::IsControl(*child, *parent) && ++count == 1) only = child;
    }
    if (count == 1 && ::morphel::wx::HoldsControls(*only)) parent = only;
  }
  // Children are listed unfiltered, bars included; IsControl tells them apart.
  for (wxWindow* child : parent->GetChildren()) out.push_back(child);
  return false;
}

bool FormOnWindow::Controls::IsControl(Widget widget) {
  return IsOnForm(*static_cast<const wxWindow*>(widget));
}

bool FormOnWindow::Controls::HoldsControls(Widget widget) {
  const auto& window = *static_cast<const wxWindow*>(widget);
  // A child window is a form of its own, so what it holds is not this form's.
  return !window.IsTopLevel() && ::morphel::wx::HoldsControls(window);
}

bool FormOnWindow::Controls::StillControls(const engine::ControlTree::Ports& ports) {
  return std::all_of(ports.begin(), ports.end(), [](const auto& port) {
    // The cast holds because Meet makes every port in the tree. A destroyed window gives null
    // here, and one moved into a notebook as a page no longer passes IsOnForm.
    const wxWindow* window = static_cast<const ControlOnWindow&>(*port).window();
    return window != nullptr && IsOnForm(*window);
  });
}

engine::ControlTree::Toolkit::Met FormOnWindow::Controls::Meet(Widget control) {
  auto* child = static_cast<wxWindow*>(control);
  auto& port = form.ports_[child];
  if (!port) {
    // shared_from_this works only on a form already owned by a shared_ptr. The port keeps just a
    // weak reference to the form, so the two do not hold each other alive.
    port = std::make_shared<ControlOnWindow>(
        child, std::static_pointer_cast<engine::FormPort>(
                   std::static_pointer_cast<FormOnWindow>(form.host::Object::shared_from_this())));
    std::weak_ptr<bool> alive = form.alive_;
    child->Bind(wxEVT_DESTROY, [this, alive, child](wxWindowDestroyEvent& event) {
      event.Skip();
      // Destroy events also travel up from inner windows, such as a grid's, so the object is
      // compared. Without the erase, a new window at the same address would be given the old one's
      // port.
      if (!alive.expired() && event.GetEventObject() == child) form.ports_.erase(child);
    });
  }
  return {port, 0, ::morphel::wx::HoldsControls(*child)};
}

std::vector<std::shared_ptr<engine::ControlPort>> FormOnWindow::ControlPorts() {
  wxTopLevelWindow* window = window_.get();
  if (window == nullptr) return {};
  bool walked = false;
  const auto& ports = tree_.Of(controls_, window, 0, &walked);
  // The same windows as at the last pass keep the identities they were given then: naming them
  // again would cost the pass a text conversion and two lookups a control.
  if (!walked) return ports;
  // Windows that share a name are one control array, indexed in tree order; a name of its own
  // is a plain control.
  std::unordered_map<std::string, std::int32_t, host::NameHash, host::NameEqual> seen;
  // Whether a name is shared is known only once all are counted, hence two passes.
  std::vector<std::pair<std::string, ControlOnWindow*>> named;
  named.reserve(ports.size());
  for (const auto& port : ports) {
    auto* control = static_cast<ControlOnWindow*>(port.get());
    std::string name(control->WindowName());
    ++seen[name];
    named.emplace_back(std::move(name), control);
  }
  std::unordered_map<std::string, std::int32_t, host::NameHash, host::NameEqual> next;
  for (auto& [name, control] : named) {
    const bool array = seen[name] > 1;
    // Names cmdOK, txtLine, txtLine give cmdOK no index and the others 0 and 1. The counter must
    // be read before the name is moved away on the next line.
    const std::int32_t index = array ? next[name]++ : 0;
    control->SetIdentity(std::move(name), array ? std::optional(index) : std::nullopt);
  }
  return ports;
}

engine::WindowRect FormOnWindow::Outer() const {
  const wxRect outer = window_.get()->GetRect();
  return {outer.x, outer.y, outer.width, outer.height};
}

host::WindowState FormOnWindow::CurrentState() const {
  return StateOf(*window_.get());
}

void FormOnWindow::ApplyState(host::WindowState state) {
  wxTopLevelWindow* window = window_.get();
  if (state == host::kWindowMinimized) {
    window->Iconize(true);
  } else if (state == host::kWindowMaximized) {
    window->Maximize(true);
  } else {
    // IsMaximized is asked after the window is restored, since one minimized while maximized may
    // come back maximized.
    if (window->IsIconized()) window->Iconize(false);
    if (window->IsMaximized()) window->Maximize(false);
  }
  // Raised at once for a change wx has already made; where the window system applies it later, the
  // bound events raise it.
  RaiseResizeIfChanged();
}

host::Status FormOnWindow::SetOuter(const engine::WindowRect& asked, bool) {
  engine::WindowRect outer = asked;
  wxTopLevelWindow& window = *window_.get();
  const engine::WindowSize cap = LargestClientOnDisplays();
  const wxSize frame = window.GetSize() - window.GetClientSize();
  // The sum is taken in 64 bits because the cap is the largest int when there is no display, and
  // adding the frame to that would overflow.
  outer.width =
      static_cast<int>(std::min<std::int64_t>(outer.width, std::int64_t{cap.width} + frame.x));
  outer.height =
      static_cast<int>(std::min<std::int64_t>(outer.height, std::int64_t{cap.height} + frame.y));
  // The flag makes -1 a real coordinate, as on a display left of the main one; without it wx would
  // keep the present value.
  window.SetSize(wxRect(outer.left, outer.top, outer.width, outer.height), wxSIZE_ALLOW_MINUS_ONE);
  RaiseResizeIfChanged();
  return {};
}

engine::WindowSize LargestClientOnDisplays() {
  wxRect desktop;
  // Union gives the box around all displays: two of 1920 x 1080 side by side make 3840 x 1080.
  // Whole geometries count here, task bars included, unlike in Screens.
  for (unsigned i = 0; i < wxDisplay::GetCount(); ++i) desktop.Union(wxDisplay(i).GetGeometry());
  if (desktop.IsEmpty()) return {std::numeric_limits<int>::max(), std::numeric_limits<int>::max()};
  return engine::LargestClient({desktop.width, desktop.height});
}

std::shared_ptr<FormOnWindow> MakeForm(wxTopLevelWindow* window) {
  // The shared_ptr must exist before ControlPorts first runs, because Meet asks the form for it.
  return std::make_shared<FormOnWindow>(window);
}

}  // namespace morphel::wx
