// The engine over a native control port: one write of the whole new layout per control, reads
// only of what placement needs, and the same layout as the control's members by name give.

#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/on_ports.h"
#include "morphel/engine/capture.h"
#include "morphel/engine/module.h"
#include "morphel/engine/placement.h"
#include "morphel/sim/runtime.h"

namespace morphel::engine {
namespace {

// A control port with a rectangle and a font only: what a toolkit writes for a plain widget.
// It records what the engine asks of it.
class PlainPort final : public ControlPort {
 public:
  explicit PlainPort(std::string name) : name_(std::move(name)) {}

  host::Result<std::string> Name() override {
    calls.push_back("Name");
    return name_;
  }
  host::Result<std::int32_t> Index() override {
    calls.push_back("Index");
    return host::Fail(host::kNotAnArray);
  }
  // Handing out the port's own slot lets the engine keep where it found the control's record, so
  // later lookups can skip Name and Index.
  RegistrySlot* Slot() override { return &slot; }
  ControlKind LayoutKind() const override { return ControlKind::Other; }
  host::Result<bool> AutoSize() override { return host::Fail(host::kNoSuchMember); }
  host::Result<std::string> Tag() override {
    calls.push_back("Tag");
    return tag;
  }
  host::Result<bool> Visible() override { return true; }
  host::Status SetVisible(bool) override { return {}; }
  // Logs the read but not the coordinate, so a single "Geometry" in an expected list means that
  // exactly one coordinate was read.
  host::Result<double> Geometry(Coordinate coordinate) override {
    calls.push_back("Geometry");
    switch (coordinate) {
      case Coordinate::Left:
        return rect[0];
      case Coordinate::Top:
        return rect[1];
      case Coordinate::Width:
        return rect[2];
      case Coordinate::Height:
        return rect[3];
      default:
        return host::Fail(host::kNoSuchMember);
    }
  }
  std::optional<double> UnitTwips() override { return 1.0; }
  std::shared_ptr<FormPort> ParentForm() override { return nullptr; }
  // Font reads are not logged, so the expected call lists say nothing about them.
  host::Result<double> FontSize(FontSlot font) override {
    if (font != FontSlot::Font) return host::Fail(host::kNoSuchMember);
    return font_size;
  }
  // Keeps the whole plan for the test, then applies it by its route. A route not handled below
  // leaves the rectangle alone, while the font is written whatever the route.
  void Place(const Plan& plan) override {
    calls.push_back("Place");
    plans.push_back(plan);
    // A plain widget takes a move with its position and size.
    if (plan.route == Route::ThreeMoves || plan.route == Route::OneMove) {
      // A move sets all four values at once, so one missing from the plan becomes 0 here, whereas
      // the property route below keeps the old value.
      rect = {plan.InUnits(plan.left.value_or(0)), plan.InUnits(plan.top.value_or(0)),
              plan.InUnits(plan.width.value_or(0)), plan.InUnits(plan.height.value_or(0))};
    } else if (plan.route == Route::Properties) {
      if (plan.left) rect[0] = plan.InUnits(*plan.left);
      if (plan.top) rect[1] = plan.InUnits(*plan.top);
      if (plan.width) rect[2] = plan.InUnits(*plan.width);
      if (plan.height) rect[3] = plan.InUnits(*plan.height);
    }
    if (plan.fonts[0]) font_size = *plan.fonts[0];
  }

  // The placement test gives the simulated button these same figures; the two layouts can be
  // compared only while they agree.
  std::array<double, 4> rect = {100, 200, 1200, 400};
  double font_size = 8;
  std::string tag;
  RegistrySlot slot;
  std::vector<std::string> calls;
  std::vector<Plan> plans;

 private:
  std::string name_;
};

class PortsTest : public ::testing::Test {
 protected:
  PortsTest() {
    runtime_.SetUserMode(true);
    form_ = runtime_.CreateForm(sim::FormSpec{.name = "Form1"});
  }

