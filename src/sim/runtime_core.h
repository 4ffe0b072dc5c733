#pragma once
// State shared by a runtime and everything it created; forms and sites keep it alive.

#include "morphel/sim/journal.h"
#include "morphel/sim/scripted_dialogs.h"
#include "morphel/sim/sim_screen.h"

namespace morphel::sim {

struct RuntimeCore {
  explicit RuntimeCore(ScreenSpec spec) : screen(spec), dialogs(journal) {}
  SimScreen screen;
  Journal journal;
  ScriptedDialogs dialogs;
  bool user_mode = false;
  std::int32_t next_picture_handle = 1;
};

}  // namespace morphel::sim
