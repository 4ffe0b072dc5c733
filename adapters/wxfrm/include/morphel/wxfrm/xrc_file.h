#pragma once
// wx resource (XRC) files of form files: the frame, a panel and an object for every control the
// form shows, placed in pixels as BuildWindow places them; wxXmlResource loads them.

#include <string>
#include <string_view>
#include <vector>

#include "morphel/export.h"
#include "morphel/frm/form_model.h"

namespace morphel::wxfrm {

// A picture of the form's .frx as a file beside the XRC file, in the format the .frx keeps it in
// (.bmp, .ico, .cur, .gif, .jpg), which wx's image handlers read.
struct XrcPicture {
  std::string file_name;  // as the XRC file names it, relative to it
  std::string bytes;
  // The form's or a picture box's Picture, drawn behind its controls: XRC has no place for it,
  // so the file names it only in a comment; the name of the form or box it belongs to.
  std::string background_of;
};

// The XRC text of `model` at `dpi` logical dots per inch, with the file's fonts (a list of faces:
// the designer's, then its stand-ins), colours and alignment. Needs no wx application (nor
// display). Pictures are left out.
MORPHEL_EXPORT std::string XrcFile(const frm::FormModel& model, double dpi = 96);

// The same with the form's icon, image controls' and graphical buttons' pictures named as files
// `prefix` + control + suffix + extension (letters, digits and _ only, made unique), added to
// `pictures` for the caller to write; the form's and picture boxes' Pictures too, as backgrounds.
MORPHEL_EXPORT std::string XrcFile(const frm::FormModel& model, double dpi, std::string_view prefix,
                                   std::vector<XrcPicture>& pictures);

}  // namespace morphel::wxfrm
