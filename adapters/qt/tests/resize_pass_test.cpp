// The engine's resize pass over real widgets: positions, sizes, fonts, end points, column
// widths, tab heights and button sizes follow the form's inner size; Tag keywords hold back.
#include <gtest/gtest.h>

#include <QFrame>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QPushButton>
#include <QStandardItemModel>
#include <QTabBar>
#include <QTabWidget>
#include <QTableView>
#include <QToolBar>
#include <QTreeView>

#include "morphel/engine/module.h"
#include "morphel/engine/resize_pass.h"
#include "test_support.h"

namespace morphel::qt {
namespace {

using namespace testing;

// W needs a constructor that takes only the parent. The parent owns the widget, so tests never
// delete it. The object name matters: the pass finds a widget's captured layout by it. A widget
// added after the window is shown stays hidden until shown itself, but its geometry can still be
// set and read.
template <class W>
W* Add(QWidget* parent, const char* name, QRect geometry) {
  auto* widget = new W(parent);
  widget->setObjectName(QString::fromLatin1(name));
  widget->setGeometry(geometry);
  return widget;
}

// Changes a copy of the font in effect and sets it back, which gives the widget a size of its own;
// its children without a size of their own inherit it.
void SetPointSize(QWidget* widget, double points) {
  QFont font = widget->font();
  font.setPointSizeF(points);
  widget->setFont(font);
}

// A form designed at 400 x 300 inner pixels, every widget placed by hand.
class ResizePassTest : public ::testing::Test {
 protected:
  // Builds the window at its designed size, shows it, and only then makes the form and the
  // settings. No pass runs here, so each test can still add widgets or change tags and settings
  // before the first pass captures the layout.
  ResizePassTest() {
    window_.setObjectName("Designed");
    window_.resize(400, 300);
    // Set on the window, so the children that set no size themselves start at 10 points too.
    SetPointSize(&window_, 10);
    button_ = Add<QPushButton>(&window_, "Command1", {40, 30, 100, 30});
    label_ = Add<QLabel>(&window_, "Label1", {40, 80, 120, 20});
    // The frame draws its line through the middle of its 3 pixels, so a top of 149 puts the line
    // at 150. At 120 % the height the line moves to 180 and the top to 179, while the frame stays
    // 3 high.
    line_ = Add<QFrame>(&window_, "Line1", {20, 149, 200, 3});
    line_->setFrameShape(QFrame::HLine);
    grid_ = Add<QTableView>(&window_, "Grid", {200, 30, 180, 100});
    // A view does not own its model, so the grid is made the model's parent to have it deleted
    // along with it.
    grid_->setModel(new QStandardItemModel(3, 3, grid_));
    // The first column is 60 wide and the other two are 50.
    for (int column = 0; column < 3; ++column) grid_->setColumnWidth(column, column ? 50 : 60);
    tabs_ = Add<QTabWidget>(&window_, "Tabs", {20, 170, 200, 100});
    tabs_->addTab(new QWidget, "One");
    tabs_->addTab(new QWidget, "Two");
    toolbar_ = Add<QToolBar>(&window_, "Toolbar", {0, 0, 400, 28});
    toolbar_->setIconSize(QSize(24, 16));
    left_fixed_ = Add<QLineEdit>(&window_, "Text1", {250, 200, 100, 20});
    // The keyword stands behind another word here and in capitals on the next widget, so the tests
    // also cover finding it inside a longer tag and ignoring case.
    left_fixed_->setProperty("tag", "keep ex_left");
    frozen_ = Add<QLineEdit>(&window_, "Text2", {250, 250, 100, 20});
    frozen_->setProperty("tag", "EX_ALL");
    window_.show();
    // Measured rather than written down because the style decides it, and after show() so that the
    // tab bar has been laid out.
    designed_tab_height_ = tabs_->tabBar()->tabRect(0).height();

    form_ = MakeForm(&window_);
    pass_.ResizeFonts = true;
    // The designed inner size, against which a pass takes its ratios: at 400 x 300 both are 100 %.
    pass_.FormScaleWidthDT = 400;
    pass_.FormScaleHeightDT = 300;
  }

