// Forms and controls of the in-memory runtime given sizes no screen has: NaN, infinities,
// negative and zero sizes. The form refuses what it cannot show and the pass brings every control
// back once the form is usable again.

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "morphel/engine/module.h"
#include "morphel/engine/resize_pass.h"
#include "morphel/sim/runtime.h"

namespace morphel {
namespace {

using host::Variant;

constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
constexpr float kInf = std::numeric_limits<float>::infinity();

double Number(host::Object& object, std::string_view member) {
  auto value = object.Get(member);
  return value ? value->ToDouble().value_or(-1e9) : -1e9;
}

std::vector<double> Geometry(host::Object& object) {
  return {Number(object, "Left"), Number(object, "Top"), Number(object, "Width"),
          Number(object, "Height")};
}

struct PassedForm {
  PassedForm() {
    runtime.SetUserMode(true);
    form = runtime.CreateForm({.name = "Form1", .client_width = 4000, .client_height = 3000});
    pass.FormScaleWidthDT = 4000;
    pass.FormScaleHeightDT = 3000;
    pass.ResizeFonts = true;
    box = form->AddControl("VB.TextBox", "Text1");
    EXPECT_TRUE(box->Poke("Left", Variant(400.0f)));
    EXPECT_TRUE(box->Poke("Top", Variant(300.0f)));
    EXPECT_TRUE(box->Poke("Width", Variant(1200.0f)));
    EXPECT_TRUE(box->Poke("Height", Variant(300.0f)));
    form->Show();
    engine::ResizePass(module, *form, pass);
  }
  host::Status ResizeInner(float width, float height) {
    const auto frame = form->frame();
    return form->UserResize(width + frame.left + frame.right, height + frame.top + frame.bottom);
  }
  sim::Runtime runtime;
  sim::FormPtr form;
  sim::ControlPtr box;
  engine::Module module;
  engine::EngineSettings pass;
};

TEST(RobustForm, ClassNameOfANamedFormOutlivesTheCall) {
  // Longer than any short-string buffer: a view of a temporary copy would dangle on the heap.
  sim::Runtime runtime;
  const std::string name = "frmCustomerOrdersWithAVeryLongName";
  auto form = runtime.CreateForm({.name = name});
  const std::string_view class_name = form->ClassName();
  EXPECT_EQ(class_name, name);
  EXPECT_EQ(runtime.CreateForm({.name = "MDIForm1", .mdi = true})->ClassName(), "MDIForm");
}

TEST(RobustForm, NonFiniteSizesAreRefusedAndChangeNothing) {
  PassedForm f;
  const std::vector<double> form_before = Geometry(*f.form);
  const std::vector<double> box_before = Geometry(*f.box);
  for (const float bad : {kNaN, kInf, -kInf}) {
    for (const char* member : {"Left", "Top", "Width", "Height"}) {
      EXPECT_FALSE(f.form->Set(member, Variant(bad))) << member << " " << bad;
      EXPECT_FALSE(f.box->Set(member, Variant(bad))) << member << " " << bad;
      EXPECT_FALSE(f.box->Set(member, Variant(static_cast<double>(bad)))) << member;
    }
    const Variant args[] = {Variant(bad), Variant(0.0f), Variant(100.0f), Variant(100.0f)};
    EXPECT_FALSE(f.form->Call("Move", args)) << bad;
    EXPECT_FALSE(f.box->Call("Move", args)) << bad;
    EXPECT_FALSE(f.form->UserResize(bad, 3000));
    EXPECT_FALSE(f.form->UserMove(bad, 0));
  }
  EXPECT_EQ(Geometry(*f.form), form_before);
  EXPECT_EQ(Geometry(*f.box), box_before);
}

TEST(RobustForm, NegativeSizesAreRefusedAndZeroSizesLoseNothing) {
  PassedForm f;
  EXPECT_FALSE(f.form->UserResize(-1, 3000));
  EXPECT_FALSE(f.form->Set("Width", Variant(-1.0f)));
  EXPECT_FALSE(f.box->Set("Height", Variant(-300.0f)));
  EXPECT_EQ(Geometry(*f.box), (std::vector<double>{400, 300, 1200, 300}));

  // A form dragged down to nothing: every control shrinks to nothing with it...
  ASSERT_TRUE(f.form->UserResize(0, 0));
  EXPECT_EQ(Number(*f.form, "ScaleWidth"), 0);
  engine::ResizePass(f.module, *f.form, f.pass);
  EXPECT_EQ(Geometry(*f.box), (std::vector<double>{0, 0, 0, 0}));
  // ...and comes back whole, because placement starts from the reference, not from the last size.
  ASSERT_TRUE(f.ResizeInner(4000, 3000));
  engine::ResizePass(f.module, *f.form, f.pass);
  EXPECT_EQ(Geometry(*f.box), (std::vector<double>{400, 300, 1200, 300}));
  ASSERT_TRUE(f.ResizeInner(8000, 0));
  engine::ResizePass(f.module, *f.form, f.pass);
  EXPECT_EQ(Geometry(*f.box), (std::vector<double>{800, 0, 2400, 0}));
  EXPECT_GT(f.form->font()->size(), 0.0f);  // a font never goes to size 0
}

TEST(RobustForm, AReferenceSizeOfZeroOrBelowPlacesNothing) {
  for (const std::int32_t reference : {0, -4000}) {
    PassedForm f;
    engine::Module fresh;
    engine::EngineSettings fresh_pass;
    fresh_pass.FormScaleWidthDT = reference;
    fresh_pass.FormScaleHeightDT = 3000;
    engine::ResizePass(fresh, *f.form, fresh_pass);
    ASSERT_TRUE(f.ResizeInner(8000, 6000));
    f.runtime.journal().Clear();
    engine::ResizePass(fresh, *f.form, fresh_pass);
    EXPECT_EQ(Geometry(*f.box), (std::vector<double>{400, 300, 1200, 300})) << reference;
  }
}

}  // namespace
}  // namespace morphel
