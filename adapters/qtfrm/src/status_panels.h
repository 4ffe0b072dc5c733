#pragma once
// The panels of a status bar by their style: a text, a key's state, today's date or the time,
// kept current while the window lives.

#include <QDateTime>
#include <QString>
#include <functional>

#include "morphel/frm/document.h"

class QStatusBar;

namespace morphel::qtfrm {

// The Style of a panel: 0 text, 1 caps, 2 num, 3 ins, 4 scroll, 5 time, 6 date, 7 kana.
enum class PanelStyle { Text, Caps, Num, Ins, Scroll, Time, Date, Kana };

// Any value the designer does not write is a text panel.
PanelStyle PanelStyleOf(double style);

// What a panel of the style shows at `now`: the short date or time of the system's locale,
// CAPS, NUM, INS, SCRL or KANA; a text panel its `text`.
QString PanelText(PanelStyle style, const QString& text, const QDateTime& now);

// Adds the file's panels (Panels > Panel1, Panel2 ...) to `bar`, named NAME_panel1 ..., each
// `units_to_px(Object.Width)` wide at least; returns how many. Date and time panels are
// refreshed every second; a key's panel looks enabled while the key is on, as far as the key
// presses this application sees tell: Qt reads no lock key's state, so a lock switched before
// the window opened or while another window had the keyboard shows as it was last seen (off at
// first) until a key press tells otherwise (a letter tells Caps Lock, the keypad Num Lock).
int AddPanels(const frm::Block& block, QStatusBar& bar,
              const std::function<int(double)>& units_to_px);

}  // namespace morphel::qtfrm
