/*
 * Lays out a fixed 480 x 360 design from absolute rectangles, with no Qt layouts, so the geometry
 * set here is the design that Morphel later keeps in proportion. The form is sized first and then
 * filled from top to bottom, and Qt's parent chain owns the widgets. Object names matter as well
 * as positions: the example's main looks the status label up by its name. It attaches the
 * component only once the form is filled.
 */
#include "order_form.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QFrame>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStandardItemModel>
#include <QTabWidget>
#include <QTableView>
#include <QToolBar>
#include <QWidget>

#include "place.h"

namespace example {

void BuildOrderForm(QWidget& form) {
  form.setObjectName("OrderForm");
  form.setWindowTitle("Order - resize me");
  form.resize(480, 360);

  auto* toolbar = Place<QToolBar>(&form, "Toolbar", {0, 0, 480, 28});
  toolbar->addAction("New");
  toolbar->addAction("Open");
  toolbar->addAction("Save");

  Place<QLabel>(&form, "CustomerLabel", {16, 40, 80, 20}, "Customer:");
  Place<QLineEdit>(&form, "Customer", {100, 40, 220, 22});
  Place<QLabel>(&form, "ShipLabel", {16, 70, 80, 20}, "Ship by:");
  auto* ship = Place<QComboBox>(&form, "Ship", {100, 70, 120, 22});
  ship->addItems({"Post", "Courier", "Pick-up"});

  auto* rule = Place<QFrame>(&form, "Rule", {16, 99, 448, 3});
  rule->setFrameShape(QFrame::HLine);
  rule->setFrameShadow(QFrame::Sunken);

  auto* tabs = Place<QTabWidget>(&form, "Tabs", {16, 110, 448, 200});
  auto* lines = new QTableView;
  lines->setObjectName("Lines");
  // setModel does not take ownership, so the table is made the model's parent and deletes it.
  auto* model = new QStandardItemModel(4, 3, lines);
  model->setHorizontalHeaderLabels({"Item", "Quantity", "Price"});
  const char* items[] = {"Paper", "Ink", "Stapler", "Folder"};
  for (int row = 0; row < 4; ++row) {
    model->setItem(row, 0, new QStandardItem(items[row]));
    model->setItem(row, 1, new QStandardItem(QString::number(row + 1)));
    model->setItem(row, 2, new QStandardItem(QString::number(4.5 * (row + 1), 'f', 2)));
  }
  lines->setModel(model);
  // With stretching on, the last column would grow to fill the view; off, the columns keep 200 +
  // 90 + 90 = 380 of the table's 424 pixels.
  lines->horizontalHeader()->setStretchLastSection(false);
  lines->setColumnWidth(0, 200);
  lines->setColumnWidth(1, 90);
  lines->setColumnWidth(2, 90);
  // Pages are containers: their widgets are placed by hand too.
  auto* page = new QWidget;
  lines->setParent(page);
  lines->setGeometry(8, 8, 424, 150);
  tabs->addTab(page, "Lines");
  auto* notes_page = new QWidget;
  Place<QLineEdit>(notes_page, "Notes", {8, 8, 424, 22});
  tabs->addTab(notes_page, "Notes");

  // The status label keeps its size: its Tag holds the keywords.
  auto* status = Place<QLabel>(&form, "Status", {16, 322, 200, 20}, "Drag a border of the window");
  status->setProperty("tag", "ex_font");
  // The right edges line up: OK ends at 384 + 80 = 464, as the rule and the tabs do at 16 + 448.
  Place<QPushButton>(&form, "Cancel", {294, 318, 80, 28}, "Cancel");
  Place<QPushButton>(&form, "Ok", {384, 318, 80, 28}, "OK");
}

}  // namespace example
