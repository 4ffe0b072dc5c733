#pragma once
// wx resource (XRC) files of form files: the frame, a panel and an object for every control the
// form shows, placed in pixels as BuildWindow places them; wxXmlResource loads them.

#include <string>

#include "morphel/export.h"
#include "morphel/frm/form_model.h"

namespace morphel::wxfrm {

// The XRC text of `model` at `dpi` logical dots per inch. Needs no wx application (nor display).
MORPHEL_EXPORT std::string XrcFile(const frm::FormModel& model, double dpi = 96);

}  // namespace morphel::wxfrm
