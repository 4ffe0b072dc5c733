/*
 * Runs a simulated control through member names: Get, Set and Call look a name up in the control's
 * kind and branch on the member's id and group, and names the kind lacks go to the inner object if
 * there is one. Create builds the state and the parts special kinds need. Positions and sizes are
 * kept in the units of the container, or of the form without one, so lengths in twips are
 * converted first. ApplySize refits labels and combo boxes and then runs the resize hook. Rarely
 * used state sits in a separate block that many controls go without.
 */
#include "morphel/sim/control.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>

#include "control_members.h"
#include "control_pool.h"
#include "form_impl.h"
#include "morphel/control/binding.h"
#include "morphel/frm/layout_rules.h"
#include "morphel/host/errors.h"
#include "morphel/host/parking.h"
#include "morphel/sim/form.h"
#include "morphel/sim/units.h"
#include "shared_members.h"
#include "values.h"

namespace morphel::sim {

namespace {

using host::Fail;
using host::Variant;

constexpr float kParkOffset = host::kParkingShift;

// Members that size something: a negative value is refused.
bool IsExtent(std::string_view name) {
  // The length test comes first because the subtraction would wrap around for a name shorter than
  // the suffix. RowHeight and Width match; a name such as Widths does not.
  auto ends_with = [&](std::string_view suffix) {
    return name.size() >= suffix.size() &&
           host::SameName(name.substr(name.size() - suffix.size()), suffix);
  };
  return ends_with("Height") || ends_with("Width");
}

}  // namespace

// ---- Impl ------------------------------------------------------------------------------------

ControlPtr Control::Impl::Create(std::shared_ptr<RuntimeCore> core, KindPtr kind,
                                 const std::shared_ptr<Form>& form, std::string name,
                                 std::optional<int> index, ControlPtr container, int tab) {
  // The order matters. The container and form are set before any length is converted, the state is
  // complete before the control takes it over, and self is set before code that needs a pointer to
  // the control.
  auto impl = std::make_unique<Impl>();
  Impl& s = *impl;
  s.core = std::move(core);
  s.kind = std::move(kind);
  s.form = form;
  s.form_ptr = form.get();
  s.SetContainer(container);
  s.name = std::move(name);
  s.index = index;
  s.tab = tab;
  // Works out font_sized_combo from the default Style now, since the FitToContent call further
  // down depends on it.
  s.StoredChanged();
  s.align = s.kind->default_align;
  // The first font lives inside the state, the others are separate objects: a kind with font_count
  // 3 gets `font` plus two entries in more_fonts.
  if (s.kind->font_count > 0) s.font.emplace();
  for (std::size_t i = 1; i < s.kind->font_count; ++i) {
    s.more_fonts.push_back(std::make_shared<Font>());
  }
  auto control = std::allocate_shared<Control>(PoolAllocator<Control>(), std::move(impl));
  Impl& c = control->impl();
  // FontObject and Children lock this pointer to reach the control itself.
  c.self = control;
  if (c.kind->members.contains("Caption")) c.caption = c.name;
  // The defaults are twips, while the stored size is in container units.
  if (c.kind->has_size) {
    c.width = c.ToContainerX(kDefaultWidth);
    c.height = c.ToContainerY(kDefaultHeight);
  }
  // A line has end points instead of a size, so its default length goes into x2.
  if (c.kind->object_kind == host::ObjectKind::Line) {
    c.x2 = c.ToContainerX(kDefaultWidth);
  }
  switch (c.kind->special) {
    case Special::FlexGrid:
      // One entry per column and per row, so the lists match the starting cols and rows.
      c.More().col_widths.assign(static_cast<std::size_t>(c.More().cols), kDefaultColWidth);
      c.More().row_heights.assign(static_cast<std::size_t>(c.More().rows), kDefaultRowHeight);
      break;
    case Special::DataGrid:
      c.More().columns = std::make_shared<Collection>(
          "Columns", [](host::Args) { return MakeGridColumn(kDefaultGridColumnWidth); });
      c.More().columns->Resize(2);
      break;
    case Special::GroupedGrid: {
      c.More().groups = std::make_shared<Collection>(
          "Groups", [](host::Args) { return MakeColumnGroup(kDefaultGridColumnWidth * 2); });
      // Holds the columns used while the grid has no groups. Both functions below share it, and
      // they keep it alive.
      auto own = std::make_shared<Collection>(
          "Columns", [](host::Args) { return MakeGridColumn(kDefaultGridColumnWidth); });
      own->Resize(2);
      // With groups, the grid's columns are those of its groups, in group order.
      std::weak_ptr<Collection> weak_groups = c.More().groups;
      // This list is a view, so indexes run across groups. With groups of 2 and 3 columns, Item(2)
      // is the first column of the second group. Being a view, it refuses Remove and Clear; those
      // work on a group's own Columns.
      c.More().columns = std::make_shared<Collection>(
          "Columns",
          [own, weak_groups](host::Args args) -> host::ObjectPtr {
            // With groups, a new column joins the last group.
            auto groups = weak_groups.lock();
            std::shared_ptr<Collection> target = own;
            if (groups && !groups->items().empty()) {
              auto* last = dynamic_cast<Item*>(groups->items().back().get());
              if (last && last->columns()) target = last->columns();
            }
            // The arguments go on unchanged, so an index counts within the target list. With
            // groups of 2 and 3 columns, Add(1) places the column second in the last group, which
            // is position 3 of the whole view.
            auto added = target->Call("Add", args);
            // A null result makes the outer Add fail with an invalid call.
            if (!added || added->AsObject() == nullptr) return nullptr;
            return *added->AsObject();
          },
          [own, weak_groups]() {
            auto groups = weak_groups.lock();
            if (!groups || groups->items().empty()) return own->items();
            std::vector<host::ObjectPtr> all;
            for (const auto& g : groups->items()) {
              auto* item = dynamic_cast<Item*>(g.get());
              if (item && item->columns()) {
                for (auto& col : item->columns()->items()) all.push_back(col);
              }
            }
            return all;
          });
      break;
    }
    case Special::ListView:
      c.More().headers = std::make_shared<Collection>("ColumnHeaders", [](host::Args args) {
        // Add([Index], [Key], [Text], [Width])
        std::string text;
        float width = kDefaultGridColumnWidth;
        // A text that cannot be converted becomes empty, and a missing or refused width falls back
        // to the default, so a bad argument does not stop the header from being added.
        if (args.size() > 2) text = args[2].ToText().value_or(std::string());
        if (args.size() > 3) width = Extent(args[3]).value_or(width);
        return MakeColumnHeader(text, width);
      });
      // Without this, Add would read the first argument as a position and could refuse it; now
      // headers go to the end in the order they are added.
      c.More().headers->SetPositionalAdd(false);
      break;
    case Special::PictureBox:
      c.More().picture = std::make_shared<Picture>(0, 0.0f, 0.0f);
      break;
    case Special::UserControl:
      c.More().site = std::make_shared<Site>(control, c.core);
      // The extender starts at the size the component keeps.
      c.width = c.ToContainerX(control::kSquareTwips);
      c.height = c.ToContainerY(control::kSquareTwips);
      break;
    case Special::Label:
    case Special::ComboBox: {
      // The font lives in the control's state: it cannot outlive it.
      c.font->SetOnChange([state = &c] { state->FitToContent(); });
      c.FitToContent();
      break;
    }
    default:
      break;
  }
  // Other kinds with a Picture member start with an empty picture too. The second test keeps the
  // one already made for a picture box.
  if (c.kind->members.contains("Picture") && !(c.extra && c.extra->picture)) {
    c.More().picture = std::make_shared<Picture>(0, 0.0f, 0.0f);
  }
  return control;
}

// The nearest owner decides: a live container first, then the form. With neither left the twips
// are returned unchanged.
float Control::Impl::ToContainerX(float twips) const {
  if (Control* c = LiveContainer()) return c->ToScaleX(twips);
  if (Form* f = LiveForm()) return f->ToScaleX(twips);
  return twips;
}
float Control::Impl::ToContainerY(float twips) const {
  if (Control* c = LiveContainer()) return c->ToScaleY(twips);
  if (Form* f = LiveForm()) return f->ToScaleY(twips);
  return twips;
}
float Control::Impl::FromContainerX(float units) const {
  if (Control* c = LiveContainer()) return c->FromScaleX(units);
  if (Form* f = LiveForm()) return f->FromScaleX(units);
  return units;
}
float Control::Impl::FromContainerY(float units) const {
  if (Control* c = LiveContainer()) return c->FromScaleY(units);
  if (Form* f = LiveForm()) return f->FromScaleY(units);
  return units;
}

// Follows the same order as the conversions, but gives the origin of the owner's scale, or 0 when
// there is no owner.
float Control::Impl::OriginX() const {
  if (Control* c = LiveContainer()) return static_cast<float>(c->impl().Scale().Origin(Axis::X));
  if (Form* f = LiveForm()) return static_cast<float>(f->impl().scale.Origin(Axis::X));
  return 0;
}
float Control::Impl::OriginY() const {
  if (Control* c = LiveContainer()) return static_cast<float>(c->impl().Scale().Origin(Axis::Y));
  if (Form* f = LiveForm()) return static_cast<float>(f->impl().scale.Origin(Axis::Y));
  return 0;
}

std::shared_ptr<Font> Control::Impl::FontObject(std::size_t slot) const {
  // Slot 0 is the font inside the state, so slot 2 maps to more_fonts[1]. A slot past the end
  // gives null.
  if (slot > 0) return slot - 1 < more_fonts.size() ? more_fonts[slot - 1] : nullptr;
  // The returned pointer shares ownership of the control while pointing at the font inside it; the
  // font has no count of its own.
  if (!font) return nullptr;
  // Held by a script or a host, the font keeps its control, and so itself, alive.
  return std::shared_ptr<Font>(self.lock(), const_cast<Font*>(&*font));
}

// Controls without the extra block share one default scale, so reading the scale does not create
// that block.
const UserScale& Control::Impl::Scale() const {
  static const UserScale kOwnNone;
  return extra ? extra->scale : kOwnNone;
}

// Twips per unit for the children of this control. Only a picture box has a scale of its own;
// children of other containers are placed in twips, hence 1.0.
double Control::Impl::ChildUnitX() const {
  return kind->special == Special::PictureBox ? Scale().Twips(Axis::X, core->screen) : 1.0;
}
double Control::Impl::ChildUnitY() const {
  return kind->special == Special::PictureBox ? Scale().Twips(Axis::Y, core->screen) : 1.0;
}

// Takes sizes in container units. `changed` compares the requested size with the old one before
// the refit, so the hook runs for a new request even if FitToContent then sets the size back.
void Control::Impl::ApplySize(float new_width, float new_height) {
  const bool changed = new_width != width || new_height != height;
  width = new_width;
  height = new_height;
  if (kind->special == Special::Label || kind->special == Special::ComboBox) FitToContent();
  // The hook may size the control again; that nested change runs the hook once more, and a
  // size it leaves unchanged ends the chain.
  if (changed && extra && extra->resize_hook && extra->hook_depth < 16) {
    ++extra->hook_depth;
    // Calls a copy, because the hook may replace or clear resize_hook while it is running.
    auto hook = extra->resize_hook;
    hook();
    --extra->hook_depth;
  }
}

void Control::Impl::FitToContent() {
  // Only labels and combo boxes size themselves, and only from a font of their own.
  const bool fits = kind->special == Special::Label || kind->special == Special::ComboBox;
  if (!fits || !font) return;
  const FontSpec& f = font->style();
  const double tpp_x = core->screen.twips_per_pixel_x();
  const double tpp_y = core->screen.twips_per_pixel_y();
  if (kind->special == Special::ComboBox) {
    // A combo box whose style does not follow the font keeps its height. In neither case is the
    // width touched.
    if (!FontSizedCombo()) return;
    height = ToContainerY(static_cast<float>(frm::SelfSizedComboHeight(f.size, tpp_y)));
    return;
  }
  // Label text decides both width and height, but only while AutoSize is on. The extent is
  // measured in twips and converted before it is stored.
  if (!auto_size) return;
  const frm::TextExtent extent = frm::SelfSizedLabel(caption, f.size, tpp_x, tpp_y);
  width = ToContainerX(static_cast<float>(extent.width));
  height = ToContainerY(static_cast<float>(extent.height));
}

// Multiplies all stored coordinates, whether the kind uses them or not. The product is formed in
// double and rounded to float once.
void Control::Impl::Rescale(double fx, double fy) {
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

// Takes twips and converts them, because positions are in container units. A line moves by both
// end points, which keeps its length.
void Control::Impl::Shift(float twips) {
  const float units = ToContainerX(twips);
  if (kind->object_kind == host::ObjectKind::Line) {
    x1 += units;
    x2 += units;
  } else {
    left += units;
  }
}

// Caches whether the combo box takes its height from the font, so FitToContent need not look up
// Style. Must run after each change to a stored value. A missing Style or one that is not an
// Integer counts as following the font.
void Control::Impl::StoredChanged() {
  if (kind->special != Special::ComboBox) return;
  const Member* style = kind->Find("Style");
  if (style == nullptr) {
    font_sized_combo = true;
    return;
  }
  const Variant& value = StoredAt(style->slot);
  font_sized_combo = value.type() != host::VarType::Integer ||
                     frm::ComboSizesToFont(value.ToInteger().value_or(0));
}

// Finds direct children by scanning the form's controls; grandchildren are not included. The
// returned list owns its entries, so callers can change controls while walking it.
std::vector<ControlPtr> Control::Impl::Children() const {
  std::vector<ControlPtr> out;
  auto f = form.lock();
  auto me = self.lock();
  if (!f || !me) return out;
  for (auto& c : f->SimControls()) {
    if (c->container() == me) out.push_back(c);
  }
  return out;
}

// Call it after the scale has changed, with the units from before, so the children stay in place
// on screen. Going from 15 twips per unit to 1 gives a factor of 15: a left of 100 becomes 1500,
// which is 1500 twips both times.
void Control::Impl::RescaleChildren(double old_x, double old_y) {
  const double fx = old_x / ChildUnitX();
  const double fy = old_y / ChildUnitY();
  for (auto& c : Children()) c->impl().Rescale(fx, fy);
}

// Hides a page by moving its children away instead of changing their visibility. Going from tab 0
// to tab 1 shifts children of tab 0 by minus the offset and those of tab 1 by plus the offset;
// other tabs stay parked. The early return matters, since the same children would otherwise be
// shifted out and back, with possible rounding.
void Control::Impl::SwitchTab(int new_tab) {
  if (new_tab == current_tab) return;
  const int old_tab = current_tab;
  current_tab = new_tab;
  for (auto& c : Children()) {
    auto& ci = c->impl();
    if (ci.tab == old_tab) ci.Shift(-kParkOffset);
    if (ci.tab == new_tab) ci.Shift(kParkOffset);
  }
}

// ---- Control --------------------------------------------------------------------------------

Control::Control(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}
// Defined here and not in the header, because destroying the unique_ptr needs the complete Impl.
Control::~Control() = default;

host::ObjectKind Control::Kind() const {
  return impl_->kind->object_kind;
}
std::string_view Control::ClassName() const {
  return impl_->kind->type_name;
}
engine::RegistrySlot& Control::HeldRegistrySlot() {
  return impl_->engine_slot;
}
void Control::PrefetchForPass() const {
  // The cache lines of the state that a pass reads (control_impl.h keeps them first, up to the
  // first font): five of them, six where the state does not start at a line.
  const auto start = reinterpret_cast<std::uintptr_t>(impl_.get());
  const auto end = reinterpret_cast<std::uintptr_t>(&impl_->more_fonts);
  // Masking rounds the start down to a 64-byte boundary: 4112 becomes 4096. Starting at the
  // unrounded address could step over the last line. Prefetches are hints and do not change any
  // state.
  for (std::uintptr_t line = start & ~std::uintptr_t{63}; line < end; line += 64) {
    __builtin_prefetch(reinterpret_cast<const void*>(line));
  }
}
void Control::PrefetchDeeperForPass() const {
  // A grid's column count and widths, the object behind a control (looked at for each member
  // it lacks) and its resize hook sit in the rarely used part, which lies apart; a Tag longer
  // than the few characters kept inside the text has memory of its own.
  const Impl& s = *impl_;
  if (const Impl::Extra* extra = s.extra.get()) {
    __builtin_prefetch(&extra->cols);
    __builtin_prefetch(&extra->col_widths);
    __builtin_prefetch(&extra->inner);
    __builtin_prefetch(&extra->resize_hook);
  }
  __builtin_prefetch(s.tag.data());
}
const std::string& Control::name() const {
  return impl_->name;
}
std::optional<int> Control::index() const {
  return impl_->index;
}
std::string Control::DisplayName() const {
  // Tests whether there is an index, not its value, so element 0 of an array is shown with "(0)".
  if (!impl_->index) return impl_->name;
  return impl_->name + "(" + std::to_string(*impl_->index) + ")";
}
std::shared_ptr<Form> Control::form() const {
  return impl_->form.lock();
}
std::shared_ptr<Control> Control::container() const {
  return impl_->container.lock();
}
int Control::tab() const {
  return impl_->tab;
}
std::shared_ptr<Font> Control::font() const {
  return impl_->FontObject(0);
}

// Converts twips to the units this control gives its children. In a picture box with 15 twips per
// unit, 300 twips become 20; FromScaleX multiplies to go back.
float Control::ToScaleX(float twips) const {
  return static_cast<float>(static_cast<double>(twips) / impl_->ChildUnitX());
}
float Control::ToScaleY(float twips) const {
  return static_cast<float>(static_cast<double>(twips) / impl_->ChildUnitY());
}
float Control::FromScaleX(float units) const {
  return static_cast<float>(static_cast<double>(units) * impl_->ChildUnitX());
}
float Control::FromScaleY(float units) const {
  return static_cast<float>(static_cast<double>(units) * impl_->ChildUnitY());
}

// Passing null detaches the inner object, after which names the kind lacks fail as unknown
// members.
void Control::SetInner(host::ObjectPtr inner) {
  impl_->More().inner = std::move(inner);
}
// Null unless Create built this control as a user control.
std::shared_ptr<Site> Control::site() {
  return impl_->extra ? impl_->extra->site : nullptr;
}
void Control::SetResizeHook(std::function<void()> hook) {
  impl_->More().resize_hook = std::move(hook);
}

// For callers that only need to know whether a value is there: the error number is dropped.
std::optional<Variant> Control::Peek(std::string_view member, host::Args args) {
  auto v = Get(member, args);
  if (!v) return std::nullopt;
  return std::move(*v);
}

host::Result<Variant> Control::Get(std::string_view member, host::Args args) {
  Impl& s = *impl_;
  const Member* m = s.kind->Find(member);
  if (m == nullptr) {
    // The control's own members win, so the inner object is asked only for names the kind does not
    // have.
    if (host::Object* inner = s.Inner()) return inner->Get(member, args);
    return Fail(host::kNoSuchMember);
  }
  // Indexed properties take their index; an object-valued member passes it to the object's Item.
  switch (m->id) {
    case MemberId::ColWidth:
    case MemberId::RowHeight:
      return GetGrid(s, *m, args);
    // A method read like a property is called. This cannot loop, because Call handles these same
    // ids itself and sends only other ids back to Get.
    case MemberId::Move:
    case MemberId::PaintPicture:
    case MemberId::Method:
      return Call(member, args);
    default:
      break;
  }
  if (!args.empty()) {
    // Reads the member without arguments first, then passes them to the object it holds: a member
    // holding a collection, read with 1, gives the second entry. A plain value or a null object
    // fails with wrong arguments.
    auto object = Get(member);
    if (!object) return object;
    if (const auto* o = object->AsObject(); o != nullptr && *o) return (*o)->Get("Item", args);
    return Fail(kWrongArguments);
  }
  switch (GroupOf(m->id)) {
    case MemberGroup::Geometry:
      return GetGeometry(s, *m);
    case MemberGroup::Font:
      // Only the Font object depends on the member's slot; single font values always come from the
      // first font.
      if (m->id == MemberId::Font) return GetFontMember(m->id, s.FontObject(m->slot));
      return GetFontValue(m->id, s.FontAt(0));
    case MemberGroup::Scale:
      return GetScale(s, *m);
    case MemberGroup::Grid:
      return GetGrid(s, *m, args);
    case MemberGroup::Picture:
      return GetPictureMember(m->id, s.More().picture, s.More().auto_redraw);
    case MemberGroup::Own:
      break;
  }
  switch (m->id) {
    case MemberId::Name:
      return Variant(s.name);
    case MemberId::Tag:
      return Variant(s.tag);
    case MemberId::Index:
      // A control outside a control array has no index, which is an error here and not a zero.
      if (!s.index) return Fail(host::kNotAnArray);
      return Variant(static_cast<std::int16_t>(*s.index));
    case MemberId::Caption:
      return Variant(s.caption);
    case MemberId::AutoSize:
      return Variant::FromBool(s.auto_size);
    case MemberId::Stored:
      return s.StoredAt(m->slot);
    default:
      return Fail(host::kNoSuchMember);
  }
}

host::Status Control::Set(std::string_view member, const Variant& value, host::Args args) {
  Impl& s = *impl_;
  const Member* m = s.kind->Find(member);
  if (m == nullptr) {
    if (host::Object* inner = s.Inner()) return inner->Set(member, value, args);
    return Fail(host::kNoSuchMember);
  }
  // Tested before the arguments and the value, so a read-only member reports that first. Some
  // members can be written until the runtime is in user mode.
  if (m->read_only || (m->read_only_at_run_time && s.core->user_mode)) {
    return Fail(host::kReadOnly);
  }
  // These two need their arguments as row or column, so they leave before the test that refuses
  // arguments.
  if (m->id == MemberId::ColWidth || m->id == MemberId::RowHeight) {
    return SetGrid(s, *m, value, args);
  }
  if (!args.empty()) return Fail(kWrongArguments);
  switch (GroupOf(m->id)) {
    case MemberGroup::Geometry:
      return SetGeometry(*this, *m, value);
    case MemberGroup::Font:
      return SetFontMember(m->id, s.FontAt(m->id == MemberId::Font ? m->slot : 0), value);
    case MemberGroup::Scale:
      return SetScale(s, *m, value);
    case MemberGroup::Grid:
      return SetGrid(s, *m, value, args);
    case MemberGroup::Picture:
      return SetPictureMember(m->id, s.More().picture, s.More().auto_redraw, value);
    case MemberGroup::Own:
      break;
  }
  switch (m->id) {
    case MemberId::Name:
      return Fail(host::kSetNotAtRunTime);
    case MemberId::Tag:
      return host::Store(value.ToText(), s.tag);
    case MemberId::Index:
      return Fail(host::kReadOnly);
    case MemberId::Caption: {
      auto stored = host::Store(value.ToText(), s.caption);
      // The text decides the size of an AutoSize label, so it is refitted, but only after the text
      // was stored.
      if (stored) s.FitToContent();
      return stored;
    }
    case MemberId::AutoSize: {
      auto stored = host::Store(value.ToBool(), s.auto_size);
      if (stored) s.FitToContent();
      return stored;
    }
    case MemberId::Stored: {
      // The current value serves as the model, so a stored member keeps its type through each
      // assignment.
      auto v = ConvertLike(s.StoredAt(m->slot), value);
      if (!v) return host::FailureOf(v);
      if (v->type() == host::VarType::Single) {
        // The name decides whether negative numbers are refused as sizes or the value is checked
        // as a coordinate. This happens before the write, so a refused value changes nothing.
        const auto checked = IsExtent(s.kind->stored_names[m->slot]) ? Extent(*v) : Coordinate(*v);
        if (!checked) return host::FailureOf(checked);
      }
      s.stored.Set(m->slot, std::move(*v));
      // The member just written may be Style, so the cached combo box flag is worked out again.
      s.StoredChanged();
      return {};
    }
    default:
      return Fail(host::kNoSuchMember);
  }
}

// Writes on behalf of the host and not of a script. Width, Height and stored members skip the
// read-only tests in Set, and stored ones skip the range check too. Other members take the normal
// path through Set.
host::Status Control::Poke(std::string_view member, const Variant& value) {
  Impl& s = *impl_;
  const Member* m = s.kind->Find(member);
  if (m != nullptr && (m->id == MemberId::Width || m->id == MemberId::Height)) {
    // Writes the size directly instead of going through ApplySize, so the given value is not
    // refitted to the content here.
    const auto v = s.SizeIn(m->id == MemberId::Width ? Axis::X : Axis::Y, value);
    if (!v) return host::FailureOf(v);
    (m->id == MemberId::Width ? s.width : s.height) = *v;
    s.Redock();
    return {};
  }
  if (m != nullptr && m->id == MemberId::Stored) {
    auto v = ConvertLike(s.StoredAt(m->slot), value);
    if (!v) return host::FailureOf(v);
    s.stored.Set(m->slot, std::move(*v));
    s.StoredChanged();
    return {};
  }
  return Set(member, value);
}

host::Result<Variant> Control::Call(std::string_view member, host::Args args) {
  Impl& s = *impl_;
  const Member* m = s.kind->Find(member);
  if (m == nullptr) {
    if (host::Object* inner = s.Inner()) return inner->Call(member, args);
    return Fail(host::kNoSuchMember);
  }
  switch (m->id) {
    case MemberId::Move:
      return MoveControl(*this, args);
    case MemberId::PaintPicture:
      return PaintPicture(*s.core, DisplayName(), args, args.size());
    case MemberId::Method: {
      const auto& method = s.kind->methods[m->slot];
      // A kind can list a method without a function behind it; calling an empty function would
      // throw, so it is reported as an unknown member.
      if (!method.call) return Fail(host::kNoSuchMember);
      return method.call(*this, args);
    }
    default:
      // Properties used with call syntax are read, and their arguments then serve as an index.
      return Get(member, args);
  }
}

}  // namespace morphel::sim
