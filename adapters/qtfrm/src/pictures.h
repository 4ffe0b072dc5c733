#pragma once
// The pictures of a form file's .frx as Qt shows them: on forms and picture boxes behind the
// controls, in image controls, on graphical buttons.

#include <QPixmap>
#include <string_view>

#include "morphel/frm/document.h"

class QWidget;

namespace morphel::qtfrm {

// The name of the dynamic property that holds a widget's background picture (a QPixmap).
inline constexpr const char* kPictureProperty = "picture";

// The picture the block's property holds, as Qt reads it; null for none, for a metafile and for
// bytes Qt cannot read.
QPixmap PixmapOf(const frm::Block& block, std::string_view property);

// Draws `pixmap` at the top left corner of `widget`, under its children, at its own size, as a
// form's or a picture box's Picture is drawn.
void ShowBackground(QWidget& widget, const QPixmap& pixmap);

// An image control: the picture at its own size in the top left corner, or filling the control
// with `stretch`. Null when the block has no picture Qt can show.
QWidget* MakeImage(const frm::Block& block, QWidget* parent);

// A graphical button, check box or option button (Style 1) shows Picture, DownPicture when
// pressed in and DisabledPicture when disabled.
void ShowButtonPictures(const frm::Block& block, QWidget& button);

// MousePointer 99 (custom) with a MouseIcon: that picture is the widget's cursor, its hot spot
// a cursor's own.
void ShowMouseIcon(const frm::Block& block, QWidget& widget);

}  // namespace morphel::qtfrm
