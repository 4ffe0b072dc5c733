// The host services a wx window gives the component: its screen, message boxes, the tags of
// its controls.
#include "services.h"

#include <wx/display.h>
#include <wx/msgdlg.h>
#include <wx/window.h>

#include <unordered_map>
#include <vector>

#include "morphel/host/message_box.h"
#include "morphel/wx/attach.h"

namespace morphel::wx {

std::optional<host::PixelScreen::Size> WindowScreen::Pixels() {
  const wxWindow* window = window_.get();
  const int index = window != nullptr ? wxDisplay::GetFromWindow(window) : wxNOT_FOUND;
  const wxDisplay display(index == wxNOT_FOUND ? 0u : static_cast<unsigned>(index));
  if (!display.IsOk()) return std::nullopt;
  const wxRect area = display.GetGeometry();
  return Size{area.width, area.height};
}

namespace {

wxString FromUtf8(std::string_view text) {
  return wxString::FromUTF8(text.data(), text.size());
}

long IconStyle(host::MessageIcon icon) {
  switch (icon) {
    case host::MessageIcon::kCritical:
      return wxICON_ERROR;
    case host::MessageIcon::kQuestion:
      return wxICON_QUESTION;
    case host::MessageIcon::kWarning:
      return wxICON_WARNING;
    case host::MessageIcon::kInformation:
      return wxICON_INFORMATION;
    case host::MessageIcon::kNone:
      break;
  }
  return wxICON_NONE;
}

}  // namespace

// wx's message box has the slots OK or Yes, No, Cancel: the host's buttons go into them in
// order, under their own captions, so that every set the host has is shown.
host::Result<std::int32_t> WindowDialogs::MsgBox(std::string_view prompt, std::int32_t buttons,
                                                 std::string_view title) {
  const auto layout = host::DecodeMessageBox(buttons);
  if (!layout) return std::unexpected(layout.error());
  const std::vector<host::MessageAnswer>& set = layout->buttons;
  const auto caption = [&](std::size_t i) { return FromUtf8(host::CaptionOf(set[i])); };
  // Two buttons take OK and Cancel when the second is Cancel, Yes and No otherwise.
  const bool ok_cancel = set.size() == 2 && set[1] == host::MessageAnswer::kCancel;
  const bool with_cancel = set.size() == 3 || ok_cancel;
  long style = IconStyle(layout->icon);
  if (set.size() == 1 || ok_cancel) style |= wxOK;
  if (set.size() > 1 && !ok_cancel) style |= wxYES_NO;
  if (with_cancel) style |= wxCANCEL;
  if (layout->default_button == 1) style |= ok_cancel ? wxCANCEL_DEFAULT : wxNO_DEFAULT;
  if (layout->default_button == 2) style |= wxCANCEL_DEFAULT;
  wxMessageDialog box(window_.get(), FromUtf8(prompt), FromUtf8(title), style);
  if (set.size() == 1) box.SetOKLabel(caption(0));
  if (ok_cancel) box.SetOKCancelLabels(caption(0), caption(1));
  if (set.size() == 2 && !ok_cancel) box.SetYesNoLabels(caption(0), caption(1));
  if (set.size() == 3) box.SetYesNoCancelLabels(caption(0), caption(1), caption(2));
  switch (box.ShowModal()) {
    case wxID_OK:
    case wxID_YES:
      return static_cast<std::int32_t>(set[0]);
    case wxID_NO:
      return static_cast<std::int32_t>(set[1]);
    case wxID_CANCEL:
      if (with_cancel) return static_cast<std::int32_t>(set.back());
      break;
    default:
      break;
  }
  return static_cast<std::int32_t>(layout->closed);
}

host::Status WindowDialogs::ShowAbout(std::string_view product_name, std::string_view version) {
  const host::AboutBox about = host::AboutBoxOf(product_name, version);
  std::string text;
  for (const std::string& line : about.lines) text += (text.empty() ? "" : "\n") + line;
  wxMessageBox(FromUtf8(text), FromUtf8(about.title), wxOK | wxICON_INFORMATION, window_.get());
  return {};
}

namespace {

// wx windows carry no text of ours, so tags live beside the windows, each until its window is
// destroyed.
std::unordered_map<const wxWindow*, std::string>& Tags() {
  static std::unordered_map<const wxWindow*, std::string> tags;
  return tags;
}

}  // namespace

void SetTag(wxWindow* window, std::string_view tag) {
  if (window == nullptr) return;
  auto [entry, added] = Tags().try_emplace(window);
  entry->second = tag;
  if (added) {
    window->Bind(wxEVT_DESTROY, [window](wxWindowDestroyEvent& event) {
      event.Skip();
      if (event.GetEventObject() == window) Tags().erase(window);
    });
  }
}

std::string TagOf(const wxWindow* window) {
  const auto found = Tags().find(window);
  return found != Tags().end() ? found->second : std::string();
}

}  // namespace morphel::wx
