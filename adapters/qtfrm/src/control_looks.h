#pragma once
// How a control of a form file looks as a widget: its font, colours, caption and tooltip.

#include <QFont>
#include <QString>
#include <QWidget>

#include "morphel/frm/document.h"
#include "morphel/frm/font_model.h"
#include "widget_kinds.h"

namespace morphel::qtfrm {

// The Qt font for a runtime font, in the designer's metrics (designer_fonts.h); a size of 0 or
// less is the designer's 8.25 points.
QFont FontOf(const frm::FontModel& desc);

// Shows the block's ForeColor and BackColor in the palette roles its kind draws with.
void ApplyColors(QWidget& widget, const frm::Block& block, WidgetKind kind);

// A caption as shown without an underlined letter: "Fish && &Chips" -> "Fish & Chips".
QString WithoutMnemonics(const QString& caption);

// The file's tooltip as Qt shows it, kept plain where Qt would take it for rich text.
QString PlainToolTip(const QString& text);

}  // namespace morphel::qtfrm
