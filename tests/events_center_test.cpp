// CenterForm: the parent form centered from its inner size, only in the normal window state.

#include <gtest/gtest.h>

#include "control_harness.h"
#include "morphel/host/errors.h"

namespace morphel {
namespace {

using host::Variant;

// A bound instance on a 960 x 720 twip screen (64 x 48 pixels of 15 twips).
struct Centering : testing::Harness {
  explicit Centering(sim::FormSpec desc) : Harness({64, 48, 15}, std::move(desc)) {
    m = Add();
    Record(*m);
    // An empty bag: no property is stored for the instance.
    host::MemoryPropertyBag bag;
    m->ReadProperties(bag);
  }
  float Get(std::string_view member) { return *form->Peek(member)->ToSingle(); }
  std::shared_ptr<control::Morphel> m;
};

TEST(EventsCenter, CentersTheInnerSizeWithoutLimitingItToTheScreen) {
  struct Case {
    float client_width, client_height;
    float left, top;
  };
  // Left is (960 - width) / 2 and Top (720 - height) / 2: 600 x 400 gives 180 and 160. A width of
  // 1000 gives -20, since nothing holds the form on the screen, and 601 gives 179.5, since halves
  // are not rounded.
  for (const Case& c :
       {Case{600, 400, 180, 160}, Case{1000, 400, -20, 160}, Case{601, 401, 179.5f, 159.5f}}) {
    Centering h(
        {.left = 11, .top = 13, .client_width = c.client_width, .client_height = c.client_height});
    const std::string size = testing::Harness::Geometry(*h.form);
    h.m->CenterForm();
    EXPECT_EQ(h.Get("Left"), c.left) << c.client_width;
    EXPECT_EQ(h.Get("Top"), c.top) << c.client_width;
    // A move that keeps the size: no Resize, no events.
    EXPECT_EQ(testing::Harness::Geometry(*h.form), size);
    // Nothing clears the log after the constructor, so an empty one covers the binding as well as
    // the move.
    EXPECT_TRUE(h.log.empty());
  }
}

TEST(EventsCenter, AMinimizedOrMaximizedFormStaysAsItIs) {
  for (int state : {1, 2}) {
    Centering h({.left = 11, .top = 13, .client_width = 600, .client_height = 400});
    ASSERT_TRUE(h.form->Set("WindowState", Variant(std::int16_t(state))));
    // Read after the state is set, so that only what CenterForm does is compared.
    const float left = h.Get("Left");
    const float top = h.Get("Top");
    h.m->CenterForm();
    EXPECT_EQ(h.Get("Left"), left);
    EXPECT_EQ(h.Get("Top"), top);
    EXPECT_EQ(*h.form->Peek("WindowState")->ToLong(), state);
  }
}

TEST(EventsCenter, OnAnMDIFormTheUnsetReferenceFails) {
  Centering h({.name = "MDIForm1", .mdi = true, .left = 11, .top = 13});
  // The direct call reports the failure by throwing; the call by name below returns the same
  // number, 91, in its result. The form has not moved in between.
  try {
    h.m->CenterForm();
    ADD_FAILURE() << "no error";
  } catch (const host::HostError& e) {
    EXPECT_EQ(e.number(), 91);
  }
  EXPECT_EQ(h.Get("Left"), 11.0f);
  EXPECT_EQ(h.m->Call("CenterForm").error().number, 91);
}

}  // namespace
}  // namespace morphel
