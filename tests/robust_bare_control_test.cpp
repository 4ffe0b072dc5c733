// Controls that answer nothing: every member the engine probes fails, Name and Parent included,
// or fails with an error the engine never expects. The pass, a save and a restore go on around
// them and leave the other controls placed as usual.

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "morphel/engine/module.h"
#include "morphel/engine/resize_pass.h"
#include "morphel/engine/save_restore.h"
#include "morphel/sim/runtime.h"

namespace morphel {
namespace {

using host::Variant;

// An object with no members at all, failing with `error` (438 unless asked otherwise).
class Bare final : public host::Object {
 public:
  explicit Bare(std::int32_t error) : error_(error) {}
  host::Result<Variant> Get(std::string_view, host::Args) override {
    ++calls;
    return host::Fail(error_);
  }
  host::Status Set(std::string_view, const Variant&, host::Args) override {
    ++calls;
    return host::Fail(error_);
  }
  host::Result<Variant> Call(std::string_view, host::Args) override {
    ++calls;
    return host::Fail(error_);
  }
  std::string_view ClassName() const override { return "Bare"; }
  int calls = 0;

 private:
  std::int32_t error_;
};

// A form of the runtime whose Controls also hold objects the runtime never made.
class FormWithStrangers final : public host::Form {
 public:
  explicit FormWithStrangers(sim::FormPtr form) : form_(std::move(form)) {}
  host::Result<Variant> Get(std::string_view m, host::Args a) override { return form_->Get(m, a); }
  host::Status Set(std::string_view m, const Variant& v, host::Args a) override {
    return form_->Set(m, v, a);
  }
  host::Result<Variant> Call(std::string_view m, host::Args a) override {
    return form_->Call(m, a);
  }
  std::string_view ClassName() const override { return form_->ClassName(); }
  std::vector<host::ObjectPtr> Controls() override {
    auto controls = form_->Controls();
    controls.insert(controls.begin() + 1, strangers.begin(), strangers.end());
    controls.push_back(nullptr);  // a control unloaded while the list was made
    return controls;
  }
  host::Subscription Subscribe(host::FormEvents events) override {
    return form_->Subscribe(std::move(events));
  }
  std::vector<host::ObjectPtr> strangers;

 private:
  sim::FormPtr form_;
};

double Number(host::Object& object, std::string_view member) {
  auto value = object.Get(member);
  return value ? value->ToDouble().value_or(-1e9) : -1e9;
}

TEST(RobustBareControl, ControlsThatAnswerNothingAreWalkedPast) {
  sim::Runtime runtime;
  runtime.SetUserMode(true);
  auto sim_form =
      runtime.CreateForm({.name = "Form1", .client_width = 4000, .client_height = 3000});
  auto before = sim_form->AddControl("VB.TextBox", "Before");
  auto after = sim_form->AddControl("VB.TextBox", "After");
  for (auto* control : {before.get(), after.get()}) {
    ASSERT_TRUE(control->Poke("Left", Variant(400.0f)));
    ASSERT_TRUE(control->Poke("Width", Variant(1200.0f)));
  }
  FormWithStrangers form(sim_form);
  std::vector<std::shared_ptr<Bare>> bare;
  const std::int32_t errors[] = {host::kNoSuchMember, host::kObjectNotSet, host::kOverflow,
                                 host::kInvalidPropertyValue, 12345};
  for (const std::int32_t error : errors) {
    bare.push_back(std::make_shared<Bare>(error));
    form.strangers.push_back(bare.back());
  }

  engine::Module module;
  engine::EngineSettings pass;
  pass.FormScaleWidthDT = 4000;
  pass.FormScaleHeightDT = 3000;
  pass.ResizeFonts = true;
  pass.HideControlsOnResize = true;
  pass.ResizeFormBackground = true;
  sim_form->Show();
  engine::ResizePass(module, form, pass);
  const auto frame = sim_form->frame();
  ASSERT_TRUE(
      sim_form->UserResize(8000 + frame.left + frame.right, 6000 + frame.top + frame.bottom));
  engine::ResizePass(module, form, pass);

  EXPECT_EQ(Number(*before, "Left"), 800);
  EXPECT_EQ(Number(*after, "Width"), 2400);
  EXPECT_TRUE(before->Peek("Visible")->ToBool().value());
  for (const auto& b : bare) EXPECT_GT(b->calls, 0);  // asked, and nothing came of it

  host::MemorySettingsStore settings;
  engine::SaveLayout(module, form, true, "App", settings);
  engine::RestoreLayout(module, form, true, "App", settings);
  EXPECT_EQ(Number(*after, "Width"), 2400);
}

}  // namespace
}  // namespace morphel
