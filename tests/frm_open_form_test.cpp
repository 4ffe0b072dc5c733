/*
 * Opens forms through OpenForm, from files on disk and from one document parsed in memory, and
 * checks the form and component that come back as a pair. A component is either read from the
 * form's own text or added on opening, and component_added() tells which. Each test declares its
 * runtime, and its module where it has one, before the result, so they outlive the opened form.
 */
#include <gtest/gtest.h>

#include "morphel/frm/open_form.h"
#include "morphel/frm/reader.h"

namespace morphel::frm {
namespace {

const std::string kExamples = MORPHEL_EXAMPLES "/forms/";

// A control that is not found gives -1, which matches no value expected here, so the comparison
// fails with a readable number.
float Single(sim::Form& form, std::string_view control, std::string_view member) {
  auto c = form.FindControl(control);
  return c ? (*c).Get(member).value().ToSingle().value() : -1;
}

TEST(OpenFormTest, FileComponentReadsItsPropertiesAndControlsFollowTheForm) {
  sim::Runtime runtime;
  engine::Module module;
  OpenOptions options;
  options.module = &module;
  auto opened = OpenForm(kExamples + "customer.frm", runtime, options);
  // The message is evaluated only on failure, so error() is not read from a result that holds a
  // form.
  ASSERT_TRUE(opened.has_value()) << opened.error();
  EXPECT_FALSE(opened->component_added());
  EXPECT_EQ(opened->component().MinFormWidth(), 4000);
  EXPECT_EQ(opened->component().FormScaleWidthDT(), 4800);

  sim::Form& form = opened->form();
  form.Show();
  // Inner 4800 x 3600 at design; half as wide again and as high.
  const auto frame = form.frame();
  // UserResize takes the outer size, so the frame's edges are added to the inner 7200 x 5400.
  // Without them the inner area would fall short of 150 %.
  ASSERT_TRUE(form.UserResize(7200 + frame.left + frame.right, 5400 + frame.top + frame.bottom));
  EXPECT_EQ(Single(form, "cmdOK", "Left"), 5040);               // 3360 x 150 %
  EXPECT_EQ(Single(form, "txtName", "Width"), 4680);            // 3120 x 150 %
  EXPECT_EQ(Single(opened->form(), "Morphel1", "Width"), 480);  // the component keeps its size
}

TEST(OpenFormTest, FileWithoutComponentGetsOneWithTheFormsDesignSizes) {
  sim::Runtime runtime;
  engine::Module module;
  OpenOptions options;
  options.screen = ScreenPixels{1280, 1024};
  options.module = &module;
  auto opened = OpenForm(kExamples + "settings.frm", runtime, options);
  ASSERT_TRUE(opened.has_value()) << opened.error();
  EXPECT_TRUE(opened->component_added());
  const control::Morphel& component = opened->component();
  EXPECT_EQ(component.ScreenWidthDT(), 1024);
  EXPECT_EQ(component.ScreenWidth(), 1280);
  EXPECT_GT(component.FormScaleWidthDT(), 0);
  // The cast drops any fraction of a twip from Width, as the component holds whole numbers.
  EXPECT_EQ(component.FormWidthDT(),
            static_cast<std::int32_t>(opened->form().Get("Width")->ToSingle().value()));
  // 1280 / 1024 = 1.25, which a float holds exactly, so plain equality works.
  EXPECT_EQ(control::ScreenRatios::ForThisThread().ScreenWidthRatio, 1.25f);
  EXPECT_TRUE(control::Binding(opened->component()).MyParent() != nullptr);
}

TEST(OpenFormTest, DroppingTheOpenedFormFreesTheFormAndItsComponent) {
  sim::Runtime runtime;
  engine::Module module;
  // Weak pointers watch without owning. The runtime and module outlive the inner block, so a
  // reference kept by either, or a cycle between form and component, would show up as not expired.
  std::weak_ptr<sim::Form> form;
  std::weak_ptr<control::Morphel> component;
  {
    OpenOptions options;
    options.module = &module;
    auto opened = OpenForm(kExamples + "customer.frm", runtime, options);
    ASSERT_TRUE(opened.has_value()) << opened.error();
    opened->form().Show();
    form = opened->form_ptr();
    component = opened->component_ptr();
  }
  EXPECT_TRUE(form.expired());
  EXPECT_TRUE(component.expired());
}

TEST(OpenFormTest, TheAddedComponentsNameIsClearOfEveryControlArray) {
  // Morphel1 is taken by an array (in another letter case), Morphel2 by a single control.
  auto document = ParseDocument(
      "VERSION 5.00\nBegin VB.Form F\n Begin VB.Label MORPHEL1\n  Index = 3\n End\n"
      " Begin VB.Label Morphel2\n End\nEnd\n",
      "F.frm");
  ASSERT_TRUE(document);
  sim::Runtime runtime;
  engine::Module module;
  OpenOptions options;
  options.module = &module;
  auto opened = OpenForm(*document, runtime, "F.frm", options);
  ASSERT_TRUE(opened.has_value()) << opened.error();
  EXPECT_TRUE(opened->component_added());
  EXPECT_TRUE(opened->form().FindControl("Morphel3"));
  // The two labels from the text and the added component.
  EXPECT_EQ(opened->form().SimControls().size(), 3u);
}

TEST(OpenFormTest, ErrorsAreOneLineNamingTheFile) {
  sim::Runtime runtime;
  auto missing = OpenForm(std::filesystem::path("no-such-form.frm"), runtime);
  ASSERT_FALSE(missing.has_value());
  EXPECT_EQ(missing.error().find('\n'), std::string::npos);
  EXPECT_NE(missing.error().find("no-such-form.frm"), std::string::npos);
}

}  // namespace
}  // namespace morphel::frm
