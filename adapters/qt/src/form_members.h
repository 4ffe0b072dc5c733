#pragma once
// The members of a form widget: Name, Caption, outer Left/Top/Width/Height, inner ScaleWidth and
// ScaleHeight, WindowState, Visible, Tag, Font, Move, and the background Picture with AutoRedraw
// and PaintPicture.

#include <QWidget>

#include "morphel/host/object.h"
#include "morphel/host/window_states.h"

namespace morphel::qt {

host::Result<host::Variant> GetFormMember(QWidget& form, std::string_view member, host::Args args);
host::Status SetFormMember(QWidget& form, std::string_view member, const host::Variant& value,
                           host::Args args);
host::Result<host::Variant> CallFormMember(QWidget& form, std::string_view member, host::Args args);

// Stretches the form's background picture (dynamic property "picture") over its outer size, as
// PaintPicture with the form's Picture, Width and Height does; nothing without a picture.
void PaintBackground(QWidget& form);

// The host's WindowState of a widget (full screen is maximized).
host::WindowState WindowStateOf(const QWidget& form);

}  // namespace morphel::qt
