// The Morphel component on a real window through one Attach call: the form's own events drive
// it, its limits hold, its events are raised, and layouts go to QSettings and come back.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QSettings>
#include <QTemporaryDir>
#include <limits>
#include <string>

#include "morphel/qt/attach.h"
#include "morphel/qt/settings_store.h"
#include "test_support.h"

namespace morphel::qt {
namespace {

using namespace testing;

class AttachTest : public ::testing::Test {
 protected:
  AttachTest() : store_(dir_.filePath("settings.ini")) {
    // The object name becomes the section of a stored layout, as in "Morphel
    // Tests/Order/LastSavedState".
    window_.setObjectName("Order");
    window_.resize(400, 300);
    button_ = new QPushButton("OK", &window_);
    button_->setGeometry(40, 30, 100, 30);
    // A fixed point size makes the scaled font predictable, whatever the platform's default is.
    SetPointSize(button_, 10);
    edit_ = new QLineEdit(&window_);
    edit_->setGeometry(200, 100, 100, 20);
    options_.store = &store_;
    options_.module = &module_;
  }
  static void SetPointSize(QWidget* widget, double points) {
    QFont font = widget->font();
    font.setPointSizeF(points);
    widget->setFont(font);
  }
  // The frame's thickness depends on the platform, so the tests compare with the measured outer
  // size instead of a constant.
  int OuterWidth() const { return window_.frameGeometry().width(); }
  int OuterHeight() const { return window_.frameGeometry().height(); }

