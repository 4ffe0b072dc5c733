#include "morphel/sim/form.h"

#include <algorithm>
#include <cmath>
#include <unordered_map>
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

enum class FormMember : std::uint8_t {
  Name,
  Caption,
  Tag,
  Left,
  Top,
  Width,
  Height,
  ScaleWidth,
  ScaleHeight,
  ScaleMode,
  WindowState,
  BorderStyle,
  ControlBox,
  Font,
  FontName,
  FontSize,
  FontBold,
  FontItalic,
  FontUnderline,
  FontStrikethru,
  Picture,
  AutoRedraw,
  PaintPicture,
  Move,
  Visible,
  Enabled,
  Controls,
  Count,
  Show,
  Hide,
  Refresh,
  Cls,
};

using FormTable = std::unordered_map<std::string, FormMember, host::NameHash, host::NameEqual>;

const FormTable& MembersOf(bool mdi) {
  static const FormTable common = [] {
    return FormTable{{"Name", FormMember::Name},
                     {"Caption", FormMember::Caption},
                     {"Tag", FormMember::Tag},
                     {"Left", FormMember::Left},
                     {"Top", FormMember::Top},
                     {"Width", FormMember::Width},
                     {"Height", FormMember::Height},
                     {"ScaleWidth", FormMember::ScaleWidth},
                     {"ScaleHeight", FormMember::ScaleHeight},
                     {"WindowState", FormMember::WindowState},
                     {"Picture", FormMember::Picture},
                     {"Move", FormMember::Move},
                     {"Visible", FormMember::Visible},
                     {"Enabled", FormMember::Enabled},
                     {"Controls", FormMember::Controls},
                     {"Count", FormMember::Count},
                     {"Show", FormMember::Show},
                     {"Hide", FormMember::Hide},
                     {"Refresh", FormMember::Refresh}};
  }();
  static const FormTable mdi_table = common;
  static const FormTable form_table = [] {
    FormTable t = common;
    t.insert({{"ScaleMode", FormMember::ScaleMode},
              {"BorderStyle", FormMember::BorderStyle},
              {"ControlBox", FormMember::ControlBox},
              {"Font", FormMember::Font},
              {"FontName", FormMember::FontName},
              {"FontSize", FormMember::FontSize},
              {"FontBold", FormMember::FontBold},
              {"FontItalic", FormMember::FontItalic},
              {"FontUnderline", FormMember::FontUnderline},
              {"FontStrikethru", FormMember::FontStrikethru},
              {"AutoRedraw", FormMember::AutoRedraw},
              {"PaintPicture", FormMember::PaintPicture},
              {"Cls", FormMember::Cls}});
    return t;
  }();
  return mdi ? mdi_table : form_table;
}

// Frame widths in pixels by border style: the side border and the top (border and caption).
struct FramePixels {
  int side;
  int top;
  int toolbar_top;  // the top with no caption
};
FramePixels PixelsOf(int border_style) {
  switch (border_style) {
    case 0:
      return {0, 0, 0};
    case 1:
    case 3:
      return {3, 22, 3};
    case 4:
      return {3, 19, 3};
    case 5:
      return {4, 20, 4};
    default:
      return {4, 23, 4};
  }
}

constexpr float kMinimizedWidthPx = 160;
constexpr float kMinimizedHeightPx = 28;

}  // namespace

// ---- Impl ------------------------------------------------------------------------------------

SimFormPtr SimForm::Impl::Create(std::shared_ptr<RuntimeCore> core, FormSpec desc) {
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
  if (!desc.mdi) s.font = std::make_shared<SimFont>(desc.font);
  s.picture = std::make_shared<SimPicture>(0, 0.0f, 0.0f);
  const FrameInsets f = s.Frame();
  s.rect = {desc.left, desc.top, std::max(desc.client_width, 0.0f) + f.left + f.right,
            std::max(desc.client_height, 0.0f) + f.top + f.bottom};
  s.normal = s.rect;
  if (!desc.mdi) {
    s.scale_mode = std::clamp(desc.scale_mode, 0, 7);
    if (s.scale_mode == kScaleUser) {
      s.user_unit_x = desc.scale_width > 0 ? s.InnerWidth() / desc.scale_width : 1.0;
      s.user_unit_y = desc.scale_height > 0 ? s.InnerHeight() / desc.scale_height : 1.0;
      if (!(s.user_unit_x > 0)) s.user_unit_x = 1.0;
      if (!(s.user_unit_y > 0)) s.user_unit_y = 1.0;
    }
  }
  auto form = std::make_shared<SimForm>(std::move(impl));
  Impl& c = form->impl();
  c.self = form;
  std::weak_ptr<SimForm> weak = form;
  c.controls_collection =
      std::make_shared<SimCollection>("Controls", SimCollection::Factory{}, [weak]() {
        auto me = weak.lock();
        return me ? me->Controls() : std::vector<host::ObjectPtr>{};
      });
  if (desc.window_state == 1 || desc.window_state == 2) {
    c.window_state = desc.window_state;
    if (c.window_state == 2) {
      c.rect = {0, 0, c.core->screen.width_twips(), c.core->screen.height_twips()};
    } else {
      c.rect.width = kMinimizedWidthPx * c.core->screen.twips_per_pixel_x();
      c.rect.height = kMinimizedHeightPx * c.core->screen.twips_per_pixel_y();
    }
  }
  return form;
}

