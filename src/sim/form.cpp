/*
 * Keeps a form's rectangle, window state, scale and controls in step and tells subscribers of Load
 * and Resize. A later change of size or state stores the rectangle, docks the aligned controls and
 * then raises Resize, so that handlers see the finished layout. Controls stand in several lists
 * that must agree: the one in creation order, the table by name, the raw pointers to dockable
 * controls and a cached object list, dropped whenever a control comes or goes.
 */
#include "morphel/sim/form.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "control_impl.h"
#include "form_impl.h"
#include "morphel/host/errors.h"
#include "morphel/host/names.h"
#include "morphel/sim/units.h"
#include "values.h"

namespace morphel::sim {

namespace {

using host::Fail;
using host::Variant;

constexpr float kMinimizedWidthPx = 160;
constexpr float kMinimizedHeightPx = 28;

}  // namespace

// ---- Impl ------------------------------------------------------------------------------------

FormPtr Form::Impl::Create(std::shared_ptr<RuntimeCore> core, FormSpec desc) {
  auto impl = std::make_unique<Impl>();
  Impl& s = *impl;
  s.core = std::move(core);
  s.name = desc.name;
  s.caption = desc.caption.value_or(desc.name);
  s.tag = desc.tag;
  s.mdi = desc.mdi;
  s.border_style = desc.mdi ? 2 : std::clamp(desc.border_style, 0, 5);
  s.control_box = desc.control_box;
  s.client_left = desc.client_left;
  s.client_top = desc.client_top;
  s.visible = desc.visible;
  s.auto_redraw = desc.auto_redraw;
  if (!desc.mdi) s.font = std::make_shared<Font>(desc.font);
  s.picture = std::make_shared<Picture>(0, 0.0f, 0.0f);
  // Frame reads the border style, caption, control box and client offsets, so these must be set by
  // now.
  const FrameInsets f = s.Frame();
  // The spec gives the inner size while rect is the outer one: 4800 wide with 60 of frame on each
  // side makes 4920.
  s.rect = {desc.left, desc.top, std::max(desc.client_width, 0.0f) + f.left + f.right,
            std::max(desc.client_height, 0.0f) + f.top + f.bottom};
  s.normal = s.rect;
  if (!desc.mdi) {
    s.scale.mode = std::clamp(desc.scale_mode, 0, 7);
    // A user scale's units come from the inner size, so they are worked out before the spec's
    // window state is applied: a minimized form has an inner size of 0.
    if (s.scale.mode == kScaleUser) {
      s.scale.unit_x = frm::UserUnitTwips(s.InnerWidth(), desc.scale_width);
      s.scale.unit_y = frm::UserUnitTwips(s.InnerHeight(), desc.scale_height);
      s.scale.left = std::isfinite(desc.scale_left) ? desc.scale_left : 0.0;
      s.scale.top = std::isfinite(desc.scale_top) ? desc.scale_top : 0.0;
    }
  }
  auto form = std::make_shared<Form>(std::move(impl));
  Impl& c = form->impl();
  c.self = form;
  // The form owns the collection, so a strong pointer in its callback would be a cycle that keeps
  // the form alive for good.
  std::weak_ptr<Form> weak = form;
  c.controls_collection = std::make_shared<Collection>("Controls", Collection::Factory{}, [weak]() {
    auto me = weak.lock();
    return me ? me->Controls() : std::vector<host::ObjectPtr>{};
  });
  // Written straight to the fields, so nothing is docked or raised during creation. The normal
  // rectangle keeps the described size for a later restore, and a state that is not known is
  // ignored.
  if (const auto state = host::WindowStateFrom(desc.window_state);
      state && *state != host::kWindowNormal) {
    c.window_state = *state;
    if (c.window_state == host::kWindowMaximized) {
      c.rect = {0, 0, c.core->screen.width_twips(), c.core->screen.height_twips()};
    } else {
      c.rect.width = kMinimizedWidthPx * c.core->screen.twips_per_pixel_x();
      c.rect.height = kMinimizedHeightPx * c.core->screen.twips_per_pixel_y();
    }
  }
  return form;
}

FrameInsets Form::Impl::Frame() const {
  return frm::FrameOf(border_style, frm::HasTitleBar(border_style, caption, control_box),
                      core->screen.twips_per_pixel_x(), core->screen.twips_per_pixel_y(),
                      client_left, client_top);
}

float Form::Impl::InnerWidth() const {
  if (window_state == host::kWindowMinimized) return 0;
  return frm::InnerOf(Frame(), rect.width, rect.height).width;
}

float Form::Impl::InnerHeight() const {
  if (window_state == host::kWindowMinimized) return 0;
  return frm::InnerOf(Frame(), rect.width, rect.height).height;
}

// An MDI form has no scale of its own: its unit is one twip.
double Form::Impl::UnitX() const {
  return mdi ? 1.0 : scale.Twips(Axis::X, core->screen);
}

double Form::Impl::UnitY() const {
  return mdi ? 1.0 : scale.Twips(Axis::Y, core->screen);
}

void Form::Impl::Raise(JournalKind kind) {
  core->journal.Record({.kind = kind, .object = name, .text = {}, .title = {}, .args = {}});
  // The form is kept alive until delivery ends, whatever a handler releases.
  auto keep = self.lock();
  // Counted also when a handler throws.
  struct Depth {
    int& depth;
    int step;
    ~Depth() { depth -= step; }
  } depth{resize_depth, kind == JournalKind::Resize ? 1 : 0};
  // A Resize handler may resize the form and come back here one level deeper; Load adds a step of
  // 0.
  resize_depth += depth.step;
  subscribers.Raise([kind](const host::FormEvents& events) {
    const auto& handler = kind == JournalKind::Load ? events.load : events.resize;
    if (handler) handler();
  });
}

host::Status Form::Impl::Place(Rect r) {
  const bool resized = r.width != rect.width || r.height != rect.height;
  // Refused before anything is stored, so the form keeps its old rectangle. A plain move raises no
  // event and skips the test.
  if (resized && TooDeep()) return Fail(kOutOfStackSpace);
  rect = r;
  // The rectangle of a maximized or minimized window must not replace the one a restore returns
  // to.
  if (window_state == host::kWindowNormal) normal = rect;
  if (resized) {
    Dock();
    Raise(JournalKind::Resize);
  }
  return {};
}

host::Status Form::Impl::SetWindowState(std::int64_t value) {
  const auto state = host::WindowStateFrom(value);
  if (!state) return Fail(host::kInvalidPropertyValue);
  if (*state == window_state) return {};
  if (TooDeep()) return Fail(kOutOfStackSpace);
  if (window_state == host::kWindowNormal) normal = rect;
  // Set before Dock runs below, since the inner size and Dock itself both depend on the state.
  window_state = *state;
  switch (*state) {
    case host::kWindowNormal:
      rect = normal;
      break;
    case host::kWindowMinimized:
      // Only the size changes; left and top stay where they were.
      rect.width = kMinimizedWidthPx * core->screen.twips_per_pixel_x();
      rect.height = kMinimizedHeightPx * core->screen.twips_per_pixel_y();
      break;
    case host::kWindowMaximized:
      rect = {0, 0, core->screen.width_twips(), core->screen.height_twips()};
      break;
  }
  Dock();
  // Every change of window state is a Resize to the form, even one that keeps the outer size.
  Raise(JournalKind::Resize);
  return {};
}

// Takes the old twips per unit once the new scale is in force. Going from 1 to 15 twips per unit
// gives a factor of 1/15, by which a left of 1500 becomes 100. Only controls directly on the form
// are handed the factors.
void Form::Impl::RescaleChildren(double old_x, double old_y) {
  const double fx = old_x / UnitX();
  const double fy = old_y / UnitY();
  for (auto& c : controls) {
    if (!c->container()) c->impl().Rescale(fx, fy);
  }
  Dock();
}

// ---- Form -----------------------------------------------------------------------------------

Form::Form(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}
Form::~Form() = default;

host::ObjectKind Form::Kind() const {
  return impl_->mdi ? host::ObjectKind::MDIForm : host::ObjectKind::Form;
}
std::string_view Form::ClassName() const {
  // Both arms as views: a std::string arm would make the result a temporary copy.
  return impl_->mdi ? std::string_view("MDIForm") : std::string_view(impl_->name);
}
const std::string& Form::name() const {
  return impl_->name;
}
bool Form::mdi() const {
  return impl_->mdi;
}
// Null for an MDI form, which is created without a font.
std::shared_ptr<Font> Form::font() const {
  return impl_->font;
}
FrameInsets Form::frame() const {
  return impl_->Frame();
}
std::size_t Form::subscriber_count() const {
  return impl_->subscribers.Size();
}

// Converts a length, not a position: the scale's origin is not added. At 15 twips per unit, 1500
// twips give 100.
float Form::ToScaleX(float twips) const {
  return static_cast<float>(static_cast<double>(twips) / impl_->UnitX());
}
float Form::ToScaleY(float twips) const {
  return static_cast<float>(static_cast<double>(twips) / impl_->UnitY());
}
float Form::FromScaleX(float units) const {
  return static_cast<float>(static_cast<double>(units) * impl_->UnitX());
}
float Form::FromScaleY(float units) const {
  return static_cast<float>(static_cast<double>(units) * impl_->UnitY());
}

std::vector<host::ObjectPtr> Form::Controls() {
  return {impl_->controls.begin(), impl_->controls.end()};
}
// The list handed out is never altered. Adding or removing a control drops the form's pointer to
// it, so a caller still walking the old list is undisturbed and the next call builds a new one.
std::shared_ptr<const std::vector<host::ObjectPtr>> Form::SharedControls() {
  if (!impl_->shared_controls)
    impl_->shared_controls = std::make_shared<const std::vector<host::ObjectPtr>>(Controls());
  return impl_->shared_controls;
}
std::vector<ControlPtr> Form::SimControls() const {
  return impl_->controls;
}

host::Subscription Form::Subscribe(host::FormEvents events) {
  return impl_->subscribers.Add(std::move(events));
}

// The checks and the creation of the control come before the first list is touched, so a throw
// from either leaves the form as it was.
ControlPtr Form::AddControl(std::string_view class_name, std::string_view name,
                            ControlOptions options) {
  static constexpr std::string_view kSource = "Form::AddControl";
  Impl& s = *impl_;
  if (name.empty()) throw host::HostError(host::kInvalidCall, kSource);
  if (options.index && (*options.index < 0 || *options.index > 32767)) {
    throw host::HostError(host::kInvalidPropertyValue, kSource);
  }
  // One name is either one control or one array; an array element is there once.
  if (const auto it = s.by_name.find(name); it != s.by_name.end()) {
    const auto& slot = it->second;
    // With element 0 of an array present, the same name without an index and a second element 0
    // are refused, while element 1 passes.
    if (slot.single || !options.index || slot.HasElement(*options.index)) {
      throw host::HostError(kAlreadyLoaded, kSource);
    }
  }
  int tab = -1;
  if (options.container) {
    auto& ci = options.container->impl();
    // A container must sit on this same form and hold controls either by its kind or by the flag
    // it was added with.
    if (options.container->form().get() != this || !(ci.kind->is_container || ci.holds_controls)) {
      throw host::HostError(host::kInvalidCall, kSource);
    }
    if (ci.kind->special == Special::TabbedBox) {
      // A negative tab means the one now in front; outside a tabbed box the tab stays -1.
      tab = options.tab < 0 ? ci.current_tab : options.tab;
      if (tab >= ci.tab_count) throw host::HostError(host::kInvalidPropertyValue, kSource);
    }
  }
  auto self = s.self.lock();
  auto control = Control::Impl::Create(s.core, s.core->KindFor(class_name), self, std::string(name),
                                       options.index, options.container, tab);
  s.controls.push_back(control);
  s.shared_controls.reset();
  auto& slot = s.by_name[std::string(name)];
  if (options.index) {
    slot.AddElement(*options.index, control);
  } else {
    slot.single = control;
  }
  // An MDI form holds only aligned controls: one that can align and comes unaligned goes to the
  // top, as the host puts a picture box there.
  auto& ci = control->impl();
  ci.holds_controls = options.holds_controls;
  if (ci.kind->dockable && !options.container) {
    ci.align = static_cast<int>(frm::AlignOnForm(static_cast<frm::Align>(ci.align), s.mdi));
  }
  // These are raw pointers, so whatever takes a control off the form must take it out of here too.
  if (ci.kind->dockable) s.dockable.push_back(control.get());
  // Comes after the control has joined the dockable list, which is what Dock walks.
  ci.Redock();
  return control;
}

bool Form::RemoveControl(const ControlPtr& control) {
  auto& list = impl_->controls;
  if (std::find(list.begin(), list.end(), control) == list.end()) return false;
  // What sits in it goes with it. The removed are released only once the form's lists hold
  // none of them: releasing one may call back into the form.
  std::vector<ControlPtr> removed;
  // The cached list holds references as well, so it is kept until the method returns.
  const auto shared = std::exchange(impl_->shared_controls, nullptr);
  std::erase_if(list, [&](const ControlPtr& c) {
    // Climbs from each control through its containers, so removing a frame also takes a box inside
    // it and the button in that box. A container taken earlier in the pass stays alive in the
    // removed list, which keeps the chain above its children whole.
    for (auto p = c; p; p = p->container()) {
      if (p != control) continue;
      const auto slot = impl_->by_name.find(c->name());
      if (slot != impl_->by_name.end()) {
        if (c->index()) {
          slot->second.RemoveElement(*c->index());
        } else {
          slot->second.single.reset();
        }
        // An emptied slot is dropped, which frees the name for either a single control or an
        // array.
        if (slot->second.Empty()) impl_->by_name.erase(slot);
      }
      removed.push_back(c);
      return true;
    }
    return false;
  });
  auto& dockable = impl_->dockable;
  // Rebuilt from what is left, before Dock reads it, so that no pointer to a removed control
  // remains.
  dockable.clear();
  for (const auto& c : list) {
    if (c->impl().kind->dockable) dockable.push_back(c.get());
  }
  impl_->Dock();
  return true;
}

ControlPtr Form::FindControl(std::string_view name, std::optional<int> index) const {
  const auto it = impl_->by_name.find(name);
  if (it == impl_->by_name.end()) return nullptr;
  // An array asked for without an index gives null, as its slot has no single control.
  if (!index) return it->second.single;
  return it->second.Element(*index);
}

void Form::Load() {
  // Set before the event, so a handler that calls Show does not load the form a second time.
  impl_->loaded = true;
  impl_->Raise(JournalKind::Load);
}

void Form::Unload() {
  Impl& s = *impl_;
  // Subscribers go first, so nothing that happens during the teardown reaches them.
  s.subscribers.Clear();
  // Taken out first: releasing a component may call back into the form.
  auto controls = std::exchange(s.controls, {});
  auto shared = std::exchange(s.shared_controls, nullptr);
  s.dockable.clear();
  s.docked = {};
  s.by_name.clear();
  // Each control loses its inner object and resize hook while all of them are still alive.
  for (auto& c : controls) {
    c->SetInner(nullptr);
    c->SetResizeHook({});
  }
  shared.reset();
  controls.clear();
  s.loaded = false;
  s.shown = false;
}

// The first showing raises Resize once, after Load. The shown flag is set before the event, so a
// handler that calls Show again raises no second one; Unload clears both flags and the sequence
// can run anew.
void Form::Show() {
  if (!impl_->loaded) Load();
  impl_->visible = true;
  if (!impl_->shown) {
    impl_->shown = true;
    impl_->Raise(JournalKind::Resize);
  }
}

host::Status Form::UserResize(float outer_width, float outer_height) {
  Impl& s = *impl_;
  if (s.window_state != host::kWindowNormal) return Fail(host::kMinimizedOrMaximized);
  // Extent serves only as a check here: the sizes passed on are the arguments themselves.
  const auto w = Extent(Variant(outer_width));
  const auto h = Extent(Variant(outer_height));
  if (!w) return host::FailureOf(w);
  if (!h) return host::FailureOf(h);
  return s.Place({s.rect.left, s.rect.top, outer_width, outer_height});
}

host::Status Form::UserMove(float left, float top) {
  Impl& s = *impl_;
  if (s.window_state != host::kWindowNormal) return Fail(host::kMinimizedOrMaximized);
  if (!std::isfinite(left) || !std::isfinite(top)) return Fail(host::kOverflow);
  // The size is passed unchanged, so Place neither docks nor raises Resize.
  return s.Place({left, top, s.rect.width, s.rect.height});
}

// Turns a failed read into an empty result, for callers that need no error number.
std::optional<Variant> Form::Peek(std::string_view member, host::Args args) {
  auto v = Get(member, args);
  if (!v) return std::nullopt;
  return std::move(*v);
}

}  // namespace morphel::sim
