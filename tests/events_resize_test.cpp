// The parent form's Resize, end to end through the in-memory runtime: permissions and limits,
// BeforeResize, the pass and ResizeComplete, in the order they happen.

#include <gtest/gtest.h>

#include "control_harness.h"

namespace morphel {
namespace {

using host::Variant;
using Log = std::vector<std::string>;

// A form designed at the current screen, with one text box, bound and shown: the first Resize
// after Load has run and the form is in the registry.
struct Shown : testing::Harness {
  explicit Shown(sim::FormSpec desc = {.client_width = 6000, .client_height = 4000},
                 bool show = true)
      : Harness({}, std::move(desc)) {
    text = form->AddControl("VB.TextBox", "Text1");
    text->Set("Left", Variant(600.0f));
    m = Add();
    Record(*m);
    m->InitProperties();
    m->WriteProperties(design);
    m->ReadProperties(design);
    // Where the text box stands when each event is raised tells whether the pass ran between.
    probes.push_back(m->OnBeforeResize([this](host::Boolean&) { before_left.push_back(Left()); }));
    probes.push_back(m->OnResizeComplete([this] { complete_left.push_back(Left()); }));
    if (show) {
      form->Show();
      Clear();
    }
  }
  float Left() const { return *text->Peek("Left")->ToSingle(); }
  float Width() const { return *form->Peek("Width")->ToSingle(); }
  float Height() const { return *form->Peek("Height")->ToSingle(); }
  void Clear() {
    log.clear();
    before_left.clear();
    complete_left.clear();
  }
  std::string Resize(float w, float h) {
    return "Resize " + host::NumberText(w) + "x" + host::NumberText(h);
  }