FrameInsets SimForm::Impl::Frame() const {
  const float tx = core->screen.twips_per_pixel_x();
  const float ty = core->screen.twips_per_pixel_y();
  const FramePixels px = PixelsOf(border_style);
  const bool title_bar = border_style != 0 && (!caption.empty() || control_box);
  const float side_x = static_cast<float>(px.side) * tx;
  const float side_y = static_cast<float>(px.side) * ty;
  FrameInsets f{side_x, static_cast<float>(title_bar ? px.top : px.toolbar_top) * ty, side_x,
                side_y};
  if (client_left) f.left = f.right = f.bottom = std::max(*client_left, 0.0f);
  if (client_top) f.top = std::max(*client_top, 0.0f);
  return f;
}

float SimForm::Impl::InnerWidth() const {
  if (window_state == 1) return 0;
  const FrameInsets f = Frame();
  return std::max(rect.width - f.left - f.right, 0.0f);
}

float SimForm::Impl::InnerHeight() const {
  if (window_state == 1) return 0;
  const FrameInsets f = Frame();
  return std::max(rect.height - f.top - f.bottom, 0.0f);
}

double SimForm::Impl::UnitX() const {
  if (mdi) return 1.0;
  if (scale_mode == kScaleUser) return user_unit_x;
  return TwipsPerUnit(scale_mode, Axis::X, core->screen).value_or(1.0);
}

double SimForm::Impl::UnitY() const {
  if (mdi) return 1.0;
  if (scale_mode == kScaleUser) return user_unit_y;
  return TwipsPerUnit(scale_mode, Axis::Y, core->screen).value_or(1.0);
}

void SimForm::Impl::Raise(JournalKind kind) {
  core->journal.Record({.kind = kind, .object = name, .text = {}, .title = {}, .args = {}});
  // A snapshot: handlers may subscribe or unsubscribe while the event is delivered. The form is
  // kept alive until delivery ends, whatever a handler releases.
  auto keep = self.lock();
  const auto snapshot = subscribers->items;
  // Counted also when a handler throws.
  struct Depth {
    int& depth;
    int step;
    ~Depth() { depth -= step; }
  } depth{resize_depth, kind == JournalKind::Resize ? 1 : 0};
  resize_depth += depth.step;
  for (const auto& s : snapshot) {
    if (!s->active) continue;
    const auto& handler = kind == JournalKind::Load ? s->events.load : s->events.resize;
    if (handler) handler();
  }
}

host::Status SimForm::Impl::Place(Rect r) {
  const bool resized = r.width != rect.width || r.height != rect.height;
  if (resized && TooDeep()) return Fail(kOutOfStackSpace);
  rect = r;
  if (window_state == 0) normal = rect;
  if (resized) {
    Dock();
    Raise(JournalKind::Resize);
  }
  return {};
}

host::Status SimForm::Impl::SetWindowState(int state) {
  if (state < 0 || state > 2) return Fail(host::kInvalidPropertyValue);
  if (state == window_state) return {};
  if (TooDeep()) return Fail(kOutOfStackSpace);
  if (window_state == 0) normal = rect;
  window_state = state;
  switch (state) {
    case 0:
      rect = normal;
      break;
    case 1:
      rect.width = kMinimizedWidthPx * core->screen.twips_per_pixel_x();
      rect.height = kMinimizedHeightPx * core->screen.twips_per_pixel_y();
      break;
    default:
      rect = {0, 0, core->screen.width_twips(), core->screen.height_twips()};
      break;
  }
  Dock();
  // Every change of window state is a Resize to the form, even one that keeps the outer size.
  Raise(JournalKind::Resize);
  return {};
}

