#pragma once
// Rows of table and tree views that follow their view's font: when Morphel scales the font, the
// rows grow and shrink with it, as the header does, so the text keeps its room between the lines.

class QWidget;

namespace morphel::qt {

// Makes the rows of `widget` follow its font from now on, when it is a table or tree view; the
// font and row height it has now are the reference. Nothing for other widgets, or a second time.
void FollowFontWithRows(QWidget& widget);

}  // namespace morphel::qt
