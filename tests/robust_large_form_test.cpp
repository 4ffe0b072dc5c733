// A form with 100,000 controls: registered, captured and placed in full, with nothing dropped
// and no control placed from another's reference.

#include <gtest/gtest.h>

#include <string>

#include "morphel/engine/module.h"
#include "morphel/engine/resize_pass.h"
#include "morphel/sim/runtime.h"

namespace morphel {
namespace {

using host::Variant;

constexpr int kControls = 100'000;

TEST(RobustLargeForm, AHundredThousandControlsAreAllPlaced) {
  sim::Runtime runtime;
  runtime.SetUserMode(true);
  auto form = runtime.CreateForm({.name = "Form1", .client_width = 4000, .client_height = 3000});
  // Half of them in control arrays (32768 elements at most each), the rest each with a name of
  // its own: both kinds of key of the registry's index.
  for (int i = 0; i < kControls; ++i) {
    if (i % 2 == 0) {
      form->AddControl("VB.TextBox", "Cell" + std::to_string(i / 2 / 32768),
                       {.index = i / 2 % 32768});
    } else {
      form->AddControl("VB.Label", "Label" + std::to_string(i));
    }
  }
  ASSERT_EQ(form->Controls().size(), static_cast<std::size_t>(kControls));
  const auto controls = form->SimControls();
  for (int i = 0; i < kControls; ++i) {
    ASSERT_TRUE(
        controls[static_cast<std::size_t>(i)]->Poke("Left", Variant(static_cast<float>(i % 4000))));
  }

  engine::Module module;
  engine::EngineSettings pass;
  pass.FormScaleWidthDT = 4000;
  pass.FormScaleHeightDT = 3000;
  form->Show();
  engine::ResizePass(module, *form, pass);
  EXPECT_EQ(module.registry.ControlCount(), kControls);
  const auto frame = form->frame();
  ASSERT_TRUE(form->UserResize(8000 + frame.left + frame.right, 6000 + frame.top + frame.bottom));
  engine::ResizePass(module, *form, pass);
  for (int i = 0; i < kControls; ++i) {
    const auto left = controls[static_cast<std::size_t>(i)]->Peek("Left");
    ASSERT_TRUE(left);
    ASSERT_EQ(left->ToLong().value(), 2 * (i % 4000))
        << controls[static_cast<std::size_t>(i)]->DisplayName();
  }
}

}  // namespace
}  // namespace morphel
