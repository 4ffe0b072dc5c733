#pragma once
// Graphical check and option boxes (Style 1) as wx toggle buttons: the designer draws them as
// buttons that stay pressed while on, and wx's check and radio boxes cannot show a picture.

#include "layout.h"
#include "morphel/frm/form_model.h"

class wxToggleButton;
class wxWindow;

namespace morphel::wxfrm {

// The toggle of `item`: on as its Value says, showing Picture, DownPicture while on and
// DisabledPicture when disabled; an option box's toggle turns the other option toggles of its
// parent off when it is turned on, and stays on when clicked again.
wxToggleButton* MakeToggle(const Item& item, const frm::ControlModel& control, wxWindow* parent);

}  // namespace morphel::wxfrm
