// Geometry that controls are given while their form's Resize is dispatched: read back as
// written, applied to each widget once when the handlers return, at once outside a Resize.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QEvent>
#include <QPushButton>
#include <functional>

#include "test_support.h"

namespace morphel::qt {
namespace {

using namespace testing;
using host::Variant;

// Counts the moves and resizes a widget gets.
class GeometryEvents final : public QObject {
 public:
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Move) ++moves;
    if (event->type() == QEvent::Resize) ++resizes;
    if (event->type() == QEvent::Paint) ++paints;
    return false;
  }
  int moves = 0;
  int resizes = 0;
  int paints = 0;
};

std::vector<Variant> Longs(std::initializer_list<std::int32_t> values) {
  std::vector<Variant> out;
  for (auto v : values) out.emplace_back(v);
  return out;
}

class HeldGeometryTest : public ::testing::Test {
 protected:
  HeldGeometryTest() {
    window_.setObjectName("Form1");
    window_.resize(400, 300);
    first_ = new QPushButton("1", &window_);
    first_->setGeometry(10, 20, 100, 30);
    second_ = new QPushButton("2", &window_);
    second_->setGeometry(10, 60, 100, 30);
    form_ = MakeForm(&window_);
    window_.show();
    first_->installEventFilter(&events_);
    subscription_ = form_->Subscribe({{}, [this] {
                                        if (during_resize_) during_resize_();
                                      }});
  }

  QWidget window_;
  QPushButton* first_;
  QPushButton* second_;
  std::shared_ptr<Form> form_;
  GeometryEvents events_;
  std::function<void()> during_resize_;
  host::Subscription subscription_;
};

TEST_F(HeldGeometryTest, WritesInAResizeReadBackAndReachTheWidgetOnceWhenItEnds) {
  auto button = form_->ControlFor(first_);
  QRect seen_by_qt;
  double left = 0, width = 0;
  during_resize_ = [&] {
    // What the engine does to a control: three Moves with the same rectangle, and a write.
    const auto four = Longs({30, 40, 120, 35});
    const auto three = Longs({30, 40, 120});
    const auto two = Longs({30, 40});
    ASSERT_TRUE(button->Call("Move", four));
    ASSERT_TRUE(button->Call("Move", three));
    ASSERT_TRUE(button->Call("Move", two));
    ASSERT_TRUE(button->Set("Height", Variant(std::int32_t{36})));
    left = Number(*button, "Left");
    width = Number(*button, "Width");
    seen_by_qt = first_->geometry();
  };
  window_.resize(500, 360);
  EXPECT_EQ(left, 30);
  EXPECT_EQ(width, 120);
  EXPECT_EQ(seen_by_qt, QRect(10, 20, 100, 30));  // not yet applied inside the handler
  EXPECT_EQ(first_->geometry(), QRect(30, 40, 120, 36));
  EXPECT_EQ(events_.moves, 1);
  EXPECT_EQ(events_.resizes, 1);
  EXPECT_EQ(second_->geometry(), QRect(10, 60, 100, 30));  // untouched
  EXPECT_TRUE(window_.updatesEnabled());
}

// The window's updates are off while the pass runs and on again after it, without a damaged
// region per widget: what the pass moved, and what it did not reach, is painted again all the
// same, and a widget made in the pass (which takes its parent's state) is on too.
TEST_F(HeldGeometryTest, EveryWidgetRepaintsAfterAResizeAndUpdatesAreOnAgain) {
  auto button = form_->ControlFor(first_);
  GeometryEvents second_events;
  second_->installEventFilter(&second_events);
  QPushButton* made_in_resize = nullptr;
  QPushButton* turned_off = nullptr;
  bool off_during_pass = false;
  during_resize_ = [&] {
    const auto moved = Longs({30, 40, 120, 35});
    ASSERT_TRUE(button->Call("Move", moved));
    // Off from the first thing the pass does to a control, and its form with it.
    off_during_pass = !first_->updatesEnabled() && !window_.updatesEnabled();
    made_in_resize = new QPushButton("3", &window_);
    turned_off = new QPushButton("4", &window_);
    turned_off->setUpdatesEnabled(false);  // the application's own choice
  };
  QCoreApplication::processEvents();
  events_.paints = 0;
  window_.resize(500, 360);
  QCoreApplication::processEvents();
  EXPECT_TRUE(off_during_pass);
  EXPECT_TRUE(window_.updatesEnabled());
  EXPECT_TRUE(second_->updatesEnabled());
  EXPECT_TRUE(made_in_resize->updatesEnabled());
  EXPECT_FALSE(turned_off->updatesEnabled());
  EXPECT_GE(events_.paints, 1);
  EXPECT_GE(second_events.paints, 1);
}

