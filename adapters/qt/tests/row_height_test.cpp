// Rows of table and tree views follow their font as the pass scales it, so the text keeps its
// room between the grid lines; other widgets are left alone.
#include <gtest/gtest.h>

#include <QApplication>
#include <QHeaderView>
#include <QStandardItemModel>
#include <QTableView>
#include <QTreeView>

#include "morphel/engine/module.h"
#include "morphel/engine/resize_pass.h"
#include "test_support.h"

namespace morphel::qt {
namespace {

// Setting a size on the view itself stops it from inheriting the window's, so both views start at
// exactly 10 points.
void SetPointSize(QWidget* widget, double points) {
  QFont font = widget->font();
  font.setPointSizeF(points);
  widget->setFont(font);
}

// The owner becomes the model's parent and deletes it. Only the first of the two columns gets
// text, which is enough to give each row content to measure.
QStandardItemModel* Rows(QObject* owner, int count) {
  auto* model = new QStandardItemModel(count, 2, owner);
  for (int row = 0; row < count; ++row) model->setItem(row, 0, new QStandardItem("Paper"));
  return model;
}

// The form is declared last so that it is destroyed before the window it refers to; the views
// belong to the window.
class RowHeightTest : public ::testing::Test {
 protected:
  RowHeightTest() {
    window_.setObjectName("Rows");
    window_.resize(400, 300);
    table_ = new QTableView(&window_);
    table_->setObjectName("Table");
    table_->setGeometry(10, 10, 180, 200);
    table_->setModel(Rows(table_, 4));
    SetPointSize(table_, 10);
    tree_ = new QTreeView(&window_);
    tree_->setObjectName("Tree");
    tree_->setGeometry(200, 10, 180, 200);
    tree_->setModel(Rows(tree_, 4));
    SetPointSize(tree_, 10);
    form_ = MakeForm(&window_);
    window_.show();
    pass_.ResizeFonts = true;
    pass_.FormScaleWidthDT = 400;
    pass_.FormScaleHeightDT = 300;
  }
  void ResizeAndPass(int width, int height) {
    window_.resize(width, height);
    engine::ResizePass(module_, *form_, pass_);
    // Lets the views handle events still pending after the pass, so that the heights are read from
    // an up-to-date layout.
    QApplication::processEvents();
  }
  // Takes the height from the drawn rectangle of the second row, since a tree view has no public
  // row height. The row must exist and be laid out, or the rectangle is empty.
  int TreeRow() const { return tree_->visualRect(tree_->model()->index(1, 0)).height(); }

  engine::Module module_;
  engine::EngineSettings pass_;
  QWidget window_;
  QTableView* table_;
  QTreeView* tree_;
  std::shared_ptr<Form> form_;
};

TEST_F(RowHeightTest, RowsGrowAndShrinkWithTheFontAndComeBack) {
  engine::ResizePass(module_, *form_, pass_);
  const int table_row = table_->rowHeight(1);
  const int tree_row = TreeRow();
  // Goes up, below the designed size and back. 100 has to stay last because the checks after the
  // loop expect the starting heights.
  for (const int percent : {150, 200, 50, 100}) {
    ResizeAndPass(400 * percent / 100, 300 * percent / 100);
    const double scale = table_->font().pointSizeF() / 10.0;
    // The expected height is always taken from the first one, so rounding must not add up. A row
    // of 25 at 15 points would be 37.5, rounded to 38.
    EXPECT_EQ(table_->rowHeight(1), std::lround(table_row * scale)) << percent << " %";
    EXPECT_EQ(table_->rowHeight(3), table_->rowHeight(1)) << percent << " %";
    // The text fits between the lines of its row.
    EXPECT_GE(table_->rowHeight(1), QFontMetrics(table_->font()).height()) << percent << " %";
    EXPECT_GE(TreeRow(), QFontMetrics(tree_->font()).height()) << percent << " %";
    // The tree is held only to bounds, not to an exact scaled height: room for its text, and
    // taller than at the start when the font is larger.
    if (percent > 100) {
      EXPECT_GT(TreeRow(), tree_row) << percent << " %";
    }
  }
  EXPECT_EQ(table_->rowHeight(1), table_row);
  EXPECT_EQ(TreeRow(), tree_row);
}

TEST_F(RowHeightTest, AFontTheApplicationSetsMovesTheRowsToo) {
  engine::ResizePass(module_, *form_, pass_);
  const int table_row = table_->rowHeight(0);
  // No pass and no event processing follow, so the rows have to react to the font change itself,
  // at once. From 10 to 20 points they double.
  SetPointSize(table_, 20);
  EXPECT_EQ(table_->rowHeight(0), table_row * 2);
}

}  // namespace
}  // namespace morphel::qt
