// MDI windows: the workspace example's main window is an MDI form whose bars are docked around
// its area and whose scale size is the area; each sub-window's widget is a child form with a
// component of its own.
#include <gtest/gtest.h>

#include <QApplication>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QStatusBar>
#include <QToolBar>

#include "morphel/engine/module.h"
#include "morphel/host/settings_store.h"
#include "morphel/qt/attach.h"
#include "test_support.h"
#include "workspace.h"

namespace morphel::qt {
namespace {

using namespace testing;

// Collects the Name of each control in the order the form lists them, so comparing the result
// checks the order as well as the members.
std::vector<std::string> Names(Form& form) {
  std::vector<std::string> names;
  for (const auto& control : form.Controls()) names.push_back(Text(*control, "Name"));
  return names;
}

// The options hold plain pointers to the store and the module. Members are destroyed in reverse
// order, so both outlive the window, and each test's attachments are locals that go before any
// member.
class MdiTest : public ::testing::Test {
 protected:
  // The builder fills window_, which therefore has to be declared before workspace_ to be
  // constructed already when this runs.
  MdiTest() : workspace_(example::BuildWorkspace(window_)) {
    options_.store = &store_;
    options_.module = &module_;
  }
  // The cast is unchecked: it relies on the workspace having put a QMdiArea in the centre of the
  // window.
  QMdiArea* Area() const { return static_cast<QMdiArea*>(window_.centralWidget()); }

  host::MemorySettingsStore store_;
  engine::Module module_;
  AttachOptions options_;
  QMainWindow window_;
  example::Workspace workspace_;
};

TEST_F(MdiTest, TheMainWindowIsAnMdiFormWhoseClientIsItsArea) {
  auto form = MakeForm(&window_);
  window_.show();
  QApplication::processEvents();
  EXPECT_EQ(form->Kind(), host::ObjectKind::MDIForm);
  EXPECT_EQ(form->ClassName(), "MDIForm");
  EXPECT_EQ(Number(*form, "ScaleWidth"), Area()->width());
  EXPECT_EQ(Number(*form, "ScaleHeight"), Area()->height());
  EXPECT_LT(Number(*form, "ScaleHeight"), window_.height());  // the bars take from it
  // An MDI form has no font or drawing surface; what fails changes nothing.
  for (const char* lacked : {"Font", "ScaleMode", "AutoRedraw"}) {
    EXPECT_EQ(ReadError(*form, lacked), host::kNoSuchMember) << lacked;
  }
  // The font is kept from before the failing calls, so the comparison below shows that they left
  // the window alone.
  const QFont font = window_.font();
  EXPECT_EQ(WriteError(*form, "AutoRedraw", host::Variant::FromBool(true)), host::kNoSuchMember);
  EXPECT_FALSE(form->Call("PaintPicture", {}).has_value());
  EXPECT_EQ(window_.font(), font);
  // Its controls are the bars; the area and the child forms inside it are not.
  EXPECT_EQ(Names(*form), (std::vector<std::string>{"Toolbar", "Status"}));
}

TEST_F(MdiTest, TheMdiFormsBarsFollowItsSizeAndItsChildrenKeepTheirs) {
  auto morphel = Attach(&window_, options_);
  window_.show();
  QApplication::processEvents();
  auto* bar = window_.findChild<QToolBar*>("Toolbar");
  const double points = bar->font().pointSizeF();
  const QRect child = workspace_.customer->geometry();
  const QRect docked = bar->geometry();
  // Both directions grow to 150 %, so the smaller ratio that fonts follow is 1.5 as well. The
  // events must run before the bars are read, since the main window lays them out itself.
  window_.resize(window_.width() * 3 / 2, window_.height() * 3 / 2);
  QApplication::processEvents();
  EXPECT_DOUBLE_EQ(bar->font().pointSizeF(), points * 1.5);
  EXPECT_EQ(bar->geometry().topLeft(), docked.topLeft());  // the main window docks it
  EXPECT_EQ(workspace_.customer->geometry(), child);
  EXPECT_EQ(morphel->FormScaleWidthDT(), morphel->FormWidthDT());  // outer, as the host has it
}

TEST_F(MdiTest, AChildFormFollowsItsSubWindowAndComesBackWhereItWasSaved) {
  // The inner widget is passed here, yet the form's widget is the sub-window around it. Further
  // down the sub-window itself is passed and gives a form of the same name.
  auto child = Attach(workspace_.customer->widget(), options_);
  Form& form = *child.form();
  EXPECT_EQ(form.Kind(), host::ObjectKind::Form);
  EXPECT_EQ(form.widget(), workspace_.customer);
  window_.show();
  QApplication::processEvents();
  QWidget& client = *workspace_.customer->widget();
  EXPECT_EQ(Text(form, "Name"), "Customer");
  EXPECT_EQ(Number(form, "ScaleWidth"), client.width());
  EXPECT_EQ(Number(form, "Width"), workspace_.customer->width());
  // What the sub-window adds around its client depends on the style, so it is measured and added
  // to each expected outer size instead of being written as a number.
  const QSize frame = workspace_.customer->size() - client.size();
  EXPECT_EQ(child->FormWidthDT(), 300 + frame.width());

  auto* save = client.findChild<QPushButton*>("Save");
  EXPECT_EQ(save->geometry(), QRect(210, 90, 80, 28));
  // The client goes from 300 x 130 to 450 x 195, so the button's 210, 90, 80, 28 becomes 315, 135,
  // 120, 42. No pass is called here: the attachment reacts to the sub-window's resize.
  workspace_.customer->resize(frame + QSize(450, 195));  // 150 %
  EXPECT_EQ(save->geometry(), QRect(315, 135, 120, 42));

  // Left, top, width and height of the outer window. With the frame added, the client becomes 600
  // x 260, twice its designed size.
  const host::Variant move[] = {host::Variant(40.0f), host::Variant(30.0f),
                                host::Variant(static_cast<float>(frame.width() + 600)),
                                host::Variant(static_cast<float>(frame.height() + 260))};
  ASSERT_TRUE(form.Call("Move", move));
  EXPECT_EQ(workspace_.customer->geometry().topLeft(), QPoint(40, 30));
  EXPECT_EQ(save->geometry(), QRect(420, 180, 160, 56));  // 200 %
  child->SaveForm(child.form(), true, "App");
  const QRect saved = workspace_.customer->geometry();

  // Takes the window away from the saved place and size, so that only the restore can bring them
  // back.
  workspace_.customer->setGeometry(0, 0, 200, 150);
  // A fresh module with the same store stands for the next run of the program: what the restore
  // finds can only come from the store.
  engine::Module next_run;
  options_.module = &next_run;
  // A second child shares the module and the store; attaching it first checks that its entries are
  // not mixed up with those of the window restored next.
  auto again = Attach(workspace_.notes, options_);  // another child keeps to itself
  auto restored = Attach(workspace_.customer, options_);
  ASSERT_TRUE(Read(*restored.form(), "Name") == host::Variant(std::string("Customer")));
  restored->ResizeControls();
  restored->RestoreForm(restored.form(), true, "App");
  EXPECT_EQ(workspace_.customer->geometry(), saved);

  // State 2 is maximized. The call goes through the form of the first attachment, which is still
  // alive beside the later ones on the same sub-window.
  ASSERT_TRUE(form.Set("WindowState", host::Variant(std::int16_t{2})));
  EXPECT_TRUE(workspace_.customer->isMaximized());
  EXPECT_EQ(Number(form, "WindowState"), 2);
}

}  // namespace
}  // namespace morphel::qt
