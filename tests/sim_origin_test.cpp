// User scales with an origin and axes that run the other way: controls are placed and read in
// their container's own coordinates, as the host reports them.

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "morphel/sim/runtime.h"

namespace morphel::sim {
namespace {

using host::Variant;
using Vs = std::vector<Variant>;

float Single(host::Object& o, std::string_view member) {
  auto v = o.Get(member);
  EXPECT_TRUE(v.has_value()) << member;
  return v ? v->ToSingle().value_or(-1) : -1;
}

template <class T>
std::int32_t ErrorOf(const std::expected<T, host::Failure>& r) {
  return r ? 0 : r.error().number;
}

// A charting form: x from -10 to 110 across 4800 twips (40 a unit), y from 100 down to 0 across
// 3600 twips (-36 a unit).
FormPtr ChartForm(Runtime& rt) {
  return rt.CreateForm({.name = "frmChart",
                        .client_width = 4800,
                        .client_height = 3600,
                        .scale_mode = 0,
                        .scale_width = 120,
                        .scale_height = -100,
                        .scale_left = -10,
                        .scale_top = 100});
}

TEST(SimOrigin, AFormReportsItsOriginAndAFlippedExtent) {
  Runtime rt;
  auto form = ChartForm(rt);
  EXPECT_FLOAT_EQ(Single(*form, "ScaleLeft"), -10);
  EXPECT_FLOAT_EQ(Single(*form, "ScaleTop"), 100);
  EXPECT_FLOAT_EQ(Single(*form, "ScaleWidth"), 120);
  EXPECT_FLOAT_EQ(Single(*form, "ScaleHeight"), -100);
  EXPECT_FLOAT_EQ(form->ToScaleY(360), -10);
  // MDI forms have no origin.
  auto mdi = rt.CreateForm({.name = "frmMain", .mdi = true});
  EXPECT_FALSE(mdi->Get("ScaleLeft"));
}

TEST(SimOrigin, ControlsAreSetAndReadInTheFormsCoordinates) {
  Runtime rt;
  auto form = ChartForm(rt);
  auto label = form->AddControl("VB.Label", "lblTitle");
  auto line = form->AddControl("VB.Line", "linAxis");
  ASSERT_TRUE(
      label->Call("Move", Vs{Variant(0.0f), Variant(98.0f), Variant(50.0f), Variant(-8.0f)}));
  for (const auto& [member, value] :
       {std::pair{"X1", 0.0f}, {"Y1", 10.0f}, {"X2", 100.0f}, {"Y2", 10.0f}}) {
    ASSERT_TRUE(line->Set(member, Variant(value)));
  }
  EXPECT_FLOAT_EQ(Single(*label, "Left"), 0);
  EXPECT_FLOAT_EQ(Single(*label, "Top"), 98);
  EXPECT_FLOAT_EQ(Single(*label, "Width"), 50);
  EXPECT_FLOAT_EQ(Single(*label, "Height"), -8);
  EXPECT_FLOAT_EQ(Single(*line, "X1"), 0);
  EXPECT_FLOAT_EQ(Single(*line, "Y1"), 10);
  EXPECT_FLOAT_EQ(Single(*line, "X2"), 100);

  // A size against the axis would be negative on the screen: refused, nothing moves.
  struct Refused {
    const char* member;
    float value;
  };
  for (const Refused& r : {Refused{"Height", 8}, Refused{"Width", -5}}) {
    SCOPED_TRACE(r.member);
    EXPECT_EQ(ErrorOf(label->Set(r.member, Variant(r.value))), 380);
  }
  EXPECT_EQ(ErrorOf(label->Call("Move",
                                Vs{Variant(5.0f), Variant(50.0f), Variant(10.0f), Variant(4.0f)})),
            380);
  EXPECT_FLOAT_EQ(Single(*label, "Left"), 0);
  EXPECT_FLOAT_EQ(Single(*label, "Top"), 98);
  EXPECT_FLOAT_EQ(Single(*label, "Width"), 50);
  EXPECT_FLOAT_EQ(Single(*label, "Height"), -8);

  // A new origin keeps every control where it is on the screen.
  ASSERT_TRUE(form->Set("ScaleTop", Variant(0.0f)));
  EXPECT_FLOAT_EQ(Single(*label, "Top"), -2);
  EXPECT_FLOAT_EQ(Single(*line, "Y1"), -90);
  // A fixed mode has no origin: back in twips, from the corner.
  ASSERT_TRUE(form->Set("ScaleMode", Variant(std::int16_t{1})));
  EXPECT_FLOAT_EQ(Single(*form, "ScaleLeft"), 0);
  EXPECT_FLOAT_EQ(Single(*label, "Left"), 400);
  EXPECT_FLOAT_EQ(Single(*label, "Top"), 72);
  EXPECT_FLOAT_EQ(Single(*label, "Height"), 288);
  EXPECT_FLOAT_EQ(Single(*line, "Y1"), 3240);
}

TEST(SimOrigin, APictureBoxHasAnOriginOfItsOwn) {
  Runtime rt;
  auto form = rt.CreateForm({.name = "Form1"});
  auto picture = form->AddControl("VB.PictureBox", "picPlot");
  ASSERT_TRUE(
      picture->Call("Move", Vs{Variant(0.0f), Variant(0.0f), Variant(2060.0f), Variant(2060.0f)}));
  ASSERT_TRUE(picture->Set("BorderStyle", Variant(std::int16_t{0})));
  auto dot = form->AddControl("VB.Shape", "shpDot");
  ASSERT_TRUE(dot->Set("Container", Variant(host::ObjectPtr(picture))));
  ASSERT_TRUE(dot->Call("Move", Vs{Variant(200.0f), Variant(400.0f)}));
  // ScaleLeft on a twips box: user scale in twips, the corner at 1000.
  ASSERT_TRUE(picture->Set("ScaleLeft", Variant(1000.0f)));
  EXPECT_EQ(picture->Get("ScaleMode")->ToLong().value_or(-1), 0);
  EXPECT_FLOAT_EQ(Single(*dot, "Left"), 1200);
  // A negative ScaleHeight turns the y axis: Top grows upwards from ScaleTop.
  ASSERT_TRUE(picture->Set("ScaleHeight", Variant(-206.0f)));
  ASSERT_TRUE(picture->Set("ScaleTop", Variant(206.0f)));
  EXPECT_FLOAT_EQ(Single(*picture, "ScaleHeight"), -206);
  EXPECT_FLOAT_EQ(Single(*dot, "Top"), 166);
  ASSERT_TRUE(dot->Set("Top", Variant(106.0f)));
  EXPECT_FLOAT_EQ(picture->FromScaleY(Single(*dot, "Top") - 206), 1000);
  EXPECT_EQ(ErrorOf(picture->Set("ScaleLeft", Variant(std::numeric_limits<float>::infinity()))), 6);
  EXPECT_FLOAT_EQ(Single(*picture, "ScaleLeft"), 1000);
}

}  // namespace
}  // namespace morphel::sim
