#pragma once
// The MDI example's windows: a workspace (a main window with a tool bar, a status bar and an MDI
// area) and two child forms placed by hand, each in a sub-window of the area.

class QMainWindow;
class QMdiSubWindow;

namespace example {

struct Workspace {
  QMdiSubWindow* customer = nullptr;  // a small form of labels, edits and buttons
  QMdiSubWindow* notes = nullptr;     // a text box filling most of its form
};

// Gives `window` (an empty main window) the workspace's bars, area and child forms.
Workspace BuildWorkspace(QMainWindow& window);

}  // namespace example
