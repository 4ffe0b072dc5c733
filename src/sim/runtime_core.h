#pragma once
// State shared by a runtime and everything it created; forms and sites keep it alive, so an
// object that outlives its Runtime still works.

#include <cstdint>
#include <string>
#include <unordered_map>

#include "control_kind.h"
#include "morphel/host/names.h"
#include "morphel/sim/journal.h"
#include "morphel/sim/screen.h"
#include "morphel/sim/scripted_dialogs.h"

namespace morphel::sim {

// The host's errors the runtime raises beyond the engine's, by their public names.
using host::kAlreadyLoaded;
using host::kInvalidPicture;
using host::kOutOfStackSpace;
using host::kWrongArguments;

struct RuntimeCore {
  explicit RuntimeCore(ScreenSpec desc);

  // The kind for a class name; an unknown class gets a generic kind of that name, made once.
  KindPtr KindFor(std::string_view class_name);

  Screen screen;
  Journal journal;
  ScriptedDialogs dialogs;
  bool user_mode = false;
  std::int32_t next_picture_handle = 1;
  std::unordered_map<std::string, KindPtr, host::NameHash, host::NameEqual> kinds;
};

}  // namespace morphel::sim
