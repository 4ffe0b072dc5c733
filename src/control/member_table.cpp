/*
 * Builds the component's member list at compile time and looks members up in it. Properties come
 * from the property table, methods are slotted in behind the property they name, and events close
 * the list. Lookups scan that one constant array, by name or by identifier, and give null when
 * nothing matches.
 */
#include "morphel/control/member_table.h"

#include <array>

#include "control/property_table.h"
#include "morphel/host/names.h"

namespace morphel::control {
namespace {

constexpr MemberKind kMethod = MemberKind::Method;
constexpr MemberKind kEvent = MemberKind::Event;

// The identifier the host reserves for a control's about box.
constexpr std::int32_t kAboutBoxId = -552;

// A method, with the property after which the interface lists it.
struct MethodRow {
  // Must equal a property's name exactly, case included; otherwise the method never gets into the
  // list.
  std::string_view after;
  MemberInfo info;
};

// Methods that name the same property are listed in the order of these rows, so SaveForm comes
// before RestoreForm.
constexpr std::array kMethods{
    MethodRow{"Resolution",
              {"SaveForm", kMethod, 0x60030058,
               "Saves the current size and location of the form and all its controls"}},
    MethodRow{"Resolution",
              {"RestoreForm", kMethod, 0x60030059,
               "Restores the size and location of the form and all controls to the values that "
               "were last saved using the SaveForm method"}},
    MethodRow{"ResizeFonts",
              {"ResizeControls", kMethod, 0x6003005A,
               "Resizes all controls on the form using the aspect ratio of the current form size "
               "to the size of the form when it was loaded"}},
    MethodRow{"AutoCenterForm",
              {"Reset", kMethod, 0x6003005B,
               "Resets the control's saved information regarding form and controls sizes and "
               "positions and takes current information as a reference in subsequent resize "
               "actions."}},
    MethodRow{"AutoCenterForm", {"About", kMethod, kAboutBoxId, "Shows the 'About' information"}},
    MethodRow{"AutoCenterForm",
              {"CenterForm", kMethod, 0x6003005C, "Centers the form on the screen"}},
};

constexpr std::array kEvents{
    MemberInfo{"BeforeResize", kEvent, kBeforeResizeId,
               "Triggers before the resizing / repositioning process starts"},
    MemberInfo{"ResizeComplete", kEvent, kResizeCompleteId,
               "Triggers after the resizing / repositioning process completes"},
};

// The default interface: each property from its row, each method after its property; then the
// events.
constexpr auto BuildMembers() {
  // Sized for every row being placed exactly once; a slot that is not filled keeps its default
  // value.
  std::array<MemberInfo, detail::kPropertyTable.size() + kMethods.size() + kEvents.size()> out{};
  std::size_t n = 0;
  for (const PropertyInfo& property : detail::kPropertyTable) {
    out[n++] = MemberInfo{property.name, MemberKind::Property, property.dispid,
                          property.description, property.browsable};
    for (const MethodRow& method : kMethods) {
      if (method.after == property.name) out[n++] = method.info;
    }
  }
  for (const MemberInfo& event : kEvents) out[n++] = event;
  return out;
}

constexpr auto kMembers = BuildMembers();
// A method whose property is missing leaves the list one short: the events move up and the last
// slot stays default, so it is no event and the build stops here.
static_assert(kMembers.back().kind == kEvent, "every method follows a property of the table");

}  // namespace

// The span views a constant array that lives as long as the program, so callers may keep it and
// pointers to its rows.
std::span<const MemberInfo> Members() {
  return kMembers;
}

// Searches events as well; a caller that wants only properties or methods has to check the kind.
const MemberInfo* FindMember(std::string_view name) {
  for (const MemberInfo& member : kMembers) {
    if (host::SameName(member.name, name)) return &member;
  }
  return nullptr;
}

// Events are skipped, so an event's identifier gives null here and is looked up with FindEvent
// instead.
const MemberInfo* FindMember(std::int32_t dispid) {
  for (const MemberInfo& member : kMembers) {
    if (member.kind != MemberKind::Event && member.dispid == dispid) return &member;
  }
  return nullptr;
}

const MemberInfo* FindEvent(std::int32_t dispid) {
  for (const MemberInfo& member : kMembers) {
    if (member.kind == MemberKind::Event && member.dispid == dispid) return &member;
  }
  return nullptr;
}

}  // namespace morphel::control
