#include "morphel/control/member_table.h"

#include <array>

#include "morphel/host/names.h"

namespace morphel::control {
namespace {

constexpr MemberKind kProperty = MemberKind::Property;
constexpr MemberKind kMethod = MemberKind::Method;
constexpr MemberKind kEvent = MemberKind::Event;

// The identifier the host reserves for a control's about box.
constexpr std::int32_t kAboutBoxId = -552;

constexpr std::array kMembers{
    MemberInfo{"Resolution", kProperty, 0x6803004A,
               "Returns the current resolutin of the screen (enumerated)"},
    MemberInfo{"SaveForm", kMethod, 0x60030058,
               "Saves the current size and location of the form and all its controls"},
    MemberInfo{"RestoreForm", kMethod, 0x60030059,
               "Restores the size and location of the form and all controls to the values that "
               "were last saved using the SaveForm method"},
    MemberInfo{"ResizeFonts", kProperty, 0x68030049,
               "Resizes fonts in captions, text, etc. for all controls when the controls are "
               "resized"},
    MemberInfo{"ResizeControls", kMethod, 0x6003005A,
               "Resizes all controls on the form using the aspect ratio of the current form size "
               "to the size of the form when it was loaded"},
    MemberInfo{"ScreenHeight", kProperty, 0x68030048,
               "Returns the current screen height at both design time and run time"},
    MemberInfo{"ScreenWidth", kProperty, 0x68030047,
               "Returns the current screen width at both design time and run time"},
    MemberInfo{"ScreenHeightDT", kProperty, 0x68030046,
               "Returns the current screen height at design time"},
    MemberInfo{"ScreenWidthDT", kProperty, 0x68030045,
               "Returns the current screen width at design time"},
    MemberInfo{"AutoResizeControls", kProperty, 0x68030044,
               "Automatically resizes all controls whenever the form is resized"},
    MemberInfo{"AutoResizeOnLoad", kProperty, 0x68030043,
               "Automatically resizes the form and all controls when the form is loaded, using "
               "the aspect ratio of current (run-time) resolution relative to the design-time "
               "resolution"},
    MemberInfo{"MaxFormHeight", kProperty, 0x68030042,
               "Returns or sets the maximum allowed form height (0 = unlimited)"},
    MemberInfo{"MaxFormWidth", kProperty, 0x68030041,
               "Returns or sets the maximum allowed form width (0 = unlimited)"},
    MemberInfo{"AllowFormMaximized", kProperty, 0x68030040,
               "Returns or sets whether the form can be maximized"},
    MemberInfo{"AllowFormMinimized", kProperty, 0x6803003F,
               "Returns or sets whether the form can be minimized"},
    MemberInfo{"MinFormHeight", kProperty, 0x6803003E,
               "Returns or sets the minimum allowed form height (0 = unlimited)"},
    MemberInfo{"MinFormWidth", kProperty, 0x6803003D,
               "Returns or sets the minimum allowed form width (0 = unlimited)"},
    MemberInfo{"AutoCenterForm", kProperty, 0x6803003C,
               "Automatically centers the form when it loads"},
    MemberInfo{"Reset", kMethod, 0x6003005B,
               "Resets the control's saved information regarding form and controls sizes and "
               "positions and takes current information as a reference in subsequent resize "
               "actions."},
    MemberInfo{"About", kMethod, kAboutBoxId, "Shows the 'About' information"},
    MemberInfo{"CenterForm", kMethod, 0x6003005C, "Centers the form on the screen"},
    MemberInfo{"FormHeightDT", kProperty, 0x68030060, "", false},
    MemberInfo{"FormWidthDT", kProperty, 0x6803005F, "", false},
    MemberInfo{"FormScaleHeightDT", kProperty, 0x6803005E, "", false},
    MemberInfo{"FormScaleWidthDT", kProperty, 0x6803005D, "", false},
    MemberInfo{"ResizeFormBackground", kProperty, 0x68030061,
               "Returns or sets whether the form background picture should be resized when the "
               "form is resized"},
    MemberInfo{"HideControlsOnResize", kProperty, 0x68030062,
               "Hides all controls on the form when resizing the form. This is invisible to the "
               "user and may greatly boost performace in some cases as in forms that contain such "
               "controls as Infragistics grids or when the form contains a very large number of "
               "controls"},
    MemberInfo{"BeforeResize", kEvent, kBeforeResizeId,
               "Triggers before the resizing / repositioning process starts"},
    MemberInfo{"ResizeComplete", kEvent, kResizeCompleteId,
               "Triggers after the resizing / repositioning process completes"},
};

}  // namespace

std::span<const MemberInfo> Members() {
  return kMembers;
}

const MemberInfo* FindMember(std::string_view name) {
  for (const MemberInfo& member : kMembers) {
    if (host::SameName(member.name, name)) return &member;
  }
  return nullptr;
}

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
