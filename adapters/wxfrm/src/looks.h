#pragma once
// How a control of a form file looks as a wx window: the designer's font drawn by its stand-in,
// its colours, its pictures and its text alignment, as the Qt builder shows them.

#include <wx/bitmap.h>
#include <wx/colour.h>
#include <wx/font.h>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "layout.h"
#include "morphel/frm/designer_looks.h"
#include "morphel/frm/font_model.h"
#include "morphel/frm/form_model.h"

class wxWindow;

namespace morphel::wxfrm {

// The face that draws the designer's family here: the family itself where it is installed,
// else the first installed stand-in of its row (or Arial's for a family of no row). Faces are
// the ones wx lists; without a wx application, the family as written.
std::string FaceOf(std::string_view designer_name);

// The wx font of a form file's font, in the designer's points, drawn by FaceOf's face; where that
// face is wider than the designer's family, at the smaller size that gives its letters the
// family's width (wx fonts have no stretch).
wxFont FontOf(const frm::FontModel& font);

// The colour of a ForeColor or BackColor value; a system colour is the theme's.
std::optional<wxColour> ColourOf(double number);

// Shows the properties' ForeColor and BackColor on `window`.
void ApplyColours(wxWindow& window, const std::vector<frm::Property>& properties);

// The picture the .frx gave `property`, as wx reads it; invalid for none, a metafile and bytes
// wx cannot read.
wxBitmap BitmapOf(const std::vector<frm::FileData>& file_data, std::string_view property);

// The style bits that give a control of `cls` the file's Alignment (text boxes, labels, check
// boxes); 0 for left, the default.
long AlignmentStyle(WindowClass cls, const std::vector<frm::Property>& properties);

// MousePointer 99 (custom) with a MouseIcon: that picture is the window's cursor, with a
// cursor's own hot spot (an icon's is its middle).
void ShowMouseIcon(wxWindow& window, const std::vector<frm::Property>& properties,
                   const std::vector<frm::FileData>& file_data);

// The border a control of `cls` takes from the file's BorderStyle: picture boxes (sunken unless
// 0), labels (sunken with 1) and image controls (a line with 1); 0 for none.
long BorderOf(WindowClass cls, const frm::ControlModel& control);

// Draws `bitmap` at the top left corner of `window`, under its children, as a form's or a
// picture box's Picture is drawn.
void ShowBackground(wxWindow& window, const wxBitmap& bitmap);

// The picture ShowBackground gave `window`; invalid for none.
wxBitmap BackgroundOf(const wxWindow& window);

}  // namespace morphel::wxfrm
