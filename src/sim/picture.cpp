/*
 * Answers a picture's members by name, all of them read-only. Handle 0 means an empty picture,
 * which reports zero size and type 0 whatever sizes it was made with.
 */
#include "morphel/sim/picture.h"

#include "morphel/host/errors.h"
#include "morphel/host/names.h"

namespace morphel::sim {

using host::Fail;
using host::SameName;
using host::Variant;

host::Result<Variant> Picture::Get(std::string_view member, host::Args args) {
  if (!args.empty()) return Fail(host::kInvalidCall);
  // The handle is the picture's default value.
  if (SameName(member, "Handle") || member.empty()) return Variant(handle_);
  if (SameName(member, "Width")) return Variant(handle_ == 0 ? 0.0f : width_);
  if (SameName(member, "Height")) return Variant(handle_ == 0 ? 0.0f : height_);
  if (SameName(member, "Type")) return Variant(static_cast<std::int16_t>(handle_ == 0 ? 0 : 1));
  return Fail(host::kNoSuchMember);
}

// The value is not looked at: a known name fails as read-only, another as no such member.
host::Status Picture::Set(std::string_view member, const Variant&, host::Args) {
  if (SameName(member, "Handle") || SameName(member, "Width") || SameName(member, "Height") ||
      SameName(member, "Type")) {
    return Fail(host::kReadOnly);
  }
  return Fail(host::kNoSuchMember);
}

host::Result<Variant> Picture::Call(std::string_view member, host::Args args) {
  // A call without arguments is taken as a property read, so both forms give the same answer.
  if (args.empty()) return Get(member);
  return Fail(host::kNoSuchMember);
}

}  // namespace morphel::sim
