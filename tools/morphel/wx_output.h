#pragma once
// Form files through wxWidgets: XRC files, and pictures of wx windows. Where the tool is built
// without wx, both say so.

#include <optional>
#include <ostream>
#include <string>

#include "morphel/frm/document.h"
#include "option_values.h"

namespace morphel::tool {

// Whether `target` names an XRC file (by its extension, in any letter case).
bool IsXrcTarget(const std::string& target);

// Writes `document` as the XRC file `xrc_file`, with its pictures beside it; says on `out` which
// of them XRC has no place for. Returns the exit code.
int ConvertToXrc(const frm::Document& document, const std::string& form_file,
                 const std::string& xrc_file, std::ostream& out, std::ostream& err);

// Shows `document` as a wx window, or with `png_file` draws it at design size and after the
// resize `request`, side by side; needs an X display either way.
int ShowWithWx(const frm::Document& document, const std::string& form_file,
               const std::optional<std::string>& png_file, const SizeRequest& request,
               std::ostream& out, std::ostream& err);

}  // namespace morphel::tool
