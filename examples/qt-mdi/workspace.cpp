/*
 * Sets up the main window first, then two child forms, each filled at fixed positions before
 * AddChild wraps it in a sub-window. The pointers returned are the sub-windows, not the forms
 * inside them; main attaches a component to each and reaches the form through widget(). Qt's
 * parent chain owns the widgets, so the pointers are good only while the main window lives.
 */
#include "workspace.h"

#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStatusBar>
#include <QToolBar>

#include "place.h"

namespace example {

namespace {

// A child form: its widget designed at `size`, framed by a sub-window of `area`.
QMdiSubWindow* AddChild(QMdiArea& area, QWidget* form, const char* name, const char* title,
                        QSize size) {
  form->setObjectName(QString::fromLatin1(name));
  form->setWindowTitle(QString::fromLatin1(title));
  form->resize(size);
  // The area owns the new sub-window, which in turn holds the form; the difference between their
  // sizes afterwards is the frame's share.
  QMdiSubWindow* sub = area.addSubWindow(form);
  // The sub-window's frame comes on top of the designed size.
  sub->resize(sub->sizeHint().expandedTo(size + (sub->size() - form->size())));
  return sub;
}

}  // namespace

Workspace BuildWorkspace(QMainWindow& window) {
  window.setObjectName("Workspace");
  window.setWindowTitle("Workspace - resize me and the child windows");
  window.resize(720, 480);
  auto* bar = window.addToolBar("Main");
  bar->setObjectName("Toolbar");
  bar->addAction("New");
  bar->addAction("Tile");
  window.statusBar()->setObjectName("Status");
  window.statusBar()->showMessage("Each child window keeps its own layout");
  auto* area = new QMdiArea;
  area->setObjectName("Area");
  window.setCentralWidget(area);

  Workspace workspace;
  auto* customer = new QWidget;
  Place<QLabel>(customer, "NameLabel", {12, 12, 70, 20}, "Name:");
  Place<QLineEdit>(customer, "Name", {90, 12, 200, 22});
  Place<QLabel>(customer, "CityLabel", {12, 44, 70, 20}, "City:");
  Place<QLineEdit>(customer, "City", {90, 44, 200, 22});
  Place<QPushButton>(customer, "Save", {210, 90, 80, 28}, "Save");
  // The size leaves a margin: Save ends at 210 + 80 = 290 of 300 across and at 90 + 28 = 118 of
  // 130 down.
  workspace.customer = AddChild(*area, customer, "Customer", "Customer", {300, 130});

  auto* notes = new QWidget;
  Place<QPlainTextEdit>(notes, "Text", {8, 8, 264, 124})->setPlainText("Call back on Monday.");
  Place<QPushButton>(notes, "Done", {192, 140, 80, 28}, "Done");
  workspace.notes = AddChild(*area, notes, "Notes", "Notes", {280, 176});
  workspace.notes->move(330, 20);
  return workspace;
}

}  // namespace example
