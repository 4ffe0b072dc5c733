#pragma once
// One call gives a wxWidgets frame or dialog the Morphel component: its layout then follows the
// window's size.
//
//   auto morphel = morphel::wx::Attach(frame);   // before frame->Show()
//   morphel->SetMinFormWidth(320);

#include <memory>
#include <string>
#include <string_view>

#include "morphel/control/morphel.h"
#include "morphel/control/properties.h"
#include "morphel/export.h"
#include "morphel/host/property_bag.h"
#include "morphel/host/settings_store.h"

class wxTopLevelWindow;
class wxWindow;

namespace morphel::wx {

struct AttachOptions {
  // The component's properties as given in code. A design-time size or screen left at 0 is
  // taken from the window at Attach and from its screen, so the window keeps its size.
  control::Properties settings;
  // A stored set of properties (keys are the property names); its values win over `settings`.
  host::PropertyBag* properties = nullptr;
  // Where SaveForm and RestoreForm keep layouts; null: the user's settings database.
  host::SettingsStore* store = nullptr;
  engine::Module* module = nullptr;  // the engine's state; null: the calling thread's
  std::string product_name = "Morphel";
  // Moves of the window (restores above all) land it fully visible on the nearest display's
  // client area. Off: a saved layout comes back as saved.
  bool keep_on_screen = false;
};

// Owns the component and the wx services it uses; destroying it detaches the window.
class MORPHEL_EXPORT Attachment {
 public:
  Attachment(Attachment&&) noexcept;
  Attachment& operator=(Attachment&&) noexcept;
  ~Attachment();
  control::Morphel& component() const;
  control::Morphel* operator->() const { return &component(); }
  // The window as the host's form (SaveForm and RestoreForm take it).
  host::ObjectPtr form() const;

 private:
  friend Attachment Attach(wxTopLevelWindow* window, AttachOptions options);
  struct State;
  explicit Attachment(std::unique_ptr<State> state);
  std::unique_ptr<State> state_;
};

// Attaches the component to `window` (a frame, a dialog, an MDI parent or child frame). Attach
// before the first show: the show is the form's Load. A window shown already gets its Load and
// Resize at once. Throws host::HostError(91) for a null window, and the component's error for a
// stored value it refuses.
[[nodiscard("the window is detached when the attachment goes")]] MORPHEL_EXPORT Attachment
Attach(wxTopLevelWindow* window, AttachOptions options = {});

// The control's Tag, which its keywords ("ex_...") exempt from parts of the scaling. Set it
// before the window's first resize; it goes with the window.
MORPHEL_EXPORT void SetTag(wxWindow* window, std::string_view tag);
MORPHEL_EXPORT std::string TagOf(const wxWindow* window);

}  // namespace morphel::wx