void SimForm::Impl::RescaleChildren(double old_x, double old_y) {
  const double fx = old_x / UnitX();
  const double fy = old_y / UnitY();
  for (auto& c : controls) {
    if (!c->container()) c->impl().Rescale(fx, fy);
  }
  Dock();
}

// ---- SimForm -----------------------------------------------------------------------------------

SimForm::SimForm(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}
SimForm::~SimForm() = default;

host::ObjectKind SimForm::Kind() const {
  return impl_->mdi ? host::ObjectKind::MDIForm : host::ObjectKind::Form;
}
std::string_view SimForm::ClassName() const {
  // Both arms as views: a std::string arm would make the result a temporary copy.
  return impl_->mdi ? std::string_view("MDIForm") : std::string_view(impl_->name);
}
const std::string& SimForm::name() const {
  return impl_->name;
}
bool SimForm::mdi() const {
  return impl_->mdi;
}
std::shared_ptr<SimFont> SimForm::font() const {
  return impl_->font;
}
FrameInsets SimForm::frame() const {
  return impl_->Frame();
}
std::size_t SimForm::subscriber_count() const {
  return impl_->subscribers->items.size();
}

float SimForm::ToScaleX(float twips) const {
  return static_cast<float>(static_cast<double>(twips) / impl_->UnitX());
}
float SimForm::ToScaleY(float twips) const {
  return static_cast<float>(static_cast<double>(twips) / impl_->UnitY());
}
float SimForm::FromScaleX(float units) const {
  return static_cast<float>(static_cast<double>(units) * impl_->UnitX());
}
float SimForm::FromScaleY(float units) const {
  return static_cast<float>(static_cast<double>(units) * impl_->UnitY());
}

std::vector<host::ObjectPtr> SimForm::Controls() {
  return {impl_->controls.begin(), impl_->controls.end()};
}
std::vector<SimControlPtr> SimForm::SimControls() const {
  return impl_->controls;
}

host::Subscription SimForm::Subscribe(host::FormEvents events) {
  auto subscriber = std::make_shared<Subscriber>(Subscriber{std::move(events), true});
  impl_->subscribers->items.push_back(subscriber);
  std::weak_ptr<SubscriberList> list = impl_->subscribers;
  std::weak_ptr<Subscriber> weak = subscriber;
  return host::Subscription([list, weak] {
    auto s = weak.lock();
    if (!s) return;
    s->active = false;
    if (auto l = list.lock()) std::erase(l->items, s);
  });
}

SimControlPtr SimForm::AddControl(std::string_view class_name, std::string_view name,
                                  ControlOptions options) {
  static constexpr std::string_view kSource = "SimForm::AddControl";
  Impl& s = *impl_;
  if (name.empty()) throw host::HostError(host::kInvalidCall, kSource);
  if (options.index && (*options.index < 0 || *options.index > 32767)) {
    throw host::HostError(host::kInvalidPropertyValue, kSource);
  }
  // One name is either one control or one array; an array element is there once.
  if (const auto it = s.by_name.find(name); it != s.by_name.end()) {
    const auto& slot = it->second;
    if (slot.single || !options.index || slot.elements.contains(*options.index)) {
      throw host::HostError(kAlreadyLoaded, kSource);
    }
  }
  int tab = -1;
  if (options.container) {
    auto& ci = options.container->impl();
    if (options.container->form().get() != this || !(ci.kind->is_container || ci.holds_controls)) {
      throw host::HostError(host::kInvalidCall, kSource);
    }
    if (ci.kind->special == Special::TabbedBox) {
      tab = options.tab < 0 ? ci.current_tab : options.tab;
      if (tab >= ci.tab_count) throw host::HostError(host::kInvalidPropertyValue, kSource);
    }
  }
  auto self = s.self.lock();
  auto control = SimControl::Impl::Create(s.core, s.core->KindFor(class_name), self,
                                          std::string(name), options.index, options.container, tab);
  s.controls.push_back(control);
  auto& slot = s.by_name[std::string(name)];
  if (options.index) {
    slot.elements.emplace(*options.index, control);
  } else {
    slot.single = control;
  }
  // An MDI form holds only aligned controls: one that can align and comes unaligned goes to the
  // top, as the host puts a picture box there.
  auto& ci = control->impl();
  ci.holds_controls = options.holds_controls;
  if (s.mdi && ci.kind->dockable && ci.align == 0 && !options.container) ci.align = 1;
  if (ci.kind->dockable) s.dockable.push_back(control.get());
  ci.Redock();
  return control;
}

