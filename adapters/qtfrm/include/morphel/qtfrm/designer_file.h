#pragma once
// Qt Designer (.ui) files of windows built from form files: the widget tree with absolute
// geometry in pixels and no layouts, loadable with QUiLoader and compiled by uic.

#include <string>
#include <string_view>
#include <vector>

#include "morphel/export.h"

class QWidget;

namespace morphel::qtfrm {

// The .ui text of `window` (as BuildWindow makes it): widgets, their geometry and properties,
// `tag` and `index` as dynamic properties, the menu bar with its actions, the tab order.
MORPHEL_EXPORT std::string DesignerFile(const QWidget& window);

// A picture the Designer file refers to, to be written beside it: PNG bytes and the file name.
struct DesignerPicture {
  std::string file_name;
  std::string png;
};

// The same, with the window's pictures (the form's picture and icon, picture boxes, image
// controls, graphical buttons) referred to as files `prefix` + widget name + ".png" beside the
// .ui, and appended to `pictures` for the caller to write.
MORPHEL_EXPORT std::string DesignerFile(const QWidget& window, std::string_view prefix,
                                        std::vector<DesignerPicture>& pictures);

}  // namespace morphel::qtfrm
