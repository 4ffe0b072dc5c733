#pragma once
// The component's public members: name, kind, dispatch identifier and description, in the order
// of its interfaces.

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

#include "morphel/export.h"

namespace morphel::control {

enum class MemberKind { Property, Method, Event };

struct MemberInfo {
  std::string_view name;
  MemberKind kind;
  std::int32_t dispid;
  std::string_view description;  // empty for members that carry none
  bool browsable = true;
};

// Properties and methods of the default interface, then the events, each in interface order.
MORPHEL_EXPORT std::span<const MemberInfo> Members();

// The member called `name` (compared as the host compares names); null when there is none.
MORPHEL_EXPORT const MemberInfo* FindMember(std::string_view name);
// The property or method with dispatch identifier `dispid` (events have their own, separate
// identifiers and are found with FindEvent); null when there is none.
MORPHEL_EXPORT const MemberInfo* FindMember(std::int32_t dispid);
MORPHEL_EXPORT const MemberInfo* FindEvent(std::int32_t dispid);

// Dispatch identifiers of the events.
inline constexpr std::int32_t kBeforeResizeId = 1;
inline constexpr std::int32_t kResizeCompleteId = 2;

}  // namespace morphel::control