bool SimForm::RemoveControl(const SimControlPtr& control) {
  auto& list = impl_->controls;
  if (std::find(list.begin(), list.end(), control) == list.end()) return false;
  // What sits in it goes with it. The removed are released only once the form's lists hold
  // none of them: releasing one may call back into the form.
  std::vector<SimControlPtr> removed;
  std::erase_if(list, [&](const SimControlPtr& c) {
    for (auto p = c; p; p = p->container()) {
      if (p != control) continue;
      const auto slot = impl_->by_name.find(c->name());
      if (slot != impl_->by_name.end()) {
        if (c->index()) {
          slot->second.elements.erase(*c->index());
        } else {
          slot->second.single.reset();
        }
        if (!slot->second.single && slot->second.elements.empty()) impl_->by_name.erase(slot);
      }
      removed.push_back(c);
      return true;
    }
    return false;
  });
  auto& dockable = impl_->dockable;
  dockable.clear();
  for (const auto& c : list) {
    if (c->impl().kind->dockable) dockable.push_back(c.get());
  }
  impl_->Dock();
  return true;
}

SimControlPtr SimForm::FindControl(std::string_view name, std::optional<int> index) const {
  const auto it = impl_->by_name.find(name);
  if (it == impl_->by_name.end()) return nullptr;
  if (!index) return it->second.single;
  const auto element = it->second.elements.find(*index);
  return element == it->second.elements.end() ? nullptr : element->second;
}

void SimForm::Load() {
  impl_->loaded = true;
  impl_->Raise(JournalKind::Load);
}

void SimForm::Unload() {
  Impl& s = *impl_;
  for (auto& sub : s.subscribers->items) sub->active = false;
  s.subscribers->items.clear();
  // Taken out first: releasing a component may call back into the form.
  auto controls = std::exchange(s.controls, {});
  s.dockable.clear();
  s.docked = {};
  s.by_name.clear();
  for (auto& c : controls) {
    c->SetInner(nullptr);
    c->SetResizeHook({});
  }
  controls.clear();
  s.loaded = false;
  s.shown = false;
}

void SimForm::Show() {
  if (!impl_->loaded) Load();
  impl_->visible = true;
  if (!impl_->shown) {
    impl_->shown = true;
    impl_->Raise(JournalKind::Resize);
  }
}

host::Status SimForm::UserResize(float outer_width, float outer_height) {
  Impl& s = *impl_;
  if (s.window_state != 0) return Fail(host::kMinimizedOrMaximized);
  const auto w = Extent(Variant(outer_width));
  const auto h = Extent(Variant(outer_height));
  if (!w) return std::unexpected(w.error());
  if (!h) return std::unexpected(h.error());
  return s.Place({s.rect.left, s.rect.top, outer_width, outer_height});
}

host::Status SimForm::UserMove(float left, float top) {
  Impl& s = *impl_;
  if (s.window_state != 0) return Fail(host::kMinimizedOrMaximized);
  if (!std::isfinite(left) || !std::isfinite(top)) return Fail(host::kOverflow);
  return s.Place({left, top, s.rect.width, s.rect.height});
}

std::optional<Variant> SimForm::Peek(std::string_view member, host::Args args) {
  auto v = Get(member, args);
  if (!v) return std::nullopt;
  return std::move(*v);
}

