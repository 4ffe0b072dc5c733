#include "morphel/sim/control.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <mutex>

#include "control_impl.h"
#include "morphel/host/errors.h"
#include "morphel/sim/form.h"
#include "morphel/sim/units.h"
#include "values.h"

namespace morphel::sim {

namespace {

using host::Fail;
using host::Variant;

constexpr float kDefaultWidth = 1215;  // twips: what the designer draws by default
constexpr float kDefaultHeight = 495;
constexpr std::int32_t kDefaultColWidth = 960;
constexpr std::int32_t kDefaultRowHeight = 240;
constexpr float kParkOffset = 75000;
constexpr float kDefaultGridColumnWidth = 1200;

host::Status Apply(host::Result<float> v, float& field) {
  if (!v) return std::unexpected(v.error());
  field = *v;
  return {};
}

Variant Single(float v) {
  return Variant(v);
}

// Members that size something: a negative value is refused.
bool IsExtent(std::string_view name) {
  auto ends_with = [&](std::string_view suffix) {
    return name.size() >= suffix.size() &&
           host::SameName(name.substr(name.size() - suffix.size()), suffix);
  };
  return ends_with("Height") || ends_with("Width");
}

host::Result<std::size_t> ColumnArg(host::Args args, std::size_t count) {
  if (args.size() != 1) return Fail(host::kInvalidArrayIndex);
  const auto i = args[0].ToLong();
  if (!i) return std::unexpected(i.error());
  if (*i < 0 || static_cast<std::size_t>(*i) >= count) return Fail(host::kInvalidArrayIndex);
  return static_cast<std::size_t>(*i);
}

}  // namespace

namespace {

// The pool behind SimControl::Impl: blocks carved from large chunks, freed ones reused first.
class ImplPool {
 public:
  static ImplPool& Instance() {
    // Never destroyed: a control may outlive every other static object.
    static ImplPool* pool = new ImplPool;
    return *pool;
  }
  void* Take() {
    std::lock_guard lock(mutex_);
    if (!free_.empty()) {
      void* p = free_.back();
      free_.pop_back();
      return p;
    }
    if (chunks_.empty() || used_ == kBlocksPerChunk) {
      chunks_.push_back(std::make_unique<Block[]>(kBlocksPerChunk));
      used_ = 0;
    }
    return &chunks_.back()[used_++];
  }
  void Give(void* p) {
    std::lock_guard lock(mutex_);
    free_.push_back(p);
  }

