#pragma once
// The height of a tab widget's tabs. Qt sizes tabs from the style, so a height is given to the
// tab bar as a style sheet; that replaces a style sheet set on the tab bar itself.

class QTabWidget;

namespace morphel::qt {

int TabHeight(const QTabWidget& tabs);
void SetTabHeight(QTabWidget& tabs, int height);

}  // namespace morphel::qt