  host::MemoryPropertyBag design;
  sim::ControlPtr text;
  std::shared_ptr<control::Morphel> m;
  std::vector<float> before_left, complete_left;
  std::vector<host::Subscription> probes;
};

TEST(EventsResize, TheRoadOfOneResize) {
  Shown h;
  const float w = h.Width();
  const float height = h.Height();
  ASSERT_TRUE(h.form->UserResize(w + 6000, height));
  EXPECT_EQ(h.log, (Log{h.Resize(w + 6000, height), "BeforeResize", "ResizeComplete"}));
  // The pass ran between the two events: the text box doubles its distance from the left.
  ASSERT_EQ(h.before_left.size(), 1u);
  EXPECT_EQ(h.before_left[0], 600.0f);
  EXPECT_EQ(h.complete_left[0], 1200.0f);
  EXPECT_FALSE(control::Binding(*h.m).State().FirstResizePending);
}

TEST(EventsResize, ALimitCorrectionRunsANestedPassAndTwoPairsOfEvents) {
  Shown h;
  h.m->SetMaxFormHeight(static_cast<std::int32_t>(h.Height()) + 1000);
  const float w = h.Width();
  const float limit = static_cast<float>(h.m->MaxFormHeight());
  ASSERT_TRUE(h.form->UserResize(w, limit + 2000));
  EXPECT_EQ(h.log, (Log{h.Resize(w, limit + 2000), h.Resize(w, limit), "BeforeResize",
                        "ResizeComplete", "BeforeResize", "ResizeComplete"}));
  EXPECT_EQ(h.Height(), limit);
}

TEST(EventsResize, LimitsApplyOnlyWhenPositiveAndStrictlyExceeded) {
  struct Case {
    const char* what;
    std::int32_t max_h, max_w, min_h, min_w;
    float drag_w, drag_h;
    float want_w, want_h;
  };
  const Case cases[] = {
      {"at the maximum", 5000, 0, 0, 0, 7000, 5000, 7000, 5000},
      {"one twip over", 5000, 0, 0, 0, 7000, 5001, 7000, 5000},
      {"width over", 0, 6000, 0, 0, 9000, 4000, 6000, 4000},
      {"under the minimum", 0, 0, 3000, 4000, 2000, 1000, 4000, 3000},
      {"at the minimum", 0, 0, 3000, 0, 5000, 3000, 5000, 3000},
      {"negative limits", -1, -1, -1, -1, 7000, 5000, 7000, 5000},
      {"both over", 4000, 5000, 0, 0, 9000, 9000, 5000, 4000},
  };
  for (const Case& c : cases) {
    Shown h;
    h.m->SetMaxFormHeight(c.max_h);
    h.m->SetMaxFormWidth(c.max_w);
    h.m->SetMinFormHeight(c.min_h);
    h.m->SetMinFormWidth(c.min_w);
    ASSERT_TRUE(h.form->UserResize(c.drag_w, c.drag_h));
    EXPECT_EQ(h.Width(), c.want_w) << c.what;
    EXPECT_EQ(h.Height(), c.want_h) << c.what;
  }
}

TEST(EventsResize, AMinimumAboveTheMaximumComesToRestAtTheMaximum) {
  // Applied in turn, the two would resize the form for ever: the maximum wins.
  struct Case {
    float drag_h;
    float want_h;
  };
  for (const Case& c : {Case{9000, 4000}, Case{5000, 4000}, Case{2000, 2000}, Case{4000, 4000}}) {
    Shown h;
    h.m->SetMaxFormHeight(4000);
    h.m->SetMinFormHeight(6000);
    h.m->SetMaxFormWidth(5000);
    h.m->SetMinFormWidth(8000);
    ASSERT_TRUE(h.form->UserResize(7000, c.drag_h));
    EXPECT_EQ(h.Height(), c.want_h) << c.drag_h;
    EXPECT_EQ(h.Width(), 5000.0f);
    EXPECT_LE(h.runtime.journal().Count(sim::JournalKind::Resize), 8u);
  }
}

TEST(EventsResize, RefusedWindowStatesArePutBackToNormal) {
  for (int refused : {1, 2}) {
    Shown h;
    const std::string normal = testing::Harness::Geometry(*h.form);
    if (refused == 2) h.m->SetAllowFormMaximized(false);
    if (refused == 1) h.m->SetAllowFormMinimized(false);
    ASSERT_TRUE(h.form->Set("WindowState", Variant(std::int16_t(refused))));
    EXPECT_EQ(*h.form->Peek("WindowState")->ToLong(), 0) << refused;
    EXPECT_EQ(testing::Harness::Geometry(*h.form), normal);
  }
  // Allowed, they stay.
  Shown h;
  ASSERT_TRUE(h.form->Set("WindowState", Variant(std::int16_t{2})));
  EXPECT_EQ(*h.form->Peek("WindowState")->ToLong(), 2);
}

TEST(EventsResize, AMinimizedFormRaisesBothEventsButGetsNoPass) {
  Shown h;
  ASSERT_TRUE(h.form->Set("WindowState", Variant(std::int16_t{1})));
  EXPECT_EQ(h.log, (Log{"Resize " + testing::Harness::Geometry(*h.form), "BeforeResize",
                        "ResizeComplete"}));
  EXPECT_EQ(h.complete_left, std::vector<float>{600.0f});
}

TEST(EventsResize, WithoutAutomaticResizingOnlyTheLimitsApply) {
  Shown h;
  h.m->SetAutoResizeControls(false);
  h.m->SetAutoResizeOnLoad(false);
  h.m->SetMaxFormWidth(8000);
  ASSERT_TRUE(h.form->UserResize(9000, 5000));
  EXPECT_EQ(h.log, (Log{h.Resize(9000, 5000), h.Resize(8000, 5000)}));
  EXPECT_EQ(h.Left(), 600.0f);
}

TEST(EventsResize, ResizeOnLoadAloneCoversOnlyTheFirstResizeAfterLoad) {
  Shown h({.client_width = 6000, .client_height = 4000}, false);
  h.m->SetAutoResizeControls(false);
  h.m->SetMaxFormHeight(4000);
  h.form->Show();  // the first Resize after Load: its outer height is over the limit
  // The nested run of the correction is still the first after Load and consumes the flag; the
  // outer run, resumed after it, is not covered any more.
  EXPECT_EQ(h.log, (Log{"Load", h.Resize(h.Width(), 4405), h.Resize(h.Width(), 4000),
                        "BeforeResize", "ResizeComplete"}));
  h.Clear();
  ASSERT_TRUE(h.form->UserResize(9000, 3000));
  EXPECT_EQ(h.log, (Log{h.Resize(9000, 3000)}));
}

TEST(EventsResize, OnlyTrueCancels) {
  Shown h;
  h.cancel_next = true;
  h.cancel_value = 1;  // not the host's True
  ASSERT_TRUE(h.form->UserResize(9000, 5000));
  EXPECT_EQ(h.log.back(), "ResizeComplete");

  h.Clear();
  h.cancel_next = true;
  h.cancel_value = -1;
  h.m->SetMaxFormWidth(8500);
  ASSERT_TRUE(h.form->UserResize(9500, 5000));
  // The limit was applied before the cancel: the nested run is cancelled too, the outer one not.
  EXPECT_EQ(h.log, (Log{h.Resize(9500, 5000), h.Resize(8500, 5000), "BeforeResize", "BeforeResize",
                        "ResizeComplete"}));
  EXPECT_EQ(h.Width(), 8500.0f);
}

TEST(EventsResize, ACancelledRunHasNoPassAndNoResizeComplete) {
  Shown h;
  const float left = h.Left();
  h.cancel_next = true;
  ASSERT_TRUE(h.form->UserResize(h.Width() * 2, h.Height()));
  EXPECT_EQ(h.log.back(), "BeforeResize");
  EXPECT_EQ(std::count(h.log.begin(), h.log.end(), "ResizeComplete"), 0);
  EXPECT_EQ(h.Left(), left);
}

TEST(EventsResize, AFailingApplicationHandlerOnlyAbandonsItsOwnStep) {
  Shown h;
  auto failing = h.m->OnBeforeResize([](host::Boolean&) { throw std::runtime_error("app bug"); });
  ASSERT_TRUE(h.form->UserResize(h.Width() * 2, h.Height()));
  EXPECT_EQ(h.log.back(), "ResizeComplete");
  EXPECT_GT(h.Left(), 600.0f);
  failing.Release();
}

TEST(EventsResize, AReleasedHandlerIsNoLongerCalled) {
  Shown h;
  int calls = 0;
  auto handler = h.m->OnResizeComplete([&] { ++calls; });
  ASSERT_TRUE(h.form->UserResize(9000, 5000));
  handler.Release();
  ASSERT_TRUE(h.form->UserResize(8000, 5000));
  EXPECT_EQ(calls, 1);
}

TEST(EventsResize, AnApplicationThatResizesInEveryBeforeResizeCannotOverflowTheStack) {
  Shown h;
  int calls = 0;
  auto grow = h.m->OnBeforeResize([&](host::Boolean&) {
    ++calls;
    (void)h.form->UserResize(h.Width() + 15, h.Height());
  });
  ASSERT_TRUE(h.form->UserResize(7000, 5000));
  // Nesting is bounded; every level still finished its run.
  EXPECT_GT(calls, 1);
  EXPECT_LE(calls, 64);
  EXPECT_EQ(std::count(h.log.begin(), h.log.end(), "ResizeComplete"),
            std::count(h.log.begin(), h.log.end(), "BeforeResize"));
  h.Clear();
  grow.Release();
  ASSERT_TRUE(h.form->UserResize(7000, 5000));
  EXPECT_EQ(h.log, (Log{h.Resize(7000, 5000), "BeforeResize", "ResizeComplete"}));
}

TEST(EventsResize, AnMDIParentIsHandledAlike) {
  Shown h({.name = "MDIForm1", .mdi = true, .client_width = 9000, .client_height = 6000});
  ASSERT_EQ(control::Binding(*h.m).MyParentMDI(), h.form);
  h.m->SetMaxFormWidth(9500);
  ASSERT_TRUE(h.form->UserResize(12000, 7000));
  EXPECT_EQ(h.Width(), 9500.0f);
  EXPECT_EQ(std::count(h.log.begin(), h.log.end(), "ResizeComplete"), 2);
  EXPECT_EQ(h.module.registry.FormCount(), 1);
}

}  // namespace
}  // namespace morphel
