#pragma once
// State shared by a runtime and everything it created; forms and sites keep it alive, so an
// object that outlives its Runtime still works.

#include <cstdint>
#include <string>
#include <unordered_map>

#include "control_kind.h"
#include "morphel/host/names.h"
#include "morphel/sim/journal.h"
#include "morphel/sim/scripted_dialogs.h"
#include "morphel/sim/sim_screen.h"

namespace morphel::sim {

// The host's "Wrong number of arguments or invalid property assignment".
inline constexpr std::int32_t kWrongArguments = 450;
// The host's "Object already loaded": a control name or array element that is taken.
inline constexpr std::int32_t kAlreadyLoaded = 360;
// The host's "Out of stack space".
inline constexpr std::int32_t kOutOfStackSpace = 28;
// The host's "Invalid picture".
inline constexpr std::int32_t kInvalidPicture = 481;

struct RuntimeCore {
  explicit RuntimeCore(ScreenSpec desc);

  // The kind for a class name; an unknown class gets a generic kind of that name, made once.
  KindPtr KindFor(std::string_view class_name);

  SimScreen screen;
  Journal journal;
  ScriptedDialogs dialogs;
  bool user_mode = false;
  std::int32_t next_picture_handle = 1;
  std::unordered_map<std::string, KindPtr, host::NameHash, host::NameEqual> kinds;
};

}  // namespace morphel::sim
