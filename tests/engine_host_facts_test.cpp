// What a host may declare about an object so that a pass asks it less: the probed members it
// lacks, and that a Move repeating a successful one changes nothing. The layout must come out
// the same as without the declarations, with only the calls that could change something.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "morphel/engine/module.h"
#include "morphel/engine/placement.h"
#include "morphel/sim/runtime.h"

namespace morphel::engine {
namespace {

using host::Probe;
using host::Variant;

// A runtime control seen through a host that declares facts about it, records the calls it is
// given, and may refuse Moves with more than `accepted_move_args` arguments.
class Declaring final : public host::Object {
 public:
  Declaring(host::ObjectPtr inner, host::ProbeSet lacked, bool repeats_idle)
      : inner_(std::move(inner)), lacked_(lacked), repeats_idle_(repeats_idle) {}

  host::Result<Variant> Get(std::string_view member, host::Args args = {}) override {
    calls.push_back("Get " + std::string(member));
    return inner_->Get(member, args);
  }
  host::Status Set(std::string_view member, const Variant& value, host::Args args = {}) override {
    calls.push_back("Set " + std::string(member));
    return inner_->Set(member, value, args);
  }
  host::Result<Variant> Call(std::string_view member, host::Args args = {}) override {
    calls.push_back("Call " + std::string(member) + "/" + std::to_string(args.size()));
    if (member == "Move" && args.size() > accepted_move_args) {
      return host::Fail(host::kInvalidPropertyValue);
    }
    return inner_->Call(member, args);
  }
  host::ObjectKind Kind() const override { return inner_->Kind(); }
  std::string_view ClassName() const override { return inner_->ClassName(); }
  host::ProbeSet LackedProbes() const override { return lacked_; }
  bool RepeatedMovesChangeNothing() const override { return repeats_idle_; }

  std::vector<std::string> calls;
  std::size_t accepted_move_args = 4;

 private:
  host::ObjectPtr inner_;
  host::ProbeSet lacked_;
  bool repeats_idle_;
};

const host::ProbeSet kAllProbes = {
    Probe::TabHeight, Probe::ButtonHeight, Probe::ButtonWidth, Probe::Groups,   Probe::Columns,
    Probe::Cols,      Probe::TitleFont,    Probe::DayFont,     Probe::GridFont, Probe::HeadFont};

bool Asked(const std::vector<std::string>& calls, std::string_view call) {
  for (const auto& c : calls) {
    if (c == call) return true;
  }
  return false;
}

std::vector<std::string> Moves(const std::vector<std::string>& calls) {
  std::vector<std::string> out;
  for (const auto& c : calls) {
    if (c.starts_with("Call Move")) out.push_back(c);
  }
  return out;
}

class HostFactsTest : public ::testing::Test {
 protected:
  HostFactsTest() {
    runtime_.SetUserMode(true);
    form_ = runtime_.CreateForm(sim::FormSpec{.name = "Form1"});
  }

  // A command button with a reference layout (and a tab height, so that one is planned).
  std::shared_ptr<Declaring> Button(std::string name, host::ProbeSet lacked, bool repeats_idle) {
    auto control = form_->AddControl("VB.CommandButton", name);
    ControlRecord record;
    record.Name = name;
    record.FormName = "Form1";
    record.Left = 100;
    record.Top = 200;
    record.Width = 1200;
    record.Height = 400;
    record.FontSize = 8;
    record.TitleFontSize = 8;
    record.TabHeight = 300;
    record.ButtonHeight = 300;
    record.ButtonWidth = 300;
    record.ColumnWidths = "100,200";
    EXPECT_TRUE(module_.registry.AppendControlRecord(std::move(record)));
    return std::make_shared<Declaring>(control, lacked, repeats_idle);
  }

  static std::vector<double> Layout(host::Object& control) {
    std::vector<double> out;
    for (const char* member : {"Left", "Top", "Width", "Height"}) {
      auto value = control.Get(member);
      out.push_back(value ? value->ToDouble().value_or(-1) : -1);
    }
    return out;
  }

  sim::Runtime runtime_;
  sim::SimFormPtr form_;
  Module module_;
};

TEST_F(HostFactsTest, DeclaredFactsLeaveOutOnlyCallsThatCouldChangeNothing) {
  auto plain = Button("Plain", {}, false);
  auto declaring = Button("Declaring", kAllProbes, true);
  for (auto* control : {plain.get(), declaring.get()}) {
    PlaceControl(module_, *control, "Form1", 150, 120, true);
  }
  EXPECT_EQ(Layout(*plain), (std::vector<double>{150, 240, 1800, 480}));
  EXPECT_EQ(Layout(*declaring), Layout(*plain));

  // Without declarations every probe and all three Moves are made.
  for (const char* call : {"Set TabHeight", "Set ButtonHeight", "Set ButtonWidth", "Get Groups",
                           "Get Columns", "Get Cols", "Get TitleFont"}) {
    EXPECT_TRUE(Asked(plain->calls, call)) << call;
    EXPECT_FALSE(Asked(declaring->calls, call)) << call;
  }
  EXPECT_EQ(Moves(plain->calls),
            (std::vector<std::string>{"Call Move/4", "Call Move/3", "Call Move/2"}));
  EXPECT_EQ(Moves(declaring->calls), (std::vector<std::string>{"Call Move/4"}));
  // What the control has is asked for either way.
  EXPECT_TRUE(Asked(declaring->calls, "Get Tag"));
  EXPECT_TRUE(Asked(declaring->calls, "Get Font"));
}

TEST_F(HostFactsTest, AShorterMoveFollowsOnlyARefusal) {
  struct Case {
    std::size_t accepted;
    std::vector<std::string> moves;
  };
  const std::vector<Case> cases = {
      {4, {"Call Move/4"}},
      {3, {"Call Move/4", "Call Move/3"}},
      {2, {"Call Move/4", "Call Move/3", "Call Move/2"}},
  };
  int n = 0;
  for (const auto& c : cases) {
    auto button = Button("Button" + std::to_string(n++), {}, true);
    button->accepted_move_args = c.accepted;
    const double width_before = Layout(*button)[2];
    PlaceControl(module_, *button, "Form1", 150, 120, false);
    EXPECT_EQ(Moves(button->calls), c.moves) << c.accepted;
    // What was accepted is placed: the position always, the width from three arguments on.
    const auto layout = Layout(*button);
    EXPECT_EQ(layout[0], 150) << c.accepted;
    EXPECT_EQ(layout[1], 240) << c.accepted;
    EXPECT_EQ(layout[2], c.accepted >= 3 ? 1800 : width_before) << c.accepted;
  }
}

}  // namespace
}  // namespace morphel::engine
