#pragma once
// Qt Designer (.ui) files of windows built from form files: the widget tree with absolute
// geometry in pixels and no layouts, loadable with QUiLoader and compiled by uic.

#include <string>

#include "morphel/export.h"

class QWidget;

namespace morphel::qtfrm {

// The .ui text of `window` (as BuildWindow makes it): widgets, their geometry and properties,
// `tag` and `index` as dynamic properties, the menu bar with its actions, the tab order.
MORPHEL_EXPORT std::string DesignerFile(const QWidget& window);

}  // namespace morphel::qtfrm
