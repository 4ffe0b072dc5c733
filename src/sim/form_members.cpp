// The members of a simulated form: its table by name, and Get, Set and Call by member group.

#include "control_kind.h"
#include "form_impl.h"
#include "morphel/host/errors.h"
#include "morphel/host/member_table.h"
#include "shared_members.h"
#include "values.h"

namespace morphel::sim {

namespace {

using host::Fail;
using host::Variant;
using FormTable = host::MemberTable<MemberId>;

// The MDI table holds the members both sorts of form answer to, and the plain form's table is
// built from it, so a member added to the first list appears on both. A name absent from the
// chosen table fails with kNoSuchMember in Get, Set and Call before their switches run.
const FormTable& MembersOf(bool mdi) {
  static const FormTable mdi_table = {{"Name", MemberId::Name},
                                      {"Caption", MemberId::Caption},
                                      {"Tag", MemberId::Tag},
                                      {"Left", MemberId::Left},
                                      {"Top", MemberId::Top},
                                      {"Width", MemberId::Width},
                                      {"Height", MemberId::Height},
                                      {"ScaleWidth", MemberId::ScaleWidth},
                                      {"ScaleHeight", MemberId::ScaleHeight},
                                      {"WindowState", MemberId::WindowState},
                                      {"Picture", MemberId::Picture},
                                      {"Move", MemberId::Move},
                                      {"Visible", MemberId::Visible},
                                      {"Enabled", MemberId::Enabled},
                                      {"Controls", MemberId::Controls},
                                      {"Count", MemberId::Count},
                                      {"Show", MemberId::Show},
                                      {"Hide", MemberId::Hide},
                                      {"Refresh", MemberId::Refresh}};
  // Initialized after mdi_table, which it copies; the two statics must stay in this order. Both
  // are built once, on the first call, whichever table that call asks for.
  static const FormTable form_table = [] {
    FormTable t = mdi_table;
    for (const auto& [name, id] :
         {std::pair<std::string_view, MemberId>{"ScaleMode", MemberId::ScaleMode},
          {"ScaleLeft", MemberId::ScaleLeft},
          {"ScaleTop", MemberId::ScaleTop},
          {"BorderStyle", MemberId::BorderStyle},
          {"ControlBox", MemberId::ControlBox},
          {"Font", MemberId::Font},
          {"FontName", MemberId::FontName},
          {"FontSize", MemberId::FontSize},
          {"FontBold", MemberId::FontBold},
          {"FontItalic", MemberId::FontItalic},
          {"FontUnderline", MemberId::FontUnderline},
          {"FontStrikethru", MemberId::FontStrikethru},
          {"AutoRedraw", MemberId::AutoRedraw},
          {"PaintPicture", MemberId::PaintPicture},
          {"Cls", MemberId::Cls}}) {
      t.insert_or_assign(name, id);
    }
    return t;
  }();
  return mdi ? mdi_table : form_table;
}

const MemberId* Find(const Form::Impl& s, std::string_view member) {
  return MembersOf(s.mdi).find(member);
}

host::Result<Variant> GetGeometry(const Form::Impl& s, MemberId id) {
  switch (id) {
    case MemberId::Left:
      return Variant(s.rect.left);
    case MemberId::Top:
      return Variant(s.rect.top);
    case MemberId::Width:
      return Variant(s.rect.width);
    case MemberId::Height:
      return Variant(s.rect.height);
    case MemberId::WindowState:
      return Variant(std::int16_t{s.window_state});
    case MemberId::Visible:
      return Variant::FromBool(s.visible);
    default:
      return Fail(host::kNoSuchMember);
  }
}

host::Status SetGeometry(Form::Impl& s, MemberId id, const Variant& value) {
  switch (id) {
    case MemberId::Left:
    case MemberId::Top: {
      if (s.window_state != host::kWindowNormal) return Fail(host::kMinimizedOrMaximized);
      Form::Impl::Rect r = s.rect;
      if (auto v = host::Store(Coordinate(value), id == MemberId::Left ? r.left : r.top); !v) {
        return v;
      }
      return s.Place(r);
    }
    case MemberId::Width:
    case MemberId::Height: {
      if (s.window_state != host::kWindowNormal) return Fail(host::kMinimizedOrMaximized);
      Form::Impl::Rect r = s.rect;
      if (auto v = host::Store(Extent(value), id == MemberId::Width ? r.width : r.height); !v) {
        return v;
      }
      return s.Place(r);
    }
    case MemberId::WindowState: {
      const auto v = value.ToInteger();
      if (!v) return host::FailureOf(v);
      return s.SetWindowState(*v);
    }
    case MemberId::Visible:
      return host::Store(value.ToBool(), s.visible);
    default:
      return Fail(host::kNoSuchMember);
  }
}

host::Result<Variant> Move(Form::Impl& s, host::Args args) {
  if (args.empty() || args.size() > 4) return Fail(kWrongArguments);
  if (s.window_state != host::kWindowNormal) return Fail(host::kMinimizedOrMaximized);
  float v[4] = {s.rect.left, s.rect.top, s.rect.width, s.rect.height};
  // Every argument is checked before the form moves.
  for (std::size_t i = 0; i < args.size(); ++i) {
    const auto f = i < 2 ? Coordinate(args[i]) : Extent(args[i]);
    if (!f) return host::FailureOf(f);
    v[i] = *f;
  }
  s.core->journal.Record({.kind = JournalKind::Move,
                          .object = s.name,
                          .text = {},
                          .title = {},
                          .args = {args.begin(), args.end()}});
  if (auto placed = s.Place({v[0], v[1], v[2], v[3]}); !placed) return host::FailureOf(placed);
  return Variant();
}

host::Status SetScale(Form::Impl& s, MemberId id, const Variant& value) {
  auto rescale = [&](double old_x, double old_y) { s.RescaleChildren(old_x, old_y); };
  if (id == MemberId::ScaleMode) return s.scale.SetMode(value, s.core->screen, rescale);
  if (s.mdi) return Fail(host::kReadOnly);
  if (id == MemberId::ScaleLeft || id == MemberId::ScaleTop) {
    return s.scale.SetOrigin(id == MemberId::ScaleLeft ? Axis::X : Axis::Y, value, s.core->screen);
  }
  const Axis axis = id == MemberId::ScaleWidth ? Axis::X : Axis::Y;
  const double inner = axis == Axis::X ? s.InnerWidth() : s.InnerHeight();
  return s.scale.SetExtent(axis, value, inner, s.core->screen, rescale);
}

}  // namespace

host::Result<Variant> Form::Get(std::string_view member, host::Args args) {
  Impl& s = *impl_;
  const MemberId* found = Find(s, member);
  if (found == nullptr) return Fail(host::kNoSuchMember);
  const MemberId id = *found;
  switch (id) {
    case MemberId::Move:
    case MemberId::PaintPicture:
    case MemberId::Show:
    case MemberId::Hide:
    case MemberId::Refresh:
    case MemberId::Cls:
      return Call(member, args);
    case MemberId::Controls:
      if (!args.empty()) return s.controls_collection->Get("Item", args);
      return Variant(host::ObjectPtr(s.controls_collection));
    default:
      break;
  }
  if (!args.empty()) return Fail(kWrongArguments);
  switch (GroupOf(id)) {
    case MemberGroup::Geometry:
      return GetGeometry(s, id);
    case MemberGroup::Font:
      return GetFontMember(id, s.font);
    case MemberGroup::Scale:
      if (id == MemberId::ScaleMode) return Variant(static_cast<std::int16_t>(s.scale.mode));
      if (id == MemberId::ScaleLeft || id == MemberId::ScaleTop) {
        const Axis axis = id == MemberId::ScaleLeft ? Axis::X : Axis::Y;
        return Variant(static_cast<float>(s.scale.Origin(axis)));
      }
      return Variant(id == MemberId::ScaleWidth ? s.ClientScaleWidth() : s.ClientScaleHeight());
    case MemberGroup::Picture:
      return GetPictureMember(id, s.picture, s.auto_redraw);
    default:
      break;
  }
  switch (id) {
    case MemberId::Name:
      return Variant(s.name);
    case MemberId::Caption:
      return Variant(s.caption);
    case MemberId::Tag:
      return Variant(s.tag);
    case MemberId::BorderStyle:
      return Variant(static_cast<std::int16_t>(s.border_style));
    case MemberId::ControlBox:
      return Variant::FromBool(s.control_box);
    case MemberId::Enabled:
      return Variant::FromBool(s.enabled);
    case MemberId::Count:
      return Variant(static_cast<std::int32_t>(s.controls.size()));
    default:
      return Fail(host::kNoSuchMember);
  }
}

host::Status Form::Set(std::string_view member, const Variant& value, host::Args args) {
  Impl& s = *impl_;
  const MemberId* found = Find(s, member);
  if (found == nullptr) return Fail(host::kNoSuchMember);
  if (!args.empty()) return Fail(kWrongArguments);
  const MemberId id = *found;
  switch (GroupOf(id)) {
    case MemberGroup::Geometry:
      return SetGeometry(s, id, value);
    case MemberGroup::Font:
      return SetFontMember(id, *s.font, value);
    case MemberGroup::Scale:
      return SetScale(s, id, value);
    case MemberGroup::Picture:
      return SetPictureMember(id, s.picture, s.auto_redraw, value);
    default:
      break;
  }
  switch (id) {
    case MemberId::Name:
      return Fail(host::kSetNotAtRunTime);
    case MemberId::Caption:
      return host::Store(value.ToText(), s.caption);
    case MemberId::Tag:
      return host::Store(value.ToText(), s.tag);
    case MemberId::BorderStyle:
    case MemberId::ControlBox:
    case MemberId::Controls:
    case MemberId::Count:
      return Fail(host::kReadOnly);
    case MemberId::Enabled:
      return host::Store(value.ToBool(), s.enabled);
    default:
      return Fail(host::kNoSuchMember);
  }
}

host::Result<Variant> Form::Call(std::string_view member, host::Args args) {
  Impl& s = *impl_;
  const MemberId* found = Find(s, member);
  if (found == nullptr) return Fail(host::kNoSuchMember);
  switch (*found) {
    case MemberId::Move:
      return Move(s, args);
    case MemberId::PaintPicture:
      return PaintPicture(*s.core, s.name, args, 10);
    case MemberId::Show:
      Show();
      return Variant();
    case MemberId::Hide:
      s.visible = false;
      return Variant();
    case MemberId::Refresh:
    case MemberId::Cls:
      return Variant();
    default:
      return Get(member, args);
  }
}

}  // namespace morphel::sim
