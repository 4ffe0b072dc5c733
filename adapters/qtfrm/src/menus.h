#pragma once
// A form file's menus as a QMenuBar: menus, their items as QActions, separators, nesting.

#include <QString>

#include "morphel/frm/document.h"

class QMenuBar;
class QWidget;

namespace morphel::qtfrm {

// Whether the form has a menu the user sees on its bar.
bool HasMenuBar(const frm::Block& form);

// Adds the form's menus to `bar`; the actions are children of `window`, named as the controls
// are ("mnuFile", "mnuRecent_2" for an array).
void BuildMenus(const frm::Block& form, QMenuBar& bar, QWidget& window);

// The object name for a control: its name, with "_INDEX" for a member of a control array.
QString ObjectNameOf(const frm::Block& block);

}  // namespace morphel::qtfrm
