/*
 * Carries out the font, background picture and PaintPicture members for forms and controls. The
 * caller passes a member id with its own font or picture, and values are checked before anything
 * changes. A let of Font copies the style into the existing font, while a let of Picture replaces
 * the caller's pointer, so the picture is then shared with whoever gave it.
 */
#include "shared_members.h"

#include <string_view>

#include "morphel/host/errors.h"
#include "runtime_core.h"

namespace morphel::sim {

namespace {

// The font value that an old Font... member reaches.
std::string_view FontValueOf(MemberId id) {
  // The default takes every id not listed, so callers must pass only font members and deal with
  // Font itself beforehand.
  switch (id) {
    case MemberId::FontName:
      return "Name";
    case MemberId::FontSize:
      return "Size";
    case MemberId::FontBold:
      return "Bold";
    case MemberId::FontItalic:
      return "Italic";
    case MemberId::FontUnderline:
      return "Underline";
    default:
      return "Strikethrough";
  }
}

}  // namespace

host::Result<host::Variant> GetFontMember(MemberId id, const std::shared_ptr<Font>& font) {
  if (id == MemberId::Font) return host::Variant(host::ObjectPtr(font));
  return font->Get(FontValueOf(id));
}

host::Result<host::Variant> GetFontValue(MemberId id, Font& font) {
  return font.Get(FontValueOf(id));
}

host::Status SetFontMember(MemberId id, Font& font, const host::Variant& value) {
  if (id != MemberId::Font) return font.Set(FontValueOf(id), value);
  auto object = value.ToObject();
  if (!object) return host::FailureOf(object);
  auto* other = dynamic_cast<Font*>(object->get());
  if (other == nullptr) return host::Fail(host::kTypeMismatch);
  // The font object stays the same and only its style changes, so code that already holds this
  // font sees the new values.
  font.Assign(other->style());
  return {};
}

host::Result<host::Variant> GetPictureMember(MemberId id, const std::shared_ptr<Picture>& picture,
                                             bool auto_redraw) {
  if (id == MemberId::AutoRedraw) return host::Variant::FromBool(auto_redraw);
  if (id != MemberId::Picture) return host::Fail(host::kNoSuchMember);
  return host::Variant(host::ObjectPtr(picture));
}

host::Status SetPictureMember(MemberId id, std::shared_ptr<Picture>& picture, bool& auto_redraw,
                              const host::Variant& value) {
  if (id == MemberId::AutoRedraw) return host::Store(value.ToBool(), auto_redraw);
  if (id != MemberId::Picture) return host::Fail(host::kNoSuchMember);
  // Nothing (or Empty) clears the picture.
  if (value.IsEmpty() || (value.AsObject() != nullptr && !*value.AsObject())) {
    // An empty picture with handle 0 stands in for a null pointer, so readers still get an object
    // whose handle and sizes are 0.
    picture = std::make_shared<Picture>(0, 0.0f, 0.0f);
    return {};
  }
  auto object = value.ToObject();
  if (!object) return host::FailureOf(object);
  // The cast shares ownership with the object given; an object of another class yields null and a
  // type mismatch, and the old picture stays.
  auto given = std::dynamic_pointer_cast<Picture>(*object);
  if (!given) return host::Fail(host::kTypeMismatch);
  picture = std::move(given);
  return {};
}

host::Result<host::Variant> PaintPicture(RuntimeCore& core, const std::string& object,
                                         host::Args args, std::size_t max_args) {
  // The least is three: the picture, x and y.
  if (args.size() < 3 || args.size() > max_args) return host::Fail(kWrongArguments);
  auto given = args[0].ToObject();
  if (!given) return host::FailureOf(given);
  auto* picture = dynamic_cast<Picture*>(given->get());
  // An object that is not a picture and a picture with handle 0 fail alike.
  if (picture == nullptr || picture->handle() == 0) return host::Fail(kInvalidPicture);
  for (std::size_t i = 1; i < args.size(); ++i) {
    // An Empty argument passes as left out, x and y included; others must convert to Single. Every
    // check comes before Record, so a refused call leaves no journal entry.
    if (!args[i].IsEmpty() && !args[i].ToSingle()) return host::Fail(host::kTypeMismatch);
  }
  core.journal.Record({.kind = JournalKind::PaintPicture,
                       .object = object,
                       .text = {},
                       .title = {},
                       .args = {args.begin(), args.end()}});
  return host::Variant();
}

}  // namespace morphel::sim
