#pragma once
// The screen a wx window is on, and message boxes over it. Sizes are pixels with one twip per
// pixel: the wx host's unit is the pixel, for forms and controls alike.

#include <wx/weakref.h>
#include <wx/window.h>

#include "morphel/host/dialogs.h"
#include "morphel/host/screen.h"

namespace morphel::wx {

class WindowScreen final : public host::Screen {
 public:
  explicit WindowScreen(wxWindow* window) : window_(window) {}
  host::Result<float> Width() override { return Extent(true); }
  host::Result<float> Height() override { return Extent(false); }
  host::Result<float> TwipsPerPixelX() override { return 1.0f; }
  host::Result<float> TwipsPerPixelY() override { return 1.0f; }

 private:
  host::Result<float> Extent(bool width);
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
