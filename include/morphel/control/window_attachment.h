#pragma once
// The component attached to a toolkit's window, written once for every toolkit: the design-time
// values the window gives where the code leaves them at 0, the outer sizes completed with the
// frame at the first show, the size limits handed to the toolkit whenever they change, and the
// component's end with the attachment. The toolkit measures the window and gives its services.

#include <memory>
#include <string>

#include "morphel/control/morphel.h"
#include "morphel/control/properties.h"
#include "morphel/control/window_site.h"
#include "morphel/engine/window_form.h"
#include "morphel/export.h"
#include "morphel/host/property_bag.h"

namespace morphel::control {

// The window, which the component measures through its form, with the toolkit's services.
struct AttachedWindow {
  std::shared_ptr<engine::WindowForm> form;
  host::Screen* screen = nullptr;
  host::Dialogs* dialogs = nullptr;
  host::SettingsStore* store = nullptr;
  engine::Module* module = nullptr;  // null: the calling thread's
  std::string product_name = "Morphel";
  // The outer sizes of the settings (FormWidthDT, FormHeightDT, the four limits, an MDI form's
  // FormScaleWidthDT and FormScaleHeightDT) leave the frame out and get it at the first show.
  bool outer_sizes_are_inner = false;
};

class MORPHEL_EXPORT WindowAttachment {
 public:
  // Makes the component and reads its properties: `settings`, with what the window measures for
  // those left at 0, and `stored` winning where it holds a key; the window's size limits follow
  // the component's from then on, and a window shown already gets its Load and Resize at once.
  // Throws the component's error for a value it refuses.
  WindowAttachment(AttachedWindow window, const Properties& settings, host::PropertyBag* stored);
  // The component's UserControl_Terminate.
  ~WindowAttachment();
  WindowAttachment(const WindowAttachment&) = delete;
  WindowAttachment& operator=(const WindowAttachment&) = delete;

  Morphel& component() const { return *component_; }
  const std::shared_ptr<Morphel>& shared() const { return component_; }

 private:
  std::shared_ptr<WindowSite> site_;
  host::Subscription outer_size_at_load_;
  host::Subscription after_load_;
  std::shared_ptr<Morphel> component_;
};

}  // namespace morphel::control
