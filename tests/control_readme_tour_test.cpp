// The README's tour of the C++ API, compiled and run as it is written there: each block below is
// copied from the README, and the first test checks that every block of the tour still is.

#include <gtest/gtest.h>

#include <filesystem>
#include <stdexcept>

#include "morphel/frm/open_form.h"
#include "morphel/host/errors.h"
#include "morphel/sim/component.h"
#include "morphel/sim/geometry.h"
#include "readme_tour.h"

namespace {

const std::string kRoot = MORPHEL_EXAMPLES "/..";

// clang-format off
void RuntimeTour() {
using namespace morphel;
sim::Runtime rt({.width_px = 1024, .height_px = 768}, {.mode = sim::Mode::Run});
auto form = rt.CreateForm({.name = "Form1", .client_width = 4680, .client_height = 3195});
auto text = form->AddControl("VB.TextBox", "Text1");
(void)text->Set("Width", host::Variant(2000.0f));
auto component = sim::AddComponent(rt, form);  // bound to the form, which owns it
form->Show();                                  // Load, then the first Resize
(void)sim::ResizeToPercent(*form, *component, 150, 150);  // the user drags a border
sim::Geometry box = sim::GeometryOf(*text).value();       // box.width is now 3000
EXPECT_EQ(box.width, 3000);
}

void ComponentTour() {
using namespace morphel;
sim::Runtime rt({}, {.mode = sim::Mode::Run});
auto form = rt.CreateForm({.name = "Form1"});
auto component = sim::AddComponent(rt, form);
component->SetMinFormWidth(3000);                                      // typed ...
(void)component->Set("AutoCenterForm", host::Variant::FromBool(true));  // ... or by name
auto veto = component->OnBeforeResize([](host::Boolean& cancel) { cancel = host::Boolean::False(); });
form->Show();
component->SaveForm(form);               // in memory; (form, true, "MyApp"): in the settings store
EXPECT_TRUE(component->AutoCenterForm());
}

void FormFileTour() {
using namespace morphel;
sim::Runtime runtime;
auto opened = frm::OpenForm("examples/forms/customer.frm", runtime);  // error: file and line
if (!opened) throw std::runtime_error(opened.error());
opened->form().Show();                                         // Load, then the first Resize
(void)sim::ResizeToPercent(opened->form(), opened->component(), 150, 150);  // controls follow
opened->component().SaveForm(opened->form_ptr());
EXPECT_EQ(opened->form().Peek("ScaleWidth"), host::Variant(7200.0f));
}
// clang-format on

TEST(ReadmeTour, EveryBlockOfTheTourIsOneOfTheseAsWritten) {
  const auto snippets =
      morphel::testing::TourSnippets(morphel::testing::ReadFile(kRoot + "/README.md"));
  ASSERT_GE(snippets.size(), 4u);
  const std::string here = morphel::testing::ReadFile(__FILE__);
  const std::string qt =
      morphel::testing::ReadFile(kRoot + "/adapters/qt/tests/readme_tour_test.cpp");
  const std::string wx =
      morphel::testing::ReadFile(kRoot + "/adapters/wx/tests/readme_tour_test.cpp");
  for (const std::string& snippet : snippets) {
    EXPECT_TRUE(here.find(snippet) != std::string::npos || qt.find(snippet) != std::string::npos ||
                wx.find(snippet) != std::string::npos)
        << "not compiled by a test:\n"
        << snippet;
  }
}

TEST(ReadmeTour, TheBlocksRun) {
  RuntimeTour();
  ComponentTour();
  // The form file's path is the repository's.
  const auto cwd = std::filesystem::current_path();
  std::filesystem::current_path(kRoot);
  EXPECT_NO_THROW(FormFileTour());
  std::filesystem::current_path(cwd);
}

}  // namespace
