/*
 * Lets a font's style be read and written by member name, with each written value converted and
 * checked before it is stored. Every accepted write, and Assign, ends in Changed, which calls the
 * hook if one is set. A refused write leaves the style as it was and calls nothing.
 */
#include "morphel/sim/font.h"

#include "morphel/host/errors.h"
#include "morphel/host/names.h"

namespace morphel::sim {

namespace {

using host::Fail;
using host::SameName;
using host::Variant;

constexpr float kMaxFontSize = 2160;

}  // namespace

host::Result<Variant> Font::Get(std::string_view member, host::Args args) {
  if (!args.empty()) return Fail(host::kInvalidCall);
  if (SameName(member, "Size")) return Variant(style_.size);
  // An empty member name reads the font's name, as a default member would; Set has no such case.
  if (SameName(member, "Name") || member.empty()) return Variant(style_.name);
  if (SameName(member, "Bold")) return Variant::FromBool(style_.bold);
  if (SameName(member, "Italic")) return Variant::FromBool(style_.italic);
  if (SameName(member, "Underline")) return Variant::FromBool(style_.underline);
  if (SameName(member, "Strikethrough")) return Variant::FromBool(style_.strikethrough);
  // No weight is stored: it is derived from Bold, so only 700 or 400 is ever read.
  if (SameName(member, "Weight"))
    return Variant(static_cast<std::int16_t>(style_.bold ? 700 : 400));
  if (SameName(member, "Charset")) return Variant(style_.charset);
  return Fail(host::kNoSuchMember);
}

host::Status Font::Set(std::string_view member, const Variant& value, host::Args args) {
  if (!args.empty()) return Fail(host::kInvalidCall);
  auto flag = [&](bool& field) -> host::Status {
    const auto b = value.ToBool();
    if (!b) return host::FailureOf(b);
    field = *b;
    Changed();
    return {};
  };
  if (SameName(member, "Size")) {
    const auto size = value.ToSingle();
    if (!size) return host::FailureOf(size);
    // Negated so that a NaN, for which both comparisons are false, is refused as well.
    if (!(*size > 0 && *size <= kMaxFontSize)) return Fail(host::kInvalidPropertyValue);
    style_.size = *size;
    Changed();
    return {};
  }
  if (SameName(member, "Name")) {
    auto name = value.ToText();
    if (!name) return host::FailureOf(name);
    if (name->empty()) return Fail(host::kInvalidPropertyValue);
    style_.name = std::move(*name);
    Changed();
    return {};
  }
  if (SameName(member, "Bold")) return flag(style_.bold);
  if (SameName(member, "Italic")) return flag(style_.italic);
  if (SameName(member, "Underline")) return flag(style_.underline);
  if (SameName(member, "Strikethrough")) return flag(style_.strikethrough);
  if (SameName(member, "Weight")) {
    const auto weight = value.ToInteger();
    if (!weight) return host::FailureOf(weight);
    if (*weight < 0 || *weight > 1000) return Fail(host::kInvalidPropertyValue);
    // Only the flag survives: 600 sets Bold and reads back as 700, while 500 clears it and reads
    // back as 400.
    style_.bold = *weight >= 550;
    Changed();
    return {};
  }
  if (SameName(member, "Charset")) {
    const auto charset = value.ToInteger();
    if (!charset) return host::FailureOf(charset);
    style_.charset = *charset;
    Changed();
    return {};
  }
  return Fail(host::kNoSuchMember);
}

host::Result<Variant> Font::Call(std::string_view member, host::Args args) {
  if (args.empty()) return Get(member);
  return Fail(host::kNoSuchMember);
}

// Replaces the whole style with a single notification, without the range checks that Set makes.
void Font::Assign(const FontSpec& style) {
  style_ = style;
  Changed();
}

void Font::Changed() {
  if (on_change_) on_change_();
}

}  // namespace morphel::sim