host::Result<Variant> SimForm::Get(std::string_view member, host::Args args) {
  Impl& s = *impl_;
  const auto& table = MembersOf(s.mdi);
  const auto it = table.find(member);
  if (it == table.end()) return Fail(host::kNoSuchMember);
  const FormMember m = it->second;
  switch (m) {
    case FormMember::Move:
    case FormMember::PaintPicture:
    case FormMember::Show:
    case FormMember::Hide:
    case FormMember::Refresh:
    case FormMember::Cls:
      return Call(member, args);
    case FormMember::Controls:
      if (!args.empty()) return s.controls_collection->Get("Item", args);
      return Variant(host::ObjectPtr(s.controls_collection));
    default:
      break;
  }
  if (!args.empty()) return Fail(kWrongArguments);
  switch (m) {
    case FormMember::Name:
      return Variant(s.name);
    case FormMember::Caption:
      return Variant(s.caption);
    case FormMember::Tag:
      return Variant(s.tag);
    case FormMember::Left:
      return Variant(s.rect.left);
    case FormMember::Top:
      return Variant(s.rect.top);
    case FormMember::Width:
      return Variant(s.rect.width);
    case FormMember::Height:
      return Variant(s.rect.height);
    case FormMember::ScaleWidth:
      return Variant(s.ClientScaleWidth());
    case FormMember::ScaleHeight:
      return Variant(s.ClientScaleHeight());
    case FormMember::ScaleMode:
      return Variant(static_cast<std::int16_t>(s.scale_mode));
    case FormMember::WindowState:
      return Variant(static_cast<std::int16_t>(s.window_state));
    case FormMember::BorderStyle:
      return Variant(static_cast<std::int16_t>(s.border_style));
    case FormMember::ControlBox:
      return Variant::FromBool(s.control_box);
    case FormMember::Font:
      return Variant(host::ObjectPtr(s.font));
    case FormMember::FontName:
      return s.font->Get("Name");
    case FormMember::FontSize:
      return s.font->Get("Size");
    case FormMember::FontBold:
      return s.font->Get("Bold");
    case FormMember::FontItalic:
      return s.font->Get("Italic");
    case FormMember::FontUnderline:
      return s.font->Get("Underline");
    case FormMember::FontStrikethru:
      return s.font->Get("Strikethrough");
    case FormMember::Picture:
      return Variant(host::ObjectPtr(s.picture));
    case FormMember::AutoRedraw:
      return Variant::FromBool(s.auto_redraw);
    case FormMember::Visible:
      return Variant::FromBool(s.visible);
    case FormMember::Enabled:
      return Variant::FromBool(s.enabled);
    case FormMember::Count:
      return Variant(static_cast<std::int32_t>(s.controls.size()));
    default:
      return Fail(host::kNoSuchMember);
  }
}

host::Status SimForm::Set(std::string_view member, const Variant& value, host::Args args) {
  Impl& s = *impl_;
  const auto& table = MembersOf(s.mdi);
  const auto it = table.find(member);
  if (it == table.end()) return Fail(host::kNoSuchMember);
  if (!args.empty()) return Fail(kWrongArguments);
  auto flag = [&](bool& field) -> host::Status {
    const auto b = value.ToBool();
    if (!b) return std::unexpected(b.error());
    field = *b;
    return {};
  };
  switch (it->second) {
    case FormMember::Name:
      return Fail(host::kSetNotAtRunTime);
    case FormMember::Caption:
    case FormMember::Tag: {
      auto t = value.ToText();
      if (!t) return std::unexpected(t.error());
      (it->second == FormMember::Caption ? s.caption : s.tag) = std::move(*t);
      return {};
    }
    case FormMember::Left:
    case FormMember::Top: {
      if (s.window_state != 0) return Fail(host::kMinimizedOrMaximized);
      const auto v = Coordinate(value);
      if (!v) return std::unexpected(v.error());
      Impl::Rect r = s.rect;
      (it->second == FormMember::Left ? r.left : r.top) = *v;
      return s.Place(r);
    }
    case FormMember::Width:
    case FormMember::Height: {
      if (s.window_state != 0) return Fail(host::kMinimizedOrMaximized);
      const auto v = Extent(value);
      if (!v) return std::unexpected(v.error());
      Impl::Rect r = s.rect;
      (it->second == FormMember::Width ? r.width : r.height) = *v;
      return s.Place(r);
    }
    case FormMember::ScaleWidth:
    case FormMember::ScaleHeight: {
      if (s.mdi) return Fail(host::kReadOnly);
      const auto v = Coordinate(value);
      if (!v) return std::unexpected(v.error());
      const bool x = it->second == FormMember::ScaleWidth;
      const float inner = x ? s.InnerWidth() : s.InnerHeight();
      if (*v == 0 || inner <= 0) return Fail(host::kInvalidPropertyValue);
      const double old_x = s.UnitX(), old_y = s.UnitY();
      s.user_unit_x = old_x;
      s.user_unit_y = old_y;
      (x ? s.user_unit_x : s.user_unit_y) = static_cast<double>(inner) / static_cast<double>(*v);
      s.scale_mode = kScaleUser;
      s.RescaleChildren(old_x, old_y);
      return {};
    }
    case FormMember::ScaleMode: {
      const auto v = value.ToInteger();
      if (!v) return std::unexpected(v.error());
      if (*v < 0 || *v > 7) return Fail(host::kInvalidPropertyValue);
      const double old_x = s.UnitX(), old_y = s.UnitY();
      if (*v == kScaleUser) {
        s.user_unit_x = old_x;
        s.user_unit_y = old_y;
      }
      s.scale_mode = *v;
      s.RescaleChildren(old_x, old_y);
      return {};
    }
    case FormMember::WindowState: {
      const auto v = value.ToInteger();
      if (!v) return std::unexpected(v.error());
      return s.SetWindowState(*v);
    }
    case FormMember::BorderStyle:
    case FormMember::ControlBox:
    case FormMember::Controls:
    case FormMember::Count:
      return Fail(host::kReadOnly);
    case FormMember::Font: {
      auto object = value.ToObject();
      if (!object) return std::unexpected(object.error());
      auto* other = dynamic_cast<SimFont*>(object->get());
      if (other == nullptr) return Fail(host::kTypeMismatch);
      s.font->Assign(other->style());
      return {};
    }
    case FormMember::FontName:
      return s.font->Set("Name", value);
    case FormMember::FontSize:
      return s.font->Set("Size", value);
    case FormMember::FontBold:
      return s.font->Set("Bold", value);
    case FormMember::FontItalic:
      return s.font->Set("Italic", value);
    case FormMember::FontUnderline:
      return s.font->Set("Underline", value);
    case FormMember::FontStrikethru:
      return s.font->Set("Strikethrough", value);
    case FormMember::Picture: {
      if (value.IsEmpty() || (value.AsObject() != nullptr && !*value.AsObject())) {
        s.picture = std::make_shared<SimPicture>(0, 0.0f, 0.0f);
        return {};
      }
      auto object = value.ToObject();
      if (!object) return std::unexpected(object.error());
      auto picture = std::dynamic_pointer_cast<SimPicture>(*object);
      if (!picture) return Fail(host::kTypeMismatch);
      s.picture = std::move(picture);
      return {};
    }
    case FormMember::AutoRedraw:
      return flag(s.auto_redraw);
    case FormMember::Visible:
      return flag(s.visible);
    case FormMember::Enabled:
      return flag(s.enabled);
    default:
      return Fail(host::kNoSuchMember);
  }
}

