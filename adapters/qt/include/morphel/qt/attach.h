#pragma once
// One call gives a Qt window the Morphel component: its layout then follows the window's size.
//
//   auto morphel = morphel::qt::Attach(&window);   // before window.show()
//   morphel->SetMinFormWidth(320);

#include <cstdint>
#include <memory>
#include <string>

#include "morphel/control/morphel.h"
#include "morphel/export.h"
#include "morphel/host/property_bag.h"
#include "morphel/host/settings_store.h"
#include "morphel/qt/form.h"

class QWidget;

namespace morphel::qt {

// The component's properties as an application gives them in code, with the component's
// defaults. A design-time size or screen left at 0 is taken from the window at Attach (inner
// size), at its first show (outer size) and from the current screen, so the window keeps its
// size. Resolution, ScreenWidth and ScreenHeight are measured, never taken from here.
using MorphelSettings = control::Properties;

struct AttachOptions {
  MorphelSettings settings;
  // A stored set of properties (keys are the property names); where it holds a key, its value
  // wins over `settings`. Read once, during Attach.
  host::PropertyBag* properties = nullptr;
  // Where SaveForm and RestoreForm keep layouts; null: the user's QSettings store.
  host::SettingsStore* store = nullptr;
  // The engine's state; null: the calling thread's.
  engine::Module* module = nullptr;
  std::string product_name = "Morphel";
  // For builders that know a design's inner area but not this window's frame: the outer sizes
  // of `settings` (FormWidthDT, FormHeightDT, the four size limits, and an MDI form's
  // FormScaleWidthDT and FormScaleHeightDT) leave the frame out, and each that is not 0 gets
  // Qt's frame at the first show, before the component's Load reads them.
  bool outer_sizes_are_inner = false;
  // Moves of the window (restores above all) land its frame fully visible on the nearest
  // connected screen, as QWidget::restoreGeometry does. Off: a saved layout comes back as saved.
  bool keep_on_screen = false;
};

// Keeps `settings` on `window` as its dynamic properties "morphel_<Name>" (and
// "morphel_OuterSizesAreInner"), which Designer files keep and Attach reads back.
MORPHEL_EXPORT void StoreSettings(QWidget& window, const MorphelSettings& settings,
                                  bool outer_sizes_are_inner);

// Owns the component and the Qt services it uses; destroying it detaches the window.
class MORPHEL_EXPORT Attachment {
 public:
  Attachment(Attachment&&) noexcept;
  Attachment& operator=(Attachment&&) noexcept;
  ~Attachment();

  control::Morphel& component() const;
  control::Morphel* operator->() const { return &component(); }
  // The component as the host object that its late-bound members are reached through.
  std::shared_ptr<control::Morphel> shared() const;
  // The window as the host's form (SaveForm and RestoreForm take it).
  std::shared_ptr<Form> form() const;

 private:
  friend Attachment Attach(QWidget* window, AttachOptions options);
  struct State;
  explicit Attachment(std::unique_ptr<State> state);
  std::unique_ptr<State> state_;
};

// Attaches the component to `window` (a top-level widget). Properties the window carries (see
// StoreSettings) are taken where the options leave them at their defaults. Attach before the first
// show: the show is the form's Load. A window that is already shown gets its Load and Resize at
// once. Throws host::HostError(91) for a null window, and the component's error for a stored value
// it refuses (the window is then left unattached). Keep the result: dropping it detaches at once.
[[nodiscard("the window is detached when the attachment goes")]] MORPHEL_EXPORT Attachment
Attach(QWidget* window, AttachOptions options = {});

}  // namespace morphel::qt
