#pragma once
// The example's order form: widgets placed by hand at 480 x 360 pixels, which Morphel keeps in
// proportion. The tests build it too, to check what the example shows.

class QWidget;

namespace example {

// Gives `form` (an empty top-level widget) the order form's widgets, name and size.
void BuildOrderForm(QWidget& form);

}  // namespace example