host::Result<Variant> SimForm::Call(std::string_view member, host::Args args) {
  Impl& s = *impl_;
  const auto& table = MembersOf(s.mdi);
  const auto it = table.find(member);
  if (it == table.end()) return Fail(host::kNoSuchMember);
  switch (it->second) {
    case FormMember::Move: {
      if (args.empty() || args.size() > 4) return Fail(kWrongArguments);
      if (s.window_state != 0) return Fail(host::kMinimizedOrMaximized);
      float v[4] = {s.rect.left, s.rect.top, s.rect.width, s.rect.height};
      // Every argument is checked before the form moves.
      for (std::size_t i = 0; i < args.size(); ++i) {
        const auto f = i < 2 ? Coordinate(args[i]) : Extent(args[i]);
        if (!f) return std::unexpected(f.error());
        v[i] = *f;
      }
      s.core->journal.Record({.kind = JournalKind::Move,
                              .object = s.name,
                              .text = {},
                              .title = {},
                              .args = {args.begin(), args.end()}});
      if (auto placed = s.Place({v[0], v[1], v[2], v[3]}); !placed) {
        return std::unexpected(placed.error());
      }
      return Variant();
    }
    case FormMember::PaintPicture: {
      if (args.size() < 3 || args.size() > 10) return Fail(kWrongArguments);
      auto object = args[0].ToObject();
      if (!object) return std::unexpected(object.error());
      auto* picture = dynamic_cast<SimPicture*>(object->get());
      if (picture == nullptr || picture->handle() == 0) return Fail(kInvalidPicture);
      for (std::size_t i = 1; i < args.size(); ++i) {
        if (!args[i].IsEmpty() && !args[i].ToSingle()) return Fail(host::kTypeMismatch);
      }
      s.core->journal.Record({.kind = JournalKind::PaintPicture,
                              .object = s.name,
                              .text = {},
                              .title = {},
                              .args = {args.begin(), args.end()}});
      return Variant();
    }
    case FormMember::Show:
      Show();
      return Variant();
    case FormMember::Hide:
      s.visible = false;
      return Variant();
    case FormMember::Refresh:
    case FormMember::Cls:
      return Variant();
    default:
      return Get(member, args);
  }
}

}  // namespace morphel::sim
