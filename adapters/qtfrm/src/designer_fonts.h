#pragma once
// The designer's Windows font families drawn with metric-compatible faces from Debian's packages,
// sized so that a caption measures what it measured where the form was designed.

#include <QFont>
#include <QString>
#include <string_view>

#include "morphel/frm/font_model.h"

namespace morphel::qtfrm {

// The Qt font for a font of the form file: the family keeps the designer's name, drawn by its
// stand-in, stretched where the stand-in's letters are wider or narrower than the original's.
QFont DesignerFont(const frm::FontModel& desc);

// The installed face that draws `designer_name` (the name as the file spells it, any case);
// empty when the table has no entry or none of its faces is installed.
QString StandInFamily(std::string_view designer_name);

}  // namespace morphel::qtfrm
