#pragma once
// The screen a wx window is on, and message boxes over it. Sizes are pixels with one twip per
// pixel: the wx host's unit is the pixel, for forms and controls alike.

#include <wx/weakref.h>
#include <wx/window.h>

#include "morphel/host/dialogs.h"
#include "morphel/host/screen.h"

namespace morphel::wx {

class WindowScreen final : public host::PixelScreen {
 public:
  explicit WindowScreen(wxWindow* window) : window_(window) {}

 private:
  std::optional<Size> Pixels() override;
  wxWeakRef<wxWindow> window_;
};

class WindowDialogs final : public host::Dialogs {
 public:
  explicit WindowDialogs(wxWindow* window) : window_(window) {}
  host::Result<std::int32_t> MsgBox(std::string_view prompt, std::int32_t buttons,
                                    std::string_view title) override;
  host::Status ShowAbout(std::string_view product_name, std::string_view version) override;

 private:
  wxWeakRef<wxWindow> window_;
};

}  // namespace morphel::wx