  QTemporaryDir dir_;
  SettingsStore store_;
  engine::Module module_;
  AttachOptions options_;
  QWidget window_;
  QPushButton* button_;
  QLineEdit* edit_;
};

TEST_F(AttachTest, TheWindowKeepsItsSizeAtShowAndItsControlsFollowItsResizes) {
  auto morphel = Attach(&window_, options_);
  window_.show();
  EXPECT_EQ(window_.size(), QSize(400, 300));
  EXPECT_EQ(morphel->FormScaleWidthDT(), 400);
  EXPECT_EQ(morphel->FormWidthDT(), OuterWidth());  // completed at the show, frame included
  EXPECT_EQ(module_.registry.FormCount(), 1);

  window_.resize(600, 360);
  EXPECT_EQ(button_->geometry(), QRect(60, 36, 150, 36));
  EXPECT_EQ(edit_->geometry(), QRect(300, 120, 150, 24));
  EXPECT_DOUBLE_EQ(button_->font().pointSizeF(), 12.0);
  // The font follows the smaller percentage also when it is the width's: 120 % across, 150 % down.
  window_.resize(480, 450);
  EXPECT_EQ(button_->geometry(), QRect(48, 45, 120, 45));
  EXPECT_DOUBLE_EQ(button_->font().pointSizeF(), 12.0);
  window_.resize(400, 300);
  EXPECT_EQ(button_->geometry(), QRect(40, 30, 100, 30));
}

// A builder that knows the design's inner area gives its outer sizes without the frame: each
// given one gets the window's frame at the first show; what is left at 0, or came stored with
// its frame, stays as it is.
TEST_F(AttachTest, OuterSizesGivenWithoutTheFrameGetItAtTheShow) {
  options_.settings.FormWidthDT = 400;
  options_.settings.FormHeightDT = 300;
  options_.settings.MinFormWidth = 200;
  options_.settings.MinFormHeight = 150;
  options_.outer_sizes_are_inner = true;
  host::MemoryPropertyBag stored;
  stored.Put("MaxFormWidth", host::Variant(std::int32_t{900}));
  options_.properties = &stored;
  auto morphel = Attach(&window_, options_);
  EXPECT_EQ(morphel->FormWidthDT(), 400);  // until the show tells the frame
  window_.show();
  QApplication::processEvents();
  const QSize frame = window_.frameGeometry().size() - window_.size();
  EXPECT_EQ(window_.size(), QSize(400, 300));
  EXPECT_EQ(morphel->FormWidthDT(), 400 + frame.width());
  EXPECT_EQ(morphel->FormHeightDT(), 300 + frame.height());
  EXPECT_EQ(morphel->MinFormWidth(), 200 + frame.width());
  EXPECT_EQ(morphel->MinFormHeight(), 150 + frame.height());
  EXPECT_EQ(morphel->MaxFormWidth(), 900);
  EXPECT_EQ(morphel->MaxFormHeight(), 0);
  EXPECT_EQ(morphel->FormScaleWidthDT(), 400);  // an inner size: no frame for it
}

TEST_F(AttachTest, ATagKeywordHoldsItsControlBack) {
  // The tag is set before Attach. It holds only the size: the position still doubles from (200,
  // 100) to (400, 200) while the edit stays 100 x 20.
  edit_->setProperty("tag", "ex_width ex_height");
  auto morphel = Attach(&window_, options_);
  window_.show();
  window_.resize(800, 600);
  EXPECT_EQ(edit_->geometry(), QRect(400, 200, 100, 20));
  EXPECT_EQ(button_->geometry(), QRect(80, 60, 200, 60));
}

TEST_F(AttachTest, SizeLimitsCorrectTheOuterSize) {
  options_.settings.MinFormWidth = 300;
  options_.settings.MaxFormHeight = 500;
  auto morphel = Attach(&window_, options_);
  window_.show();
  window_.resize(100, 700);
  EXPECT_EQ(OuterWidth(), 300);
  EXPECT_EQ(OuterHeight(), 500);
  // The controls follow the corrected size: the outer 300 holds the offscreen frame too (2 pixels
  // a side, 1 at a device pixel ratio of 2), so 296 or 298 inside, 74 % of 400 either way (74.5
  // rounds half to even), and the 100-pixel button is 74 wide.
  EXPECT_EQ(button_->width(), 74) << "inside " << window_.width();
  // Within the limits nothing is corrected.
  window_.resize(350, 250);
  EXPECT_EQ(window_.size(), QSize(350, 250));
}

TEST_F(AttachTest, AForbiddenMaximizeIsPutBack) {
  options_.settings.AllowFormMaximized = false;
  auto morphel = Attach(&window_, options_);
  window_.show();
  window_.showMaximized();
  // Window state changes may arrive through the event loop, so it runs before the state is
  // checked.
  QApplication::processEvents();
  EXPECT_FALSE(window_.isMaximized());
}

TEST_F(AttachTest, BeforeResizeMayCancelThePassAndResizeCompleteFollows) {
  auto morphel = Attach(&window_, options_);
  bool cancel = false;
  int before = 0;
  int complete = 0;
  auto on_before = morphel->OnBeforeResize([&](host::Boolean& Cancel) {
    ++before;
    if (cancel) Cancel = host::Boolean::True();
  });
  auto on_complete = morphel->OnResizeComplete([&] { ++complete; });
  window_.show();
  // Showing the window already makes one full pass, which is why the count after the resize is 2.
  EXPECT_EQ(before, 1);
  EXPECT_EQ(complete, 1);
  // The handler captures the flag by reference, so this takes effect on the next pass without a
  // new subscription.
  cancel = true;
  window_.resize(800, 600);
  EXPECT_EQ(before, 2);
  EXPECT_EQ(button_->geometry(), QRect(40, 30, 100, 30));
}

TEST_F(AttachTest, PropertiesAreReachedByNameAndAStoredBagWins) {
  host::MemoryPropertyBag bag;
  bag.Put("MinFormHeight", host::Variant(std::int32_t{222}));
  bag.Put("ResizeFonts", host::Variant::FromBool(false));
  options_.properties = &bag;
  // The setting and the bag disagree on purpose: 222 from the bag must beat 111.
  options_.settings.MinFormHeight = 111;
  auto morphel = Attach(&window_, options_);
  EXPECT_EQ(morphel->MinFormHeight(), 222);
  EXPECT_FALSE(morphel->ResizeFonts());
  // The same value must come back through the typed accessor and through the lookup by name, and a
  // write by name must show in the accessor.
  EXPECT_EQ(Read(*morphel.shared(), "MinFormHeight"), host::Variant(std::int32_t{222}));
  ASSERT_TRUE(morphel.shared()->Set("ResizeFonts", host::Variant::FromBool(true)));
  EXPECT_TRUE(morphel->ResizeFonts());
}

TEST_F(AttachTest, ALayoutSavedToQSettingsIsRestoredOnTheNextLoad) {
  {
    // The scope ends the first attachment before the stored layout is read and a second window is
    // attached.
    auto morphel = Attach(&window_, options_);
    window_.show();
    window_.move(120, 90);
    window_.resize(600, 450);
    morphel->SaveForm(morphel.form(), true, "Morphel Tests");
  }
  // A separate QSettings on the same file shows that the layout was really written out, not just
  // held by the store.
  const QString saved = QSettings(dir_.filePath("settings.ini"), QSettings::IniFormat)
                            .value("Morphel Tests/Order/LastSavedState")
                            .toString();
  // The text holds the frame's position and then the outer size, not the client's 600 x 450.
  EXPECT_EQ(saved, QStringLiteral("120,90,%1,%2,0").arg(OuterWidth()).arg(OuterHeight()));

  // The next run: a new window of the same design, restored while it loads.
  QWidget next;
  next.setObjectName("Order");
  next.resize(400, 300);
  auto* button = new QPushButton("OK", &next);
  button->setGeometry(40, 30, 100, 30);
  // A new module keeps the second window from using anything registered by the first, so the
  // layout can come only from the store. It is declared before the attachment and so outlives it.
  engine::Module fresh;
  options_.module = &fresh;
  auto morphel = Attach(&next, options_);
  morphel->RestoreForm(morphel.form(), true, "Morphel Tests");  // too early: repeated later
  next.show();
  EXPECT_EQ(next.frameGeometry(), QRect(120, 90, OuterWidth(), OuterHeight()));
  // The restored client is 600 x 450, a ratio of 1.5 both ways, so the button scales from its
  // designed place although this window was never resized by hand.
  EXPECT_EQ(button->geometry(), QRect(60, 45, 150, 45));
}

TEST_F(AttachTest, ARestoredLayoutFarPastTheScreenIsHeldToAFewDesktops) {
  auto morphel = Attach(&window_, options_);
  window_.show();
  morphel->SaveForm(morphel.form(), true, "Morphel Tests");
  // The entry is overwritten through the store itself, with the largest size a Qt widget can have
  // in both directions.
  ASSERT_TRUE(
      store_.SaveSetting("Morphel Tests", "Order", "LastSavedState", "0,0,16777215,16777215,0"));
  morphel->RestoreForm(morphel.form(), true, "Morphel Tests");
  QApplication::processEvents();
  // The bound is four times the virtual desktop in each direction, and the client size must land
  // exactly on it.
  const QSize desktops = window_.screen()->virtualSize() * 4;
  EXPECT_EQ(window_.size(), desktops);
  // Grabbing renders the whole window into a pixmap, which shows that the held size is still one
  // that can be drawn.
  EXPECT_FALSE(window_.grab().isNull());
  // The next layout saved is the window as it is.
  window_.resize(400, 300);
  morphel->SaveForm(morphel.form(), true, "Morphel Tests");
  auto saved = store_.GetSetting("Morphel Tests", "Order", "LastSavedState", "");
  ASSERT_TRUE(saved.has_value());
  EXPECT_EQ(*saved,
            QStringLiteral("0,0,%1,%2,0").arg(OuterWidth()).arg(OuterHeight()).toStdString());
}

TEST_F(AttachTest, AWindowAlreadyShownIsLoadedAtOnce) {
  window_.show();
  auto morphel = Attach(&window_, options_);
  // No show event is left to wait for, so the form must be registered by the time Attach returns.
  EXPECT_EQ(module_.registry.FormCount(), 1);
  window_.resize(800, 600);
  EXPECT_EQ(button_->geometry(), QRect(80, 60, 200, 60));
}

TEST_F(AttachTest, ADetachedWindowIsLeftAlone) {
  {
    auto morphel = Attach(&window_, options_);
    window_.show();
  }
  // The attachment ended with the scope above. Doubling the window now must leave the button at
  // its designed place.
  window_.resize(800, 600);
  EXPECT_EQ(button_->geometry(), QRect(40, 30, 100, 30));
}

TEST_F(AttachTest, TheDesignScreenIsTheCurrentOneUnlessGiven) {
  {
    // The scope ends this attachment before the second one is made with a different design screen.
    auto morphel = Attach(&window_, options_);
    EXPECT_EQ(morphel->ScreenWidthDT(), morphel->ScreenWidth());
    EXPECT_EQ(morphel->ScreenHeightDT(), morphel->ScreenHeight());
    EXPECT_EQ(control::ScreenRatios::ForThisThread().ScreenWidthRatio, 1.0f);
  }
  options_.settings.ScreenWidthDT = 1024;
  options_.settings.ScreenHeightDT = 768;
  auto morphel = Attach(&window_, options_);
  EXPECT_EQ(morphel->Resolution(), control::ScreenResolution::Res_1024x768);
  // The ratio is the current width over the designed one: a 1920 pixel screen gives 1920 / 1024 =
  // 1.875. The expected value is narrowed to float in the same way, so the comparison can be
  // exact.
  EXPECT_EQ(control::ScreenRatios::ForThisThread().ScreenWidthRatio,
            static_cast<float>(morphel->ScreenWidth() / 1024.0));
}

TEST_F(AttachTest, TwoWindowsOfOneDesignShareItsLayoutAlsoWithUnnamedWidgets) {
  auto make = [](QWidget& window) {
    window.setObjectName("Twin");
    window.resize(400, 300);
    auto* first = new QPushButton(&window);  // no objectName: named PushButton1 in both
    first->setGeometry(10, 10, 100, 30);
    auto* second = new QPushButton(&window);
    second->setGeometry(200, 10, 100, 30);
    // The second button is the one checked: with no object names, it must be matched to its
    // counterpart by its numbering within the window.
    return second;
  };
  QWidget one;
  QWidget two;
  auto* in_one = make(one);
  auto* in_two = make(two);
  auto first = Attach(&one, options_);
  auto second = Attach(&two, options_);
  one.show();
  two.show();
  // Both windows carry the name "Twin" and use one module, so they count as a single form.
  EXPECT_EQ(module_.registry.FormCount(), 1);
  two.resize(800, 600);
  EXPECT_EQ(in_two->geometry(), QRect(400, 20, 200, 60));
  // Sharing a design must not share the resize: only the window that was resized moves its
  // controls.
  EXPECT_EQ(in_one->geometry(), QRect(200, 10, 100, 30));
}

TEST_F(AttachTest, AWindowDestroyedBeforeItsAttachmentLeavesNothingBehind) {
  // The window is on the heap so that it can be deleted while the attachment still exists.
  auto* window = new QWidget;
  window->resize(200, 100);
  auto morphel = Attach(window, options_);
  window->show();
  delete window;
  // Reset must tolerate the missing window, while saving a null form is reported as a HostError.
  EXPECT_NO_THROW(morphel->Reset());
  EXPECT_THROW(morphel->SaveForm(nullptr), host::HostError);
}

TEST_F(AttachTest, AWidgetAddedLaterJoinsThroughResetAtTheSizeItWasAddedAt) {
  auto morphel = Attach(&window_, options_);
  window_.show();
  window_.resize(800, 600);  // 200 %
  auto* added = new QPushButton("New", &window_);
  added->setObjectName("Command");
  added->setProperty("index", 1);  // a new element of a control array
  added->setGeometry(100, 100, 200, 60);
  // Qt does not show a child added to a window that is already visible, so it is shown explicitly.
  added->show();
  // Reset takes in the button at the current 200 %, so (100, 100, 200, 60) stands for half of that
  // in the design, and going back to 400 x 300 gives (50, 50, 100, 30).
  morphel->Reset();
  window_.resize(400, 300);
  EXPECT_EQ(added->geometry(), QRect(50, 50, 100, 30));
}

TEST_F(AttachTest, ResizeCompleteHandlersSeeTheControlsWhereThePassPutThem) {
  auto morphel = Attach(&window_, options_);
  window_.show();
  QRect seen;
  // The geometry is read inside the handler. Were the event raised before the controls moved, it
  // would still be (40, 30, 100, 30).
  auto on_complete = morphel->OnResizeComplete([&] { seen = button_->geometry(); });
  window_.resize(600, 360);
  EXPECT_EQ(seen, QRect(60, 36, 150, 36));
}

// Any value under any key of a stored bag: Attach takes it or raises a HostError, and either way
// the window goes on being shown, resized, saved and restored, or left alone, without a fault.
TEST_F(AttachTest, AnyStoredValueIsTakenOrRaisedAndTheWindowGoesOn) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const host::Variant values[] = {host::Variant("abc"),
                                  host::Variant(nan),
                                  host::Variant(1e300),
                                  host::Variant(std::numeric_limits<std::int32_t>::max()),
                                  host::Variant(std::numeric_limits<std::int32_t>::min()),
                                  host::Variant(std::int16_t{-1}),
                                  host::Variant(host::ObjectPtr())};
  int raised = 0;
  for (const control::PropertyInfo& property : control::PropertyTable()) {
    for (const host::Variant& value : values) {
      // A failure message then names the property being tried.
      SCOPED_TRACE(std::string(property.name));
      QWidget window;
      window.resize(300, 200);
      (new QLineEdit(&window))->setGeometry(10, 10, 100, 20);
      // The bag and the window are declared outside the try block, so both outlive the attachment,
      // also when an exception unwinds it.
      host::MemoryPropertyBag bag;
      bag.Put(property.name, value);
      options_.properties = &bag;
      try {
        auto morphel = Attach(&window, options_);
        window.show();
        window.resize(200, 400);
        QApplication::processEvents();
        // A limit far past the desktop holds the window at a few desktops, no larger.
        const QSize desktops = window.screen()->virtualSize() * 4;
        EXPECT_LE(window.width(), desktops.width());
        EXPECT_LE(window.height(), desktops.height());
        morphel->SaveForm(morphel.form(), true, "Hostile");
        morphel->RestoreForm(morphel.form(), true, "Hostile");
        // After saving and restoring, a size below the first one exercises shrinking as well.
        window.resize(90, 60);
        QApplication::processEvents();
      } catch (const host::HostError& error) {
        EXPECT_GT(error.number(), 0);
        ++raised;
      }
      // Whatever happened, the window is the application's again.
      window.show();
      // The attachment has been destroyed on both paths by now, whether the block ended normally
      // or threw.
      window.resize(500, 100);
      QApplication::processEvents();
    }
  }
  // At least one value must be refused, or the catch branch and its check of the error number
  // would never have run.
  EXPECT_GT(raised, 0);
}

TEST(Attach, ANullWindowFailsWith91) {
  try {
    (void)Attach(nullptr);
    // Without this the test would pass when Attach returns normally.
    FAIL() << "no error";
  } catch (const host::HostError& error) {
    EXPECT_EQ(error.number(), host::kObjectNotSet);
  }
}

}  // namespace
}  // namespace morphel::qt
