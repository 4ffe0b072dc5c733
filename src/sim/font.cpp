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

host::Result<Variant> SimFont::Get(std::string_view member, host::Args args) {
  if (!args.empty()) return Fail(host::kInvalidCall);
  if (SameName(member, "Size")) return Variant(spec_.size);
  if (SameName(member, "Name") || member.empty()) return Variant(spec_.name);
  if (SameName(member, "Bold")) return Variant::FromBool(spec_.bold);
  if (SameName(member, "Italic")) return Variant::FromBool(spec_.italic);
  if (SameName(member, "Underline")) return Variant::FromBool(spec_.underline);
  if (SameName(member, "Strikethrough")) return Variant::FromBool(spec_.strikethrough);
  if (SameName(member, "Weight")) return Variant(static_cast<std::int16_t>(spec_.bold ? 700 : 400));
  if (SameName(member, "Charset")) return Variant(spec_.charset);
  return Fail(host::kNoSuchMember);
}

host::Status SimFont::Set(std::string_view member, const Variant& value, host::Args args) {
  if (!args.empty()) return Fail(host::kInvalidCall);
  auto flag = [&](bool& field) -> host::Status {
    const auto b = value.ToBool();
    if (!b) return std::unexpected(b.error());
    field = *b;
    Changed();
    return {};
  };
  if (SameName(member, "Size")) {
    const auto size = value.ToSingle();
    if (!size) return std::unexpected(size.error());
    if (!(*size > 0 && *size <= kMaxFontSize)) return Fail(host::kInvalidPropertyValue);
    spec_.size = *size;
    Changed();
    return {};
  }
  if (SameName(member, "Name")) {
    auto name = value.ToText();
    if (!name) return std::unexpected(name.error());
    if (name->empty()) return Fail(host::kInvalidPropertyValue);
    spec_.name = std::move(*name);
    Changed();
    return {};
  }
  if (SameName(member, "Bold")) return flag(spec_.bold);
  if (SameName(member, "Italic")) return flag(spec_.italic);
  if (SameName(member, "Underline")) return flag(spec_.underline);
  if (SameName(member, "Strikethrough")) return flag(spec_.strikethrough);
  if (SameName(member, "Weight")) {
    const auto weight = value.ToInteger();
    if (!weight) return std::unexpected(weight.error());
    if (*weight < 0 || *weight > 1000) return Fail(host::kInvalidPropertyValue);
    spec_.bold = *weight >= 550;
    Changed();
    return {};
  }
  if (SameName(member, "Charset")) {
    const auto charset = value.ToInteger();
    if (!charset) return std::unexpected(charset.error());
    spec_.charset = *charset;
    Changed();
    return {};
  }
  return Fail(host::kNoSuchMember);
}

host::Result<Variant> SimFont::Call(std::string_view member, host::Args args) {
  if (args.empty()) return Get(member);
  return Fail(host::kNoSuchMember);
}

void SimFont::Assign(const FontSpec& spec) {
  spec_ = spec;
  Changed();
}

void SimFont::Changed() {
  if (on_change_) on_change_();
}

}  // namespace morphel::sim
