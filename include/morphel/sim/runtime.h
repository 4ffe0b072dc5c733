#pragma once
// The in-memory forms runtime: a screen, forms with their controls, dialogs and the journal of
// what happened. It behaves as the desktop forms runtime does wherever the component can tell.

#include <memory>
#include <string_view>
#include <vector>

#include "morphel/export.h"
#include "morphel/sim/control.h"
#include "morphel/sim/form.h"
#include "morphel/sim/journal.h"
#include "morphel/sim/kind.h"
#include "morphel/sim/picture.h"
#include "morphel/sim/screen.h"
#include "morphel/sim/scripted_dialogs.h"
#include "morphel/sim/site.h"
#include "morphel/sim/units.h"

namespace morphel::sim {

// Design mode is the forms designer (what Ambient.UserMode reports False in); run mode is the
// running application.
enum class Mode { Design, Run };

struct RuntimeOptions {
  // Design unless asked: a new runtime is the designer until it is switched.
  Mode mode = Mode::Design;
};

class MORPHEL_EXPORT Runtime {
 public:
  explicit Runtime(ScreenSpec screen = {}, RuntimeOptions options = {});
  ~Runtime();
  Runtime(const Runtime&) = delete;
  Runtime& operator=(const Runtime&) = delete;

  Screen& screen();
  Journal& journal();
  ScriptedDialogs& dialogs();

  // Design mode (false) or run mode (true): what Ambient.UserMode reports.
  void SetUserMode(bool run_mode);
  bool UserMode() const;
  void SetMode(Mode mode) { SetUserMode(mode == Mode::Run); }
  Mode mode() const { return UserMode() ? Mode::Run : Mode::Design; }

  FormPtr CreateForm(FormSpec desc);
  // Every form created that is still alive, in order. The runtime does not keep a form alive:
  // the application's handles do.
  std::vector<FormPtr> forms() const;

  // Makes a control kind known by its class name. Throws HostError(5) for an empty or taken name.
  void RegisterKind(KindSpec desc);
  bool HasKind(std::string_view class_name) const;
  // Forgets the kind RegisterKind made for `class_name` (controls made of it keep theirs), so
  // that a form that failed to build leaves the runtime knowing what it knew; a class not
  // registered is left alone.
  void UnregisterKind(std::string_view class_name);

  // A picture with a fresh non-zero handle.
  std::shared_ptr<Picture> LoadPicture(float width_himetric = 2540, float height_himetric = 2540);

 private:
  std::shared_ptr<RuntimeCore> core_;
  std::vector<std::weak_ptr<Form>> forms_;
};

}  // namespace morphel::sim
