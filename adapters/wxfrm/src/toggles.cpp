#include "toggles.h"

#include <wx/tglbtn.h>

#include <utility>

#include "looks.h"

namespace morphel::wxfrm {

namespace {

class PictureToggle final : public wxToggleButton {
 public:
  PictureToggle(wxWindow* parent, const Item& item, wxBitmap up, wxBitmap down)
      : wxToggleButton(parent, wxID_ANY, wxString::FromUTF8(item.label.data(), item.label.size()),
                       wxPoint(item.rect.x, item.rect.y),
                       wxSize(item.rect.width, item.rect.height)),
        up_(std::move(up)),
        down_(std::move(down)),
        group_(item.option_group) {
    Bind(wxEVT_TOGGLEBUTTON, &PictureToggle::OnToggle, this);
  }

  // Also where the program or another option sets the value: the picture follows it.
  void SetValue(bool on) override {
    wxToggleButton::SetValue(on);
    ShowPicture();
  }

  void ShowPicture() {
    if (!up_.IsOk()) return;
    SetBitmap(GetValue() && down_.IsOk() ? down_ : up_);
  }

 private:
  void OnToggle(wxCommandEvent& event) {
    if (group_ >= 0) {
      // An option is turned off only by another of its group being turned on.
      if (!GetValue()) wxToggleButton::SetValue(true);
      for (wxWindow* sibling : GetParent()->GetChildren()) {
        auto* other = dynamic_cast<PictureToggle*>(sibling);
        if (other != nullptr && other != this && other->group_ == group_ && other->GetValue()) {
          other->SetValue(false);
        }
      }
    }
    ShowPicture();
    event.Skip();
  }

  wxBitmap up_, down_;
  std::int64_t group_ = -1;  // a frame's options share the wx parent with the form's
};

}  // namespace

wxToggleButton* MakeToggle(const Item& item, const frm::ControlModel& control, wxWindow* parent) {
  auto* toggle = new PictureToggle(parent, item, BitmapOf(control.file_data, "Picture"),
                                   BitmapOf(control.file_data, "DownPicture"));
  // A check box's Value 1 (checked) and 2 (grayed) are both pressed in; an option's True is -1.
  toggle->SetValue(IntOf(control.properties, "Value") != 0);
  if (toggle->GetBitmap().IsOk()) {
    if (const wxBitmap disabled = BitmapOf(control.file_data, "DisabledPicture"); disabled.IsOk()) {
      toggle->SetBitmapDisabled(disabled);
    }
  }
  return toggle;
}

}  // namespace morphel::wxfrm
