// Tags with text beyond ASCII: their length is counted as the host counts it, in UTF-16 units,
// keywords are found in any letter case around them, and bytes that are no UTF-8 at all pass.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "morphel/engine/module.h"
#include "morphel/engine/resize_pass.h"
#include "morphel/sim/runtime.h"

namespace morphel {
namespace {

using host::Variant;

double Number(host::Object& object, std::string_view member) {
  auto value = object.Get(member);
  return value ? value->ToDouble().value_or(-1e9) : -1e9;
}

// A form at twice its reference size, after a pass over a tabbed container with `tag` and a text
// box with the same tag.
struct TaggedForm {
  explicit TaggedForm(const std::string& tag) {
    runtime.SetUserMode(true);
    form = runtime.CreateForm({.name = "Form1", .client_width = 4000, .client_height = 3000});
    pass.FormScaleWidthDT = 4000;
    pass.FormScaleHeightDT = 3000;
    tabs = form->AddControl("TabDlg.SSTab", "Tabs1");
    box = form->AddControl("VB.TextBox", "Text1");
    for (auto* control : {tabs.get(), box.get()}) {
      EXPECT_TRUE(control->Poke("Left", Variant(400.0f)));
      EXPECT_TRUE(control->Poke("Width", Variant(1200.0f)));
      EXPECT_TRUE(control->Poke("Tag", Variant(tag)));
    }
    engine::ResizePass(module, *form, pass);
    const auto frame = form->frame();
    EXPECT_TRUE(form->UserResize(8000 + frame.left + frame.right, 6000 + frame.top + frame.bottom));
    engine::ResizePass(module, *form, pass);
  }
  sim::Runtime runtime;
  sim::FormPtr form;
  sim::ControlPtr tabs;
  sim::ControlPtr box;
  engine::Module module;
  engine::EngineSettings pass;
};

TEST(RobustTag, LengthIsCountedInTheHostsUnits) {
  // Up to four units the control takes the plain placement, which scales TabHeight (300 -> 600);
  // past four the keyword-aware one, which leaves it.
  struct Case {
    std::string tag;
    double tab_height;
  };
  const std::vector<Case> cases = {
      {"abcd", 600},
      {"abcde", 300},
      {"\xC3\x84\xC3\x96\xC3\x9C\xC3\x9F", 600},  // "ÄÖÜß": four letters in eight bytes
      {"\xE2\x82\xAC\xE2\x82\xAC\xE2\x82\xAC\xE2\x82\xAC", 600},  // four euro signs
      {"ab\xF0\x9F\x98\x80", 600},                                // a, b and one emoji: two units
      {"abc\xF0\x9F\x98\x80", 300},                               // five units
  };
  for (const Case& c : cases) {
    TaggedForm f(c.tag);
    EXPECT_EQ(Number(*f.tabs, "TabHeight"), c.tab_height) << c.tag;
    EXPECT_EQ(Number(*f.box, "Width"), 2400) << c.tag;  // no keyword: placed all the same
  }
}

TEST(RobustTag, KeywordsAmongOtherScriptsAndBrokenBytes) {
  struct Case {
    std::string tag;
    double left;
    double width;
  };
  const std::vector<Case> cases = {
      {"Größe EX_LEFT ändern", 400, 2400},
      {"\xD0\x9F\xD0\xB0\xD0\xBD\xD0\xB5\xD0\xBB\xD1\x8C ex_Width", 800, 1200},  // Cyrillic
      {"\xE6\x97\xA5\xE6\x9C\xAC ex_all", 400, 1200},                            // Japanese
      // Non-ASCII capitals are not folded: "ÉX_LEFT" holds no "ex_left", as it would not in
      // the host either.
      {"\xC3\x89X_LEFT", 800, 2400},
      // Bytes that are no UTF-8 (an application can store anything): still only text.
      {std::string("\xFF\xFE\x80\x80\xC3 ex_left \xF0\x9F", 16), 400, 2400},
      {std::string("\0\0\0\0\0ex_width", 13), 800, 1200},
  };
  for (const Case& c : cases) {
    TaggedForm f(c.tag);
    EXPECT_EQ(Number(*f.box, "Left"), c.left) << c.tag;
    EXPECT_EQ(Number(*f.box, "Width"), c.width) << c.tag;
    EXPECT_EQ(f.box->Peek("Tag")->ToText().value(), c.tag);  // the Tag itself is never touched
  }
}

}  // namespace
}  // namespace morphel
