// The component reached late-bound, by member name or by dispatch identifier, as a host that
// knows only its type library reaches it.

#include "morphel/control/morphel.h"
#include "morphel/host/errors.h"
#include "morphel/host/names.h"

namespace morphel::control {
namespace {

// The optional arguments of SaveForm and RestoreForm: an omitted one is Empty.
host::Result<bool> OptionalFlag(host::Args args, std::size_t i) {
  // A trailing argument left off and one passed as Empty both read as False; a value that does not
  // convert is an error, not False.
  if (i >= args.size() || args[i].IsEmpty()) return false;
  return args[i].ToBool();
}
host::Result<std::string> OptionalText(host::Args args, std::size_t i) {
  if (i >= args.size() || args[i].IsEmpty()) return std::string();
  return args[i].ToText();
}

}  // namespace

// Events are found here too, although Invoke does not accept an event's identifier.
std::optional<std::int32_t> Morphel::DispIdOf(std::string_view name) {
  const MemberInfo* member = FindMember(name);
  if (member == nullptr) return std::nullopt;
  return member->dispid;
}

host::Result<host::Variant> Morphel::Get(std::string_view member, host::Args args) {
  const MemberInfo* info = FindMember(member);
  if (info == nullptr) return host::Fail(host::kNoSuchMember);
  return InvokeMember(*info, InvokeKind::PropertyGet, args);
}

host::Status Morphel::Set(std::string_view member, const host::Variant& value, host::Args args) {
  const MemberInfo* info = FindMember(member);
  if (info == nullptr) return host::Fail(host::kNoSuchMember);
  // The new value takes the single argument slot of the call below, so an indexed write has no
  // place to go and is refused.
  if (!args.empty()) return host::Fail(host::kInvalidCall);
  auto result = InvokeMember(*info, InvokeKind::PropertyLet, host::Args(&value, 1));
  if (!result) return std::unexpected(result.error());
  return {};
}

host::Result<host::Variant> Morphel::Call(std::string_view member, host::Args args) {
  const MemberInfo* info = FindMember(member);
  if (info == nullptr) return host::Fail(host::kNoSuchMember);
  return InvokeMember(*info, InvokeKind::Method, args);
}

host::Result<host::Variant> Morphel::Invoke(std::int32_t dispid, InvokeKind kind, host::Args args) {
  const MemberInfo* info = FindMember(dispid);
  if (info == nullptr) return host::Fail(host::kNoSuchMember);
  return InvokeMember(*info, kind, args);
}

// Get, Set, Call and Invoke all end here, so the checks on kind and argument count hold by name
// and by identifier alike.
host::Result<host::Variant> Morphel::InvokeMember(const MemberInfo& member, InvokeKind kind,
                                                  host::Args args) {
  const bool wants_property = kind != InvokeKind::Method;
  // The member must suit the way it is reached: a Get of "Reset" wants a property but finds a
  // method, so it fails as if the name were unknown. Events fail for every kind.
  if (member.kind == MemberKind::Event || (member.kind == MemberKind::Property) != wants_property) {
    return host::Fail(host::kNoSuchMember);
  }
  try {
    if (member.kind == MemberKind::Property) {
      // The member row only describes the property; reading or writing the stored value needs its
      // PropertyInfo.
      const PropertyInfo* property = FindProperty(member.name);
      if (property == nullptr) return host::Fail(host::kNoSuchMember);
      if (kind == InvokeKind::PropertyGet) {
        if (!args.empty()) return host::Fail(host::kInvalidCall);
        return ValueOf(properties_, *property);
      }
      if (args.size() != 1) return host::Fail(host::kInvalidCall);
      Let(*property, args[0]);
      return host::Variant();
    }

    // This is the table's spelling, not the caller's, so the exact comparisons below are enough.
    const std::string_view name = member.name;
    if (name == "SaveForm" || name == "RestoreForm") {
      if (args.empty() || args.size() > 3) return host::Fail(host::kInvalidCall);
      if (!args[0].AsObject()) return host::Fail(host::kTypeMismatch);
      // Both optional arguments are converted before the method runs: RestoreForm records its
      // request first thing, and a bad argument must not leave that behind.
      auto flag = OptionalFlag(args, 1);
      if (!flag) return std::unexpected(flag.error());
      auto application = OptionalText(args, 2);
      if (!application) return std::unexpected(application.error());
      if (name == "SaveForm") {
        SaveForm(*args[0].AsObject(), *flag, *application);
      } else {
        RestoreForm(*args[0].AsObject(), *flag, *application);
      }
      return host::Variant();
    }
    if (!args.empty()) return host::Fail(host::kInvalidCall);
    if (name == "ResizeControls") {
      ResizeControls();
    } else if (name == "Reset") {
      Reset();
    } else if (name == "About") {
      About();
    } else if (name == "CenterForm") {
      CenterForm();
    } else {
      return host::Fail(host::kNoSuchMember);
    }
    return host::Variant();
  } catch (const host::HostError& error) {
    // The methods report failure by throwing, while late-bound callers expect a Result; the error
    // number is kept and its source dropped. Other exception types pass through.
    return host::Fail(error.number());
  }
}

}  // namespace morphel::control