 private:
  struct alignas(alignof(std::max_align_t)) Block {
    std::byte bytes[sizeof(SimControl::Impl)];
  };
  static constexpr std::size_t kBlocksPerChunk = 256;
  std::mutex mutex_;
  std::vector<std::unique_ptr<Block[]>> chunks_;
  std::size_t used_ = 0;
  std::vector<void*> free_;
};

// Under AddressSanitizer each state has an allocation of its own, so a use after free is caught.
#if defined(__SANITIZE_ADDRESS__)
constexpr bool kPooled = false;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr bool kPooled = false;
#else
constexpr bool kPooled = true;
#endif
#else
constexpr bool kPooled = true;
#endif

}  // namespace

void* SimControl::Impl::operator new(std::size_t size) {
  if (!kPooled || size != sizeof(Impl)) return ::operator new(size);
  return ImplPool::Instance().Take();
}
void SimControl::Impl::operator delete(void* p, std::size_t size) noexcept {
  if (p == nullptr) return;
  // Unsized: clang leaves sized deallocation off by default.
  if (!kPooled || size != sizeof(Impl)) return ::operator delete(p);
  ImplPool::Instance().Give(p);
}

// ---- Impl ------------------------------------------------------------------------------------

SimControlPtr SimControl::Impl::Create(std::shared_ptr<RuntimeCore> core, KindPtr kind,
                                       const std::shared_ptr<SimForm>& form, std::string name,
                                       std::optional<int> index, SimControlPtr container, int tab) {
  auto impl = std::make_unique<Impl>();
  Impl& s = *impl;
  s.core = std::move(core);
  s.kind = std::move(kind);
  s.form = form;
  s.container = container;
  s.name = std::move(name);
  s.index = index;
  s.tab = tab;
  s.stored = s.kind->stored_defaults;
  s.align = s.kind->default_align;
  for (std::size_t i = 0; i < s.kind->font_count; ++i)
    s.fonts.push_back(std::make_shared<SimFont>());
  auto control = std::make_shared<SimControl>(std::move(impl));
  Impl& c = control->impl();
  c.self = control;
  if (c.kind->members.contains("Caption")) c.caption = c.name;
  if (c.kind->has_size) {
    c.width = c.ToContainerX(kDefaultWidth);
    c.height = c.ToContainerY(kDefaultHeight);
  }
  if (c.kind->object_kind == host::ObjectKind::Line) {
    c.x2 = c.ToContainerX(kDefaultWidth);
  }
  switch (c.kind->special) {
    case Special::FlexGrid:
      c.col_widths.assign(static_cast<std::size_t>(c.cols), kDefaultColWidth);
      c.row_heights.assign(static_cast<std::size_t>(c.rows), kDefaultRowHeight);
      break;
    case Special::DataGrid:
      c.columns = std::make_shared<SimCollection>(
          "Columns", [](host::Args) { return MakeGridColumn(kDefaultGridColumnWidth); });
      c.columns->Resize(2);
      break;
    case Special::GroupedGrid: {
      c.groups = std::make_shared<SimCollection>(
          "Groups", [](host::Args) { return MakeColumnGroup(kDefaultGridColumnWidth * 2); });
      auto own = std::make_shared<SimCollection>(
          "Columns", [](host::Args) { return MakeGridColumn(kDefaultGridColumnWidth); });
      own->Resize(2);
      // With groups, the grid's columns are those of its groups, in group order.
      std::weak_ptr<SimCollection> weak_groups = c.groups;
      c.columns = std::make_shared<SimCollection>(
          "Columns",
          [own, weak_groups](host::Args args) -> host::ObjectPtr {
            // With groups, a new column joins the last group.
            auto groups = weak_groups.lock();
            std::shared_ptr<SimCollection> target = own;
            if (groups && !groups->items().empty()) {
              auto* last = dynamic_cast<SimItem*>(groups->items().back().get());
              if (last && last->columns()) target = last->columns();
            }
            auto added = target->Call("Add", args);
            if (!added || added->AsObject() == nullptr) return nullptr;
            return *added->AsObject();
          },
          [own, weak_groups]() {
            auto groups = weak_groups.lock();
            if (!groups || groups->items().empty()) return own->items();
            std::vector<host::ObjectPtr> all;
            for (const auto& g : groups->items()) {
              auto* item = dynamic_cast<SimItem*>(g.get());
              if (item && item->columns()) {
                for (auto& col : item->columns()->items()) all.push_back(col);
              }
            }
            return all;
          });
      break;
    }
    case Special::ListView:
      c.headers = std::make_shared<SimCollection>("ColumnHeaders", [](host::Args args) {
        // Add([Index], [Key], [Text], [Width])
        std::string text;
        float width = kDefaultGridColumnWidth;
        if (args.size() > 2) text = args[2].ToText().value_or(std::string());
        if (args.size() > 3) width = Extent(args[3]).value_or(width);
        return MakeColumnHeader(text, width);
      });
      c.headers->SetPositionalAdd(false);
      break;
    case Special::PictureBox:
      c.picture = std::make_shared<SimPicture>(0, 0.0f, 0.0f);
      break;
    case Special::UserControl:
      c.site = std::make_shared<SimSite>(control, c.core);
      c.width = c.ToContainerX(480);
      c.height = c.ToContainerY(480);
      break;
    case Special::Label:
    case Special::ComboBox: {
      std::weak_ptr<SimControl> weak = control;
      c.fonts[0]->SetOnChange([weak] {
        if (auto me = weak.lock()) me->impl().FitToContent();
      });
      c.FitToContent();
      break;
    }
    default:
      break;
  }
  if (c.kind->members.contains("Picture") && !c.picture) {
    c.picture = std::make_shared<SimPicture>(0, 0.0f, 0.0f);
  }
  return control;
}

float SimControl::Impl::ToContainerX(float twips) const {
  if (auto c = container.lock()) return c->ToScaleX(twips);
  if (auto f = form.lock()) return f->ToScaleX(twips);
  return twips;
}
float SimControl::Impl::ToContainerY(float twips) const {
  if (auto c = container.lock()) return c->ToScaleY(twips);
  if (auto f = form.lock()) return f->ToScaleY(twips);
  return twips;
}
float SimControl::Impl::FromContainerX(float units) const {
  if (auto c = container.lock()) return c->FromScaleX(units);
  if (auto f = form.lock()) return f->FromScaleX(units);
  return units;
}
float SimControl::Impl::FromContainerY(float units) const {
  if (auto c = container.lock()) return c->FromScaleY(units);
  if (auto f = form.lock()) return f->FromScaleY(units);
  return units;
}

double SimControl::Impl::ChildUnitX() const {
  if (kind->special != Special::PictureBox) return 1.0;
  if (scale_mode == kScaleUser) return user_unit_x;
  return TwipsPerUnit(scale_mode, Axis::X, core->screen).value_or(1.0);
}
double SimControl::Impl::ChildUnitY() const {
  if (kind->special != Special::PictureBox) return 1.0;
  if (scale_mode == kScaleUser) return user_unit_y;
  return TwipsPerUnit(scale_mode, Axis::Y, core->screen).value_or(1.0);
}

void SimControl::Impl::ApplySize(float new_width, float new_height) {
  const bool changed = new_width != width || new_height != height;
  width = new_width;
  height = new_height;
  if (kind->special == Special::Label || kind->special == Special::ComboBox) FitToContent();
  // The hook may size the control again; that nested change runs the hook once more, and a
  // size it leaves unchanged ends the chain.
  if (changed && resize_hook && hook_depth < 16) {
    ++hook_depth;
    auto hook = resize_hook;
    hook();
    --hook_depth;
  }
}

void SimControl::Impl::FitToContent() {
  // Only labels and combo boxes size themselves, and only from a font of their own.
  const bool fits = kind->special == Special::Label || kind->special == Special::ComboBox;
  if (!fits || fonts.empty()) return;
  const FontSpec& f = fonts[0]->style();
  const double tpp_x = core->screen.twips_per_pixel_x();
  const double tpp_y = core->screen.twips_per_pixel_y();
  // Text metrics are whole pixels: an average character is half an em wide, a line 1.2 em high.
  const double em = static_cast<double>(f.size) * 20.0;
  const double char_px = std::max(1.0, std::round(em * 0.5 / tpp_x));
  const double line_px = std::max(1.0, std::round(em * 1.2 / tpp_y));
  if (kind->special == Special::ComboBox) {
    if (!FontSizedCombo()) return;
    // A drop-down combo box's height follows its font: one line and the edit frame.
    height = ToContainerY(static_cast<float>((line_px + 8) * tpp_y));
    return;
  }
  if (!auto_size) return;
  std::size_t lines = 1, longest = 0, current = 0;
  for (std::size_t i = 0; i < caption.size(); ++i) {
    const char ch = caption[i];
    if (ch == '\r' || ch == '\n') {
      if (ch == '\r' && i + 1 < caption.size() && caption[i + 1] == '\n') ++i;
      ++lines;
      longest = std::max(longest, current);
      current = 0;
    } else {
      ++current;
    }
  }
  longest = std::max(longest, current);
  width = ToContainerX(static_cast<float>(static_cast<double>(longest) * char_px * tpp_x));
  height = ToContainerY(static_cast<float>(static_cast<double>(lines) * line_px * tpp_y));
}

void SimControl::Impl::Rescale(double fx, double fy) {
  auto mul = [](float& v, double f) { v = static_cast<float>(static_cast<double>(v) * f); };
  mul(left, fx);
  mul(width, fx);
  mul(x1, fx);
  mul(x2, fx);
  mul(top, fy);
  mul(height, fy);
  mul(y1, fy);
  mul(y2, fy);
}

void SimControl::Impl::Shift(float twips) {
  const float units = ToContainerX(twips);
  if (kind->object_kind == host::ObjectKind::Line) {
    x1 += units;
    x2 += units;
  } else {
    left += units;
  }
}

bool SimControl::Impl::FontSizedCombo() const {
  if (kind->special != Special::ComboBox) return false;
  const Member* style = kind->Find("Style");
  return style == nullptr || stored[style->slot] != Variant(std::int16_t{1});
}

std::vector<SimControlPtr> SimControl::Impl::Children() const {
  std::vector<SimControlPtr> out;
  auto f = form.lock();
  auto me = self.lock();
  if (!f || !me) return out;
  for (auto& c : f->SimControls()) {
    if (c->container() == me) out.push_back(c);
  }
  return out;
}

void SimControl::Impl::RescaleChildren(double old_x, double old_y) {
  const double fx = old_x / ChildUnitX();
  const double fy = old_y / ChildUnitY();
  for (auto& c : Children()) c->impl().Rescale(fx, fy);
}

void SimControl::Impl::SwitchTab(int new_tab) {
  if (new_tab == current_tab) return;
  const int old_tab = current_tab;
  current_tab = new_tab;
  for (auto& c : Children()) {
    auto& ci = c->impl();
    if (ci.tab == old_tab) ci.Shift(-kParkOffset);
    if (ci.tab == new_tab) ci.Shift(kParkOffset);
  }
}

// ---- SimControl --------------------------------------------------------------------------------

SimControl::SimControl(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}
SimControl::~SimControl() = default;

host::ObjectKind SimControl::Kind() const {
  return impl_->kind->object_kind;
}
std::string_view SimControl::ClassName() const {
  return impl_->kind->type_name;
}
const std::string& SimControl::name() const {
  return impl_->name;
}
std::optional<int> SimControl::index() const {
  return impl_->index;
}
std::string SimControl::DisplayName() const {
  if (!impl_->index) return impl_->name;
  return impl_->name + "(" + std::to_string(*impl_->index) + ")";
}
std::shared_ptr<SimForm> SimControl::form() const {
  return impl_->form.lock();
}
std::shared_ptr<SimControl> SimControl::container() const {
  return impl_->container.lock();
}
int SimControl::tab() const {
  return impl_->tab;
}
std::shared_ptr<SimFont> SimControl::font() const {
  return impl_->fonts.empty() ? nullptr : impl_->fonts[0];
}

float SimControl::ToScaleX(float twips) const {
  return static_cast<float>(static_cast<double>(twips) / impl_->ChildUnitX());
}
float SimControl::ToScaleY(float twips) const {
  return static_cast<float>(static_cast<double>(twips) / impl_->ChildUnitY());
}
float SimControl::FromScaleX(float units) const {
  return static_cast<float>(static_cast<double>(units) * impl_->ChildUnitX());
}
float SimControl::FromScaleY(float units) const {
  return static_cast<float>(static_cast<double>(units) * impl_->ChildUnitY());
}

void SimControl::SetInner(host::ObjectPtr inner) {
  impl_->inner = std::move(inner);
}
std::shared_ptr<SimSite> SimControl::site() {
  return impl_->site;
}
void SimControl::SetResizeHook(std::function<void()> hook) {
  impl_->resize_hook = std::move(hook);
}

std::optional<Variant> SimControl::Peek(std::string_view member, host::Args args) {
  auto v = Get(member, args);
  if (!v) return std::nullopt;
  return std::move(*v);
}

host::Result<Variant> SimControl::Get(std::string_view member, host::Args args) {
  Impl& s = *impl_;
  const Member* m = s.kind->Find(member);
  if (m == nullptr) {
    if (s.inner) return s.inner->Get(member, args);
    return Fail(host::kNoSuchMember);
  }
  // Indexed properties take their index; an object-valued member passes it to the object's Item.
  switch (m->id) {
    case MemberId::ColWidth: {
      const auto i = ColumnArg(args, s.col_widths.size());
      if (!i) return std::unexpected(i.error());
      return Variant(s.col_widths[*i]);
    }
    case MemberId::RowHeight: {
      const auto i = ColumnArg(args, s.row_heights.size());
      if (!i) return std::unexpected(i.error());
      return Variant(s.row_heights[*i]);
    }
    case MemberId::Move:
    case MemberId::PaintPicture:
    case MemberId::Method:
      return Call(member, args);
    default:
      break;
  }
  if (!args.empty()) {
    auto object = Get(member);
    if (!object) return object;
    if (const auto* o = object->AsObject(); o != nullptr && *o) return (*o)->Get("Item", args);
    return Fail(kWrongArguments);
  }
  switch (m->id) {
    case MemberId::Name:
      return Variant(s.name);
    case MemberId::Tag:
      return Variant(s.tag);
    case MemberId::Left:
      return Single(s.left);
    case MemberId::Top:
      return Single(s.top);
    case MemberId::Width:
      return Single(s.width);
    case MemberId::Height:
      return Single(s.height);
    case MemberId::Visible:
      return Variant::FromBool(s.visible);
    case MemberId::Parent: {
      auto f = s.form.lock();
      if (!f) return Fail(host::kObjectNotSet);
      return Variant(host::ObjectPtr(std::move(f)));
    }
    case MemberId::Container: {
      if (auto c = s.container.lock()) return Variant(host::ObjectPtr(std::move(c)));
      auto f = s.form.lock();
      if (!f) return Fail(host::kObjectNotSet);
      return Variant(host::ObjectPtr(std::move(f)));
    }
    case MemberId::Index:
      if (!s.index) return Fail(host::kNotAnArray);
      return Variant(static_cast<std::int16_t>(*s.index));
    case MemberId::Font:
      return Variant(host::ObjectPtr(s.fonts[m->slot]));
    case MemberId::FontName:
      return s.fonts[0]->Get("Name");
    case MemberId::FontSize:
      return s.fonts[0]->Get("Size");
    case MemberId::FontBold:
      return s.fonts[0]->Get("Bold");
    case MemberId::FontItalic:
      return s.fonts[0]->Get("Italic");
    case MemberId::FontUnderline:
      return s.fonts[0]->Get("Underline");
    case MemberId::FontStrikethru:
      return s.fonts[0]->Get("Strikethrough");
    case MemberId::X1:
      return Single(s.x1);
    case MemberId::Y1:
      return Single(s.y1);
    case MemberId::X2:
      return Single(s.x2);
    case MemberId::Y2:
      return Single(s.y2);
    case MemberId::Caption:
      return Variant(s.caption);
    case MemberId::AutoSize:
      return Variant::FromBool(s.auto_size);
    case MemberId::Stored:
      return s.stored[m->slot];
    case MemberId::Cols:
      return Variant(s.cols);
    case MemberId::Rows:
      return Variant(s.rows);
    case MemberId::Columns:
      return Variant(host::ObjectPtr(s.columns));
    case MemberId::Groups:
      return Variant(host::ObjectPtr(s.groups));
    case MemberId::ColumnHeaders:
      return Variant(host::ObjectPtr(s.headers));
    case MemberId::Tab:
      return Variant(static_cast<std::int16_t>(s.current_tab));
    case MemberId::Tabs:
      return Variant(static_cast<std::int16_t>(s.tab_count));
    case MemberId::ScaleMode:
      return Variant(static_cast<std::int16_t>(s.scale_mode));
    case MemberId::ScaleWidth:
    case MemberId::ScaleHeight: {
      // The inner area: the outer size less a fixed-single border of two pixels a side.
      const bool x = m->id == MemberId::ScaleWidth;
      const bool bordered = s.stored[s.kind->Find("BorderStyle")->slot] != Variant(std::int16_t{0});
      const double border = bordered ? 2.0 * (x ? s.core->screen.twips_per_pixel_x()
                                                : s.core->screen.twips_per_pixel_y())
                                     : 0.0;
      const double outer = x ? s.FromContainerX(s.width) : s.FromContainerY(s.height);
      const double inner = std::max(0.0, outer - 2.0 * border);
      return Single(static_cast<float>(inner / (x ? s.ChildUnitX() : s.ChildUnitY())));
    }
    case MemberId::Picture:
      return Variant(host::ObjectPtr(s.picture));
    case MemberId::AutoRedraw:
      return Variant::FromBool(s.auto_redraw);
    case MemberId::Align:
      return Variant(static_cast<std::int16_t>(s.align));
    default:
      return Fail(host::kNoSuchMember);
  }
}

host::Status SimControl::Set(std::string_view member, const Variant& value, host::Args args) {
  Impl& s = *impl_;
  const Member* m = s.kind->Find(member);
  if (m == nullptr) {
    if (s.inner) return s.inner->Set(member, value, args);
    return Fail(host::kNoSuchMember);
  }
  if (m->read_only || (m->read_only_at_run_time && s.core->user_mode)) {
    return Fail(host::kReadOnly);
  }
  if (m->id == MemberId::ColWidth || m->id == MemberId::RowHeight) {
    auto& list = m->id == MemberId::ColWidth ? s.col_widths : s.row_heights;
    const auto i = ColumnArg(args, list.size());
    if (!i) return std::unexpected(i.error());
    const auto v = value.ToLong();
    if (!v) return std::unexpected(v.error());
    if (*v < -1) return Fail(host::kInvalidPropertyValue);
    // -1 restores the default width.
    list[*i] = *v == -1 ? (m->id == MemberId::ColWidth ? kDefaultColWidth : kDefaultRowHeight) : *v;
    return {};
  }
  if (!args.empty()) return Fail(kWrongArguments);
  switch (m->id) {
    case MemberId::Name:
      return Fail(host::kSetNotAtRunTime);
    case MemberId::Tag: {
      auto t = value.ToText();
      if (!t) return std::unexpected(t.error());
      s.tag = std::move(*t);
      return {};
    }
    case MemberId::Left:
    case MemberId::Top: {
      auto applied = Apply(Coordinate(value), m->id == MemberId::Left ? s.left : s.top);
      if (applied) s.Redock();
      return applied;
    }
    case MemberId::Width:
    case MemberId::Height: {
      const auto v = Extent(value);
      if (!v) return std::unexpected(v.error());
      if (m->id == MemberId::Height && s.FontSizedCombo()) {
        return Fail(host::kReadOnly);
      }
      if (m->id == MemberId::Width) {
        s.ApplySize(*v, s.height);
      } else {
        s.ApplySize(s.width, *v);
      }
      s.Redock();
      return {};
    }
    case MemberId::Visible: {
      const auto b = value.ToBool();
      if (!b) return std::unexpected(b.error());
      s.visible = *b;
      s.Redock();
      return {};
    }
    case MemberId::Align: {
      const auto v = value.ToInteger();
      if (!v) return std::unexpected(v.error());
      // Only aligned controls sit on an MDI form: there, an unaligned one is refused.
      auto f = s.form.lock();
      const bool on_mdi = f && f->mdi() && s.container.expired();
      if (*v < 0 || *v > 4 || (*v == 0 && on_mdi)) return Fail(host::kInvalidPropertyValue);
      const bool was_docked = s.Docked();
      s.align = *v;
      if (was_docked || s.Docked()) s.DockOwnForm();
      return {};
    }
    case MemberId::Parent:
    case MemberId::Index:
    case MemberId::Columns:
    case MemberId::Groups:
    case MemberId::ColumnHeaders:
      return Fail(host::kReadOnly);
    case MemberId::Container: {
      auto object = value.ToObject();
      if (!object) return std::unexpected(object.error());
      auto f = s.form.lock();
      if (!f) return Fail(host::kObjectNotSet);
      const bool was_docked = s.Docked();
      if (*object == f) {
        s.container.reset();
        // Back on an MDI form, it must be aligned, as a new one is.
        if (f->mdi() && s.kind->dockable && s.align == 0) s.align = 1;
        if (was_docked || s.Docked()) s.DockOwnForm();
        return {};
      }
      auto target = std::dynamic_pointer_cast<SimControl>(*object);
      if (!target || target->form() != f ||
          !(target->impl().kind->is_container || target->impl().holds_controls) ||
          target.get() == this) {
        return Fail(host::kInvalidPropertyValue);
      }
      // A container may not move into its own descendant.
      for (auto c = target; c; c = c->container()) {
        if (c.get() == this) return Fail(host::kInvalidPropertyValue);
      }
      s.container = target;
      if (was_docked) s.DockOwnForm();
      return {};
    }
    case MemberId::Font: {
      auto object = value.ToObject();
      if (!object) return std::unexpected(object.error());
      auto* other = dynamic_cast<SimFont*>(object->get());
      if (other == nullptr) return Fail(host::kTypeMismatch);
      s.fonts[m->slot]->Assign(other->style());
      return {};
    }
    case MemberId::FontName:
      return s.fonts[0]->Set("Name", value);
    case MemberId::FontSize:
      return s.fonts[0]->Set("Size", value);
    case MemberId::FontBold:
      return s.fonts[0]->Set("Bold", value);
    case MemberId::FontItalic:
      return s.fonts[0]->Set("Italic", value);
    case MemberId::FontUnderline:
      return s.fonts[0]->Set("Underline", value);
    case MemberId::FontStrikethru:
      return s.fonts[0]->Set("Strikethrough", value);
    case MemberId::X1:
      return Apply(Coordinate(value), s.x1);
    case MemberId::Y1:
      return Apply(Coordinate(value), s.y1);
    case MemberId::X2:
      return Apply(Coordinate(value), s.x2);
    case MemberId::Y2:
      return Apply(Coordinate(value), s.y2);
    case MemberId::Caption: {
      auto t = value.ToText();
      if (!t) return std::unexpected(t.error());
      s.caption = std::move(*t);
      s.FitToContent();
      return {};
    }
    case MemberId::AutoSize: {
      const auto b = value.ToBool();
      if (!b) return std::unexpected(b.error());
      s.auto_size = *b;
      s.FitToContent();
      return {};
    }
    case MemberId::Stored: {
      auto v = ConvertLike(s.stored[m->slot], value);
      if (!v) return std::unexpected(v.error());
      if (v->type() == host::VarType::Single) {
        const auto checked = IsExtent(s.kind->stored_names[m->slot]) ? Extent(*v) : Coordinate(*v);
        if (!checked) return std::unexpected(checked.error());
      }
      s.stored[m->slot] = std::move(*v);
      return {};
    }
    case MemberId::Cols:
    case MemberId::Rows: {
      const auto v = value.ToLong();
      if (!v) return std::unexpected(v.error());
      if (*v < 0 || *v > 0x7FFF) return Fail(host::kInvalidPropertyValue);
      const bool cols = m->id == MemberId::Cols;
      (cols ? s.cols : s.rows) = *v;
      (cols ? s.col_widths : s.row_heights)
          .resize(static_cast<std::size_t>(*v), cols ? kDefaultColWidth : kDefaultRowHeight);
      return {};
    }
    case MemberId::Tab: {
      const auto v = value.ToInteger();
      if (!v) return std::unexpected(v.error());
      if (*v < 0 || *v >= s.tab_count) return Fail(host::kInvalidPropertyValue);
      s.SwitchTab(*v);
      return {};
    }
    case MemberId::Tabs: {
      const auto v = value.ToInteger();
      if (!v) return std::unexpected(v.error());
      if (*v < 1) return Fail(host::kInvalidPropertyValue);
      s.tab_count = *v;
      if (s.current_tab >= s.tab_count) s.SwitchTab(s.tab_count - 1);
      return {};
    }
    case MemberId::ScaleMode: {
      const auto v = value.ToInteger();
      if (!v) return std::unexpected(v.error());
      if (*v < 0 || *v > 7) return Fail(host::kInvalidPropertyValue);
      const double old_x = s.ChildUnitX(), old_y = s.ChildUnitY();
      if (*v == kScaleUser) {
        s.user_unit_x = old_x;
        s.user_unit_y = old_y;
      }
      s.scale_mode = *v;
      s.RescaleChildren(old_x, old_y);
      return {};
    }
    case MemberId::ScaleWidth:
    case MemberId::ScaleHeight: {
      const auto v = Coordinate(value);
      if (!v) return std::unexpected(v.error());
      if (*v == 0) return Fail(host::kInvalidPropertyValue);
      const bool x = m->id == MemberId::ScaleWidth;
      const double old_x = s.ChildUnitX(), old_y = s.ChildUnitY();
      const auto inner = Get(member);
      const double inner_twips = static_cast<double>(*inner->ToSingle()) * (x ? old_x : old_y);
      if (inner_twips <= 0) return Fail(host::kInvalidPropertyValue);
      s.user_unit_x = old_x;
      s.user_unit_y = old_y;
      (x ? s.user_unit_x : s.user_unit_y) = inner_twips / static_cast<double>(*v);
      s.scale_mode = kScaleUser;
      s.RescaleChildren(old_x, old_y);
      return {};
    }
    case MemberId::Picture: {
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
    case MemberId::AutoRedraw: {
      const auto b = value.ToBool();
      if (!b) return std::unexpected(b.error());
      s.auto_redraw = *b;
      return {};
    }
    default:
      return Fail(host::kNoSuchMember);
  }
}

host::Status SimControl::Poke(std::string_view member, const Variant& value) {
  Impl& s = *impl_;
  const Member* m = s.kind->Find(member);
  if (m != nullptr && (m->id == MemberId::Width || m->id == MemberId::Height)) {
    const auto v = Extent(value);
    if (!v) return std::unexpected(v.error());
    (m->id == MemberId::Width ? s.width : s.height) = *v;
    s.Redock();
    return {};
  }
  if (m != nullptr && m->id == MemberId::Stored) {
    auto v = ConvertLike(s.stored[m->slot], value);
    if (!v) return std::unexpected(v.error());
    s.stored[m->slot] = std::move(*v);
    return {};
  }
  return Set(member, value);
}

host::Result<Variant> SimControl::Call(std::string_view member, host::Args args) {
  Impl& s = *impl_;
  const Member* m = s.kind->Find(member);
  if (m == nullptr) {
    if (s.inner) return s.inner->Call(member, args);
    return Fail(host::kNoSuchMember);
  }
  switch (m->id) {
    case MemberId::Move: {
      if (args.empty() || args.size() > (s.kind->has_size ? 4u : 2u)) {
        return Fail(kWrongArguments);
      }
      if (args.size() == 4 && s.FontSizedCombo()) return Fail(host::kReadOnly);
      float v[4] = {s.left, s.top, s.width, s.height};
      // Every argument is checked before anything moves.
      for (std::size_t i = 0; i < args.size(); ++i) {
        const auto f = i < 2 ? Coordinate(args[i]) : Extent(args[i]);
        if (!f) return std::unexpected(f.error());
        v[i] = *f;
      }
      s.core->journal.Record({.kind = JournalKind::Move,
                              .object = DisplayName(),
                              .text = {},
                              .title = {},
                              .args = {args.begin(), args.end()}});
      s.left = v[0];
      s.top = v[1];
      s.ApplySize(v[2], v[3]);
      s.Redock();
      return Variant();
    }
    case MemberId::PaintPicture: {
      if (args.size() < 3) return Fail(kWrongArguments);
      auto object = args[0].ToObject();
      if (!object) return std::unexpected(object.error());
      auto* picture = dynamic_cast<SimPicture*>(object->get());
      if (picture == nullptr || picture->handle() == 0) return Fail(kInvalidPicture);
      for (std::size_t i = 1; i < args.size(); ++i) {
        if (!args[i].IsEmpty() && !args[i].ToSingle()) return Fail(host::kTypeMismatch);
      }
      s.core->journal.Record({.kind = JournalKind::PaintPicture,
                              .object = DisplayName(),
                              .text = {},
                              .title = {},
                              .args = {args.begin(), args.end()}});
      return Variant();
    }
    case MemberId::Method: {
      const auto& method = s.kind->methods[m->slot];
      if (!method.call) return Fail(host::kNoSuchMember);
      return method.call(*this, args);
    }
    default:
      return Get(member, args);
  }
}

}  // namespace morphel::sim