TEST_F(HeldGeometryTest, ARefusedWriteInAResizeKeepsWhatWasHeld) {
  auto button = form_->ControlFor(first_);
  std::int32_t move_error = 0, width_error = 0;
  during_resize_ = [&] {
    const auto moved = Longs({30, 40, 120, 35});
    ASSERT_TRUE(button->Call("Move", moved));
    const auto negative = Longs({1, 2, -5, 35});
    auto result = button->Call("Move", negative);
    move_error = result ? 0 : result.error().number;
    width_error = WriteError(*button, "Width", Variant(-1.0));
  };
  window_.resize(500, 360);
  EXPECT_EQ(move_error, 380);
  EXPECT_EQ(width_error, 380);
  EXPECT_EQ(first_->geometry(), QRect(30, 40, 120, 35));
}

TEST_F(HeldGeometryTest, OutsideAResizeWritesApplyAtOnce) {
  auto button = form_->ControlFor(first_);
  const auto moved = Longs({5, 6, 70, 25});
  ASSERT_TRUE(button->Call("Move", moved));
  EXPECT_EQ(first_->geometry(), QRect(5, 6, 70, 25));
  ASSERT_TRUE(button->Set("Top", Variant(std::int32_t{9})));
  EXPECT_EQ(first_->geometry(), QRect(5, 9, 70, 25));
}

TEST_F(HeldGeometryTest, AWidgetDestroyedInTheResizeIsLeftOutAndTheOthersApplied) {
  auto first = form_->ControlFor(first_);
  auto second = form_->ControlFor(second_);
  during_resize_ = [&] {
    const auto moved = Longs({1, 2, 3, 4});
    ASSERT_TRUE(first->Call("Move", moved));
    ASSERT_TRUE(second->Call("Move", moved));
    delete first_;
  };
  window_.resize(500, 360);
  EXPECT_EQ(second_->geometry(), QRect(1, 2, 3, 4));
  EXPECT_EQ(ReadError(*first, "Left"), 91);
}

TEST_F(HeldGeometryTest, ApplyingEarlyLetsLaterHandlersSeeTheWidgets) {
  auto button = form_->ControlFor(first_);
  QRect seen_after_apply;
  during_resize_ = [&] {
    const auto moved = Longs({30, 40, 120, 35});
    ASSERT_TRUE(button->Call("Move", moved));
    form_->ApplyHeldGeometry();
    seen_after_apply = first_->geometry();
    ASSERT_TRUE(button->Set("Left", Variant(std::int32_t{50})));  // held again
  };
  window_.resize(500, 360);
  EXPECT_EQ(seen_after_apply, QRect(30, 40, 120, 35));
  EXPECT_EQ(first_->geometry(), QRect(50, 40, 120, 35));
}

}  // namespace
}  // namespace morphel::qt

namespace morphel::qt {
namespace {

// A widget deleted while its control holds a rectangle, and its control dropped with it: the
// rest of the batch is applied, and nothing is applied to what has gone.
TEST_F(HeldGeometryTest, AControlThatGoesWhileItHoldsARectangleIsLeftOut) {
  during_resize_ = [&] {
    auto first = form_->ControlFor(first_);
    auto second = form_->ControlFor(second_);
    ASSERT_TRUE(first->Call("Move", Longs({30, 40, 120, 35})));
    ASSERT_TRUE(second->Call("Move", Longs({50, 70, 90, 25})));
    first.reset();
    delete first_;
    (void)form_->Controls();  // forgets the control of the deleted widget
  };
  window_.resize(500, 360);
  EXPECT_EQ(second_->geometry(), QRect(50, 70, 90, 25));
  EXPECT_EQ(form_->Controls().size(), 1u);
}

}  // namespace
}  // namespace morphel::qt
