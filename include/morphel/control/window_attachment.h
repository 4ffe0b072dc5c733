#pragma once
// The component attached to a toolkit's window, written once for every toolkit: the design-time
// values the window gives where the code leaves them at 0, the outer sizes completed with the
// frame at the first show, the size limits handed to the toolkit whenever they change, and the
// component's end with the attachment. The toolkit measures the window and gives its services.

#include <functional>
#include <memory>
#include <string>

#include "morphel/control/morphel.h"
#include "morphel/control/properties.h"
#include "morphel/control/window_site.h"
#include "morphel/export.h"
#include "morphel/host/form.h"
#include "morphel/host/property_bag.h"

namespace morphel::control {

// A window's frame: what it adds to the inner size, and whether the window system has told it.
struct WindowFrame {
  int width = 0, height = 0;
  bool known = true;
};

// The window as the toolkit measures it when the component is attached, with its services.
struct AttachedWindow {
  std::shared_ptr<host::Form> form;
  host::Screen* screen = nullptr;
  host::Dialogs* dialogs = nullptr;
  host::SettingsStore* store = nullptr;
  engine::Module* module = nullptr;  // null: the calling thread's
  std::string product_name = "Morphel";
  int inner_width = 0, inner_height = 0;  // the client size now
  WindowFrame frame;                      // as far as it is known now
  bool mdi = false;                       // an MDI form scales against its outer size
  bool shown = false;                     // its Load has been; the toolkit raises it at once
  // The outer sizes of the settings (FormWidthDT, FormHeightDT, the four limits, an MDI form's
  // FormScaleWidthDT and FormScaleHeightDT) leave the frame out and get it at the first show.
  bool outer_sizes_are_inner = false;
  // The frame at the first show.
  std::function<WindowFrame()> frame_at_show;
  // Gives the toolkit the component's outer size limits (0: none), at once and at each change.
  std::function<void(const Morphel&)> hand_limits;
  // Called after a Load whose frame was not known yet: the load placement stays the client's.
  std::function<void()> frame_assumed;
};

class MORPHEL_EXPORT WindowAttachment {
 public:
  // Makes the component and reads its properties: `settings`, with what the window measures for
  // those left at 0, and `stored` winning where it holds a key. Throws the component's error for
  // a value it refuses.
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
