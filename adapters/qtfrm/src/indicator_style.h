#pragma once
// Check boxes and option buttons with the designer's box: 13 pixels, the caption 4 pixels after
// it, so that a caption sized to fit where the form was designed fits here too.

#include <QWidget>

namespace morphel::qtfrm {

// Gives `widget` the designer's box when it is a check box or an option button; else nothing.
void UseDesignerIndicator(QWidget& widget);

}  // namespace morphel::qtfrm