  // The window must have its new size before the pass, which works from the form's current inner
  // size.
  void ResizeAndPass(int width, int height) {
    window_.resize(width, height);
    engine::ResizePass(module_, *form_, pass_);
  }

  // Declared first and so destroyed last: the form, which refers to this window, is gone before
  // it, and the plain pointers below stay valid because the window owns those widgets.
  QWidget window_;
  QPushButton* button_;
  QLabel* label_;
  QFrame* line_;
  QTableView* grid_;
  QTabWidget* tabs_;
  QToolBar* toolbar_;
  QLineEdit* left_fixed_;
  QLineEdit* frozen_;
  int designed_tab_height_ = 0;
  std::shared_ptr<Form> form_;
  engine::Module module_;
  engine::EngineSettings pass_;
};

TEST_F(ResizePassTest, ControlsFollowTheInnerSizeAndComeBackAtTheDesignedSize) {
  engine::ResizePass(module_, *form_, pass_);  // registers the designed layout
  ResizeAndPass(600, 360);                     // 150 % wide, 120 % high

  // Left and width take the width's 1.5, top and height the height's 1.2: 40, 30, 100, 30 gives
  // 60, 36, 150, 36.
  EXPECT_EQ(button_->geometry(), QRect(60, 36, 150, 36));
  EXPECT_EQ(label_->geometry(), QRect(60, 96, 180, 24));
  EXPECT_EQ(grid_->geometry(), QRect(300, 36, 270, 120));
  EXPECT_EQ(tabs_->geometry(), QRect(30, 204, 300, 120));
  // 28 at 120 % is 33.6, and the fraction is dropped.
  EXPECT_EQ(toolbar_->geometry(), QRect(0, 0, 600, 33));
  // The line runs from (20, 150) to (220, 150) at the designed size.
  EXPECT_EQ(line_->geometry(), QRect(30, 179, 300, 3));

  // Fonts follow the smaller ratio: 10 points at 120 %.
  EXPECT_DOUBLE_EQ(button_->font().pointSizeF(), 12.0);
  EXPECT_DOUBLE_EQ(label_->font().pointSizeF(), 12.0);
  EXPECT_DOUBLE_EQ(window_.font().pointSizeF(), 12.0);
  // Columns follow the width alone: 60 becomes 90 and 50 becomes 75.
  EXPECT_EQ((std::array{grid_->columnWidth(0), grid_->columnWidth(1), grid_->columnWidth(2)}),
            (std::array{90, 75, 75}));
  EXPECT_EQ(tabs_->tabBar()->tabRect(0).height(), designed_tab_height_ * 120 / 100);
  // Icons scale per direction: 24 to 36 across, and 16 to 19.2, cut to 19, down.
  EXPECT_EQ(toolbar_->iconSize(), QSize(36, 19));

  // Each pass has to start from the captured layout, not from the last result. Scaling the cut
  // icon height of 19 back by 1.2 would give 15.8 instead of the designed 16.
  ResizeAndPass(400, 300);
  EXPECT_EQ(button_->geometry(), QRect(40, 30, 100, 30));
  EXPECT_EQ(line_->geometry(), QRect(20, 149, 200, 3));
  EXPECT_EQ(grid_->columnWidth(0), 60);
  EXPECT_EQ(tabs_->tabBar()->tabRect(0).height(), designed_tab_height_);
  EXPECT_EQ(toolbar_->iconSize(), QSize(24, 16));
  EXPECT_DOUBLE_EQ(button_->font().pointSizeF(), 10.0);
}

// Entries are looked up by the widget's name at the time of the pass, not by the widget it was
// captured from.
TEST_F(ResizePassTest, AWidgetRenamedAfterCaptureIsPlacedByTheEntryOfItsNewName) {
  engine::ResizePass(module_, *form_, pass_);  // captures Text1 and Text2, keeps their places
  ResizeAndPass(800, 600);
  // The two edits trade names (and so their Tags' roles): each now follows the other's entry.
  left_fixed_->setObjectName("Text2");
  frozen_->setObjectName("Text1");
  // Both tags are cleared because a keyword left in place would hold the edit where it is, and the
  // move to the other entry would not show.
  left_fixed_->setProperty("tag", "");
  frozen_->setProperty("tag", "");
  ResizeAndPass(400, 300);
  // At 100 % the entry's numbers appear unscaled: this edit was designed at top 200 and now takes
  // the 250 captured under Text2.
  EXPECT_EQ(left_fixed_->geometry(), QRect(250, 250, 100, 20));
  EXPECT_EQ(frozen_->geometry(), QRect(250, 200, 100, 20));
}

TEST_F(ResizePassTest, TagKeywordsHoldBackWhatTheyName) {
  engine::ResizePass(module_, *form_, pass_);
  ResizeAndPass(200, 150);  // 50 %
  // Only the left edge is held at 250. The rest halves: top 200 to 100, width 100 to 50, height 20
  // to 10.
  EXPECT_EQ(left_fixed_->geometry(), QRect(250, 100, 50, 10));
  EXPECT_EQ(frozen_->geometry(), QRect(250, 250, 100, 20));
  EXPECT_EQ(button_->geometry(), QRect(20, 15, 50, 15));
}

// A Qt widget takes its parent's font unless it has its own; the host's controls always have
// their own, so scaling the form's font must not reach a control that ex_font holds back.
TEST_F(ResizePassTest, ExFontKeepsTheFontAlsoWhenTheFormsFontIsScaled) {
  // Added before the first pass so that its layout is captured with the others. It has no font of
  // its own and shows the window's 10 points.
  auto* caption = Add<QLabel>(&window_, "Caption", {10, 280, 100, 16});
  caption->setProperty("tag", "ex_font");
  engine::ResizePass(module_, *form_, pass_);
  ResizeAndPass(800, 600);
  EXPECT_DOUBLE_EQ(window_.font().pointSizeF(), 20.0);
  // Had the label gone on inheriting, it would now show the window's 20 points.
  EXPECT_DOUBLE_EQ(caption->font().pointSizeF(), 10.0);
  // The keyword holds the font only; place and size still double.
  EXPECT_EQ(caption->geometry(), QRect(20, 560, 200, 32));
}

TEST_F(ResizePassTest, TreeColumnsFollowTheWidthUnlessExColumns) {
  auto* tree = Add<QTreeView>(&window_, "Tree", {10, 10, 200, 100});
  tree->setModel(new QStandardItemModel(2, 2, tree));
  // With stretching on, the header would fill the leftover width with the last column and
  // overwrite the width set for it.
  tree->header()->setStretchLastSection(false);
  tree->setColumnWidth(0, 120);
  tree->setColumnWidth(1, 61);
  engine::ResizePass(module_, *form_, pass_);
  ResizeAndPass(600, 300);
  // 61 at 150 % is 91.5 and becomes 92: column widths are rounded, whereas the tool bar's height
  // is cut.
  EXPECT_EQ((std::array{tree->columnWidth(0), tree->columnWidth(1)}), (std::array{180, 92}));
  // The tag is read at each pass, so a keyword added later counts from the next one on. The
  // columns keep the widths of the last pass, 180 and 92, not the designed 120 and 61, while the
  // tree itself grows to 400.
  tree->setProperty("tag", "ex_columns");
  ResizeAndPass(800, 300);
  EXPECT_EQ((std::array{tree->columnWidth(0), tree->columnWidth(1)}), (std::array{180, 92}));
  EXPECT_EQ(tree->width(), 400);
}

TEST_F(ResizePassTest, WithoutResizeFontsSizesFollowButFontsStay) {
  pass_.ResizeFonts = false;
  engine::ResizePass(module_, *form_, pass_);
  ResizeAndPass(800, 600);
  EXPECT_DOUBLE_EQ(button_->font().pointSizeF(), 10.0);
  // The icon size belongs to the widget's size and not to its font, so it doubles even with font
  // scaling off.
  EXPECT_EQ(toolbar_->iconSize(), QSize(48, 32));
  EXPECT_EQ(button_->geometry(), QRect(80, 60, 200, 60));
}

TEST_F(ResizePassTest, HidingDuringThePassKeepsWhatTheApplicationHid) {
  pass_.HideControlsOnResize = true;
  // Hidden by the application before the first pass. A pass that hides controls while it moves
  // them may show again only those it hid itself; the label is still placed and sized.
  label_->hide();
  engine::ResizePass(module_, *form_, pass_);
  ResizeAndPass(600, 450);
  EXPECT_TRUE(label_->isHidden());
  EXPECT_FALSE(button_->isHidden());
  EXPECT_FALSE(grid_->isHidden());
  EXPECT_EQ(label_->geometry(), QRect(60, 120, 180, 30));
}

TEST_F(ResizePassTest, AnAutoSizeLabelOnlyMoves) {
  label_->setText("Name");
  label_->setProperty("autoSize", true);
  pass_.ResizeFonts = false;
  // Fits the label to its text at the unscaled font. Font scaling is off in this test because a
  // larger font would need a different size than the one kept here.
  label_->adjustSize();
  const QSize own = label_->size();
  engine::ResizePass(module_, *form_, pass_);
  ResizeAndPass(800, 600);
  // The position doubles from 40, 80 to 80, 160 and the size stays the label's own.
  EXPECT_EQ(label_->geometry(), QRect(QPoint(80, 160), own));
}

TEST_F(ResizePassTest, TheBackgroundPictureIsStretchedOverTheForm) {
  QPixmap picture(10, 10);
  picture.fill(Qt::red);
  window_.setProperty("picture", picture);
  pass_.ResizeFormBackground = true;
  engine::ResizePass(module_, *form_, pass_);
  const QPixmap painted = window_.palette().brush(QPalette::Window).texture();
  EXPECT_EQ(painted.size(), window_.size());
  // A pixel near the far corner tells a stretched picture from a 10 x 10 one left at the top left.
  EXPECT_EQ(painted.toImage().pixelColor(window_.width() - 5, window_.height() - 5),
            QColor(Qt::red));
  EXPECT_EQ(window_.property("autoRedraw").toBool(), false);  // set for the painting only
}

// A main window lays out its central widget, tool bars and status bar itself; the widgets placed
// by hand on the central widget are Morphel's.
TEST(MainWindowPass, WidgetsOnTheCentralWidgetScaleWhileQtPlacesTheBars) {
  QMainWindow window;
  window.setObjectName("Main");
  auto* central = new QWidget;
  window.setCentralWidget(central);
  auto* toolbar = window.addToolBar("Tools");
  toolbar->addAction("Open");
  // The button is a grandchild of the window, so the pass has to go down into the central widget
  // to reach it.
  auto* button = Add<QPushButton>(central, "Go", {20, 20, 100, 30});
  window.resize(400, 300);
  window.show();
  auto form = MakeForm(&window);
  engine::Module module;
  engine::EngineSettings pass;
  pass.FormScaleWidthDT = 400;
  pass.FormScaleHeightDT = 300;
  engine::ResizePass(module, *form, pass);
  window.resize(800, 600);
  engine::ResizePass(module, *form, pass);
  EXPECT_EQ(button->geometry(), QRect(40, 40, 200, 60));
  EXPECT_EQ(central->width(), 800);  // the main window's layout, not a scaled copy
  EXPECT_EQ(toolbar->y(), 0);
}

}  // namespace
}  // namespace morphel::qt