  // Declared before form_ and therefore destroyed after it, so the form is released while the
  // runtime that made it still exists.
  sim::Runtime runtime_;
  sim::FormPtr form_;
  Module module_;
};

TEST_F(PortsTest, APortIsCapturedAndPlacedInOneWriteAsItsMembersByNameWouldBe) {
  struct Case {
    const char* tag;
    std::int32_t width_percent, height_percent;
  };
  const Case cases[] = {
      {"", 150, 120}, {"ex_left ex_font", 150, 120}, {"", 50, 75}, {"long tag", 200, 200}};
  int n = 0;
  for (const Case& c : cases) {
    // module_ gathers records over all the cases, so each control gets a name of its own, Button0
    // to Button3, and the newest is the registry's last record. by_name starts empty in each
    // round.
    const std::string name = "Button" + std::to_string(n++);
    PlainPort port(name);
    port.tag = c.tag;
    auto button = form_->AddControl("VB.CommandButton", name);
    for (const auto& [member, value] : {std::pair{"Left", 100.0f}, std::pair{"Top", 200.0f},
                                        std::pair{"Width", 1200.0f}, std::pair{"Height", 400.0f}}) {
      ASSERT_TRUE(button->Set(member, host::Variant(value)));
    }
    ASSERT_TRUE(button->Set("Tag", host::Variant(c.tag)));
    Module by_name;
    ASSERT_TRUE(CaptureControl(module_, port, "Form1", false));
    ASSERT_TRUE(CaptureControl(by_name, *button, "Form1"));
    EXPECT_EQ(module_.registry.ControlRecords().back().Left,
              by_name.registry.ControlRecords().back().Left);
    EXPECT_EQ(module_.registry.ControlRecords().back().Width,
              by_name.registry.ControlRecords().back().Width);

    // Drops the reads made by the capture, so that the list holds those of placement alone.
    port.calls.clear();
    PlaceControl(module_, port, "Form1", c.width_percent, c.height_percent, true);
    PlaceControl(by_name, *button, "Form1", c.width_percent, c.height_percent, true);
    // One write, after the reads placement needs; the name is looked up once, then kept.
    EXPECT_EQ(port.calls, (std::vector<std::string>{"Tag", "Name", "Index", "Geometry", "Place"}))
        << c.tag;
    port.calls.clear();
    // The port is now placed twice and the button once, yet their rectangles must agree below.
    // Placement therefore has to work from the captured size: scaling the current width again at
    // 150 percent would give 225 percent of the original.
    PlaceControl(module_, port, "Form1", c.width_percent, c.height_percent, true);
    EXPECT_EQ(port.calls, (std::vector<std::string>{"Tag", "Geometry", "Place"})) << c.tag;
    ASSERT_EQ(port.plans.size(), 2u);
    const std::array<const char*, 4> members = {"Left", "Top", "Width", "Height"};
    for (std::size_t i = 0; i < members.size(); ++i) {
      EXPECT_EQ(port.rect[i], button->Get(members[i])->ToDouble().value_or(-1))
          << c.tag << " " << members[i];
    }
  }
}

TEST_F(PortsTest, AKeptSlotSparesTheLookupOnlyForItsOwnRegistryAndForm) {
  PlainPort port("Text1");
  ASSERT_TRUE(CaptureControl(module_, port, "Form1", false));
  port.calls.clear();
  // The first lookup goes through Name and Index and fills the slot; the second is answered from
  // the slot, so calls holds just one pair.
  EXPECT_EQ(FindControlRecord(module_.registry, port, "Form1"), 0);
  EXPECT_EQ(FindControlRecord(module_.registry, port, "Form1"), 0);
  EXPECT_EQ(port.calls, (std::vector<std::string>{"Name", "Index"}));
  EXPECT_EQ(port.slot.registry, module_.registry.Id());
  EXPECT_EQ(port.slot.position, 0);
  // Under another form name, in another registry, or after Clear, the slot is not taken.
  EXPECT_EQ(FindControlRecord(module_.registry, port, "Form2"), std::nullopt);
  Module other;
  // Text0 goes in first, so Text1 gets position 1 in this registry. Position 0 belongs to Text0
  // here, and an answer carried over from module_ would name the wrong record.
  ASSERT_TRUE(CaptureControl(other, *std::make_unique<PlainPort>("Text0"), "Form1", false));
  ASSERT_TRUE(CaptureControl(other, port, "Form1", false));
  EXPECT_NE(other.registry.Id(), module_.registry.Id());
  EXPECT_EQ(FindControlRecord(other.registry, port, "Form1"), 1);
  EXPECT_EQ(port.slot.registry, other.registry.Id());
  const std::uint64_t before = other.registry.Id();
  // Clear gives the registry a new Id, so a slot filled before it no longer matches, and the
  // lookup finds nothing instead of returning the stale position 1.
  other.Clear();
  EXPECT_NE(other.registry.Id(), before);
  EXPECT_EQ(FindControlRecord(other.registry, port, "Form1"), std::nullopt);
  // A slot whose position lies past the table is looked up afresh.
  port.slot = {module_.registry.Id(), 7};
  // The Id matches this time, but the registry holds one record and 7 is out of its range, so a
  // matching Id alone is not enough. The fresh lookup then writes 0 back into the slot.
  EXPECT_EQ(FindControlRecord(module_.registry, port, "Form1"), 0);
  EXPECT_EQ(port.slot.position, 0);
}

}  // namespace
}  // namespace morphel::engine
