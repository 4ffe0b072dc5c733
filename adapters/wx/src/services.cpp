// The host services a wx window gives the component: its screen, message boxes, the tags of
// its controls.
#include "services.h"

#include <wx/display.h>
#include <wx/msgdlg.h>
#include <wx/window.h>

#include <unordered_map>

#include "morphel/wx/attach.h"

namespace morphel::wx {

host::Result<float> WindowScreen::Extent(bool width) {
  const wxWindow* window = window_.get();
  const int index = window != nullptr ? wxDisplay::GetFromWindow(window) : wxNOT_FOUND;
  const wxDisplay display(index == wxNOT_FOUND ? 0u : static_cast<unsigned>(index));
  if (!display.IsOk()) return host::Fail(host::kObjectNotSet);
  const wxRect area = display.GetGeometry();
  return static_cast<float>(width ? area.width : area.height);
}

host::Result<std::int32_t> WindowDialogs::MsgBox(std::string_view prompt, std::int32_t buttons,
                                                 std::string_view title) {
  const bool yes_no = (buttons & 7) == 4;
  const long style = (yes_no ? wxYES_NO : wxOK) | ((buttons & 0x30) == 0x30 ? wxICON_WARNING : 0);
  const int answer =
      wxMessageBox(wxString::FromUTF8(prompt.data(), prompt.size()),
                   wxString::FromUTF8(title.data(), title.size()), style, window_.get());
  if (!yes_no) return 1;  // vbOK
  return answer == wxYES ? host::kAnswerYes : host::kAnswerNo;
}

host::Status WindowDialogs::ShowAbout(std::string_view product_name, std::string_view version) {
  const std::string text = std::string(product_name) + " " + std::string(version);
  wxMessageBox(wxString::FromUTF8(text),
               wxString::FromUTF8(product_name.data(), product_name.size()),
               wxOK | wxICON_INFORMATION, window_.get());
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
