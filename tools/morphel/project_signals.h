#pragma once
// Which Qt signal stands for an event of a form's control, by the widget the control became.

#include <string>
#include <string_view>

class QObject;

namespace morphel::tool {

// The signal as a pointer to member ("&QAbstractButton::clicked") that reports `event` (Click,
// DblClick, Change, Scroll) of `object` (a widget, a menu's action or a menu); empty where Qt
// has none.
std::string SignalFor(const QObject& object, std::string_view event);

}  // namespace morphel::tool
