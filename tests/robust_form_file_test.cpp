// Form files with numbers no 32-bit field holds, sizes no screen has and classes no catalog
// knows: they are refused with the file and line, or built so that a pass over them is safe.

#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <span>
#include <sstream>
#include <string>

#include "morphel/control/morphel.h"
#include "morphel/engine/module.h"
#include "morphel/engine/resize_pass.h"
#include "morphel/frm/form_builder.h"
#include "morphel/frm/reader.h"

namespace morphel {
namespace {

using host::Variant;

std::string Fixture(std::string_view name) {
  std::ifstream in(std::string(MORPHEL_FIXTURES) + "/robust/" + std::string(name),
                   std::ios::binary);
  std::ostringstream out;
  out << in.rdbuf();
  return out.str();
}

// "built" or the one-line error of reading or building `body` inside a form block.
std::string Outcome(std::string_view body) {
  const std::string text = "VERSION 5.00\nBegin VB.Form F\n" + std::string(body) + "End\n";
  auto document = frm::ParseDocument(text, "F.frm");
  if (!document) return document.error().Message();
  sim::Runtime runtime;
  auto built = frm::BuildForm(*document, runtime, "F.frm");
  return built ? std::string("built") : built.error().Message();
}

double Number(host::Object& object, std::string_view member) {
  auto value = object.Get(member);
  return value ? value->ToDouble().value_or(-1e9) : -1e9;
}

TEST(RobustFormFile, NumbersNoFieldHoldsAreRefusedWithTheLine) {
  struct Case {
    std::string_view body;
    std::string_view outcome;
  };
  const Case cases[] = {
      // The form's own numbers.
      {"ClientWidth = 1E+39\n", "F.frm:3: invalid value for 'ClientWidth' of 'F'"},
      {"ClientHeight = -1E+300\n", "F.frm:3: invalid value for 'ClientHeight' of 'F'"},
      {"ClientTop = 1E+39\n", "F.frm:3: invalid value for 'ClientTop' of 'F'"},
      {"BorderStyle = 1E+300\n", "F.frm:3: invalid value for 'BorderStyle' of 'F'"},
      {"WindowState = 99999999999\n", "F.frm:3: invalid value for 'WindowState' of 'F'"},
      {"ScaleMode = -99999999999\n", "F.frm:3: invalid value for 'ScaleMode' of 'F'"},
      {"ScaleMode = 0\nScaleWidth = 1E+39\n", "F.frm:4: invalid value for 'ScaleWidth' of 'F'"},
      // The form's inner size is kept as a Long by the component, so it must fit one.
      {"ClientWidth = 99999999999\n", "F.frm:3: invalid value for 'ClientWidth' of 'F'"},
      {"ClientWidth = -4000\n", "F.frm:3: invalid value for 'ClientWidth' of 'F'"},
      // A control past 32 bits but within a Single: it may be that far.
      {" Begin VB.TextBox T\n  Left = 99999999999\n  Top = -2147483649\n End\n", "built"},
      {" Begin VB.TextBox T\n  Left = &HFFFFFFFF&\n End\n", "built"},
      // Past a Single, or a size below 0.
      {" Begin VB.TextBox T\n  Width = 1E+300\n End\n",
       "F.frm:4: invalid value for 'Width' of 'T'"},
      {" Begin VB.TextBox T\n  Left = -1E+39\n End\n", "F.frm:4: invalid value for 'Left' of 'T'"},
      {" Begin VB.TextBox T\n  Width = -5\n End\n", "F.frm:4: invalid value for 'Width' of 'T'"},
      {" Begin VB.Line L\n  X1 = 1E+39\n End\n", "F.frm:4: invalid value for 'X1' of 'L'"},
      {" Begin VB.Label L\n  Index = 99999999999\n End\n",
       "F.frm:4: 'Index' must be a whole number from 0 to 32767 in 'L'"},
      // Counts are held to what a grid can have.
      {" Begin MSDataGridLib.DataGrid G\n  ColumnCount = 1E+300\n End\n", "built"},
      {" Begin MSDataGridLib.DataGrid G\n  ColumnCount = -99999999999\n End\n", "built"},
  };
  for (const Case& c : cases) EXPECT_EQ(Outcome(c.body), c.outcome) << c.body;
}

TEST(RobustFormFile, AnUnknownClassAndNumbersPast32BitsPassSafely) {
  const std::string text = Fixture("past_32_bits.frm");
  auto document = frm::ParseDocument(text, "past_32_bits.frm");
  ASSERT_TRUE(document) << document.error().Message();
  sim::Runtime runtime;
  auto built = frm::BuildForm(*document, runtime, "past_32_bits.frm");
  ASSERT_TRUE(built) << built.error().Message();
  sim::Form& form = *built->form;

  // The unknown class is a generic control with position and size; what else it holds is the
  // library's business and not kept.
  auto gauge = form.FindControl("Gauge1");
  ASSERT_TRUE(gauge);
  EXPECT_EQ(built->class_names.at(gauge.get()), "Forms.Gauge");
  EXPECT_FALSE(gauge->Peek("Reading"));
  auto far_away = form.FindControl("FarAway");
  ASSERT_TRUE(far_away);
  EXPECT_EQ(Number(*far_away, "Left"), 99999997952.0);  // the Single nearest the file's number

  engine::Module module;
  engine::EngineSettings pass;
  pass.FormScaleWidthDT = 4000;
  pass.FormScaleHeightDT = 3000;
  form.Show();
  engine::ResizePass(module, form, pass);
  const auto frame = form.frame();
  ASSERT_TRUE(form.UserResize(8000 + frame.left + frame.right, 6000 + frame.top + frame.bottom));
  engine::ResizePass(module, form, pass);
  EXPECT_EQ(Number(*gauge, "Left"), 800);
  EXPECT_EQ(Number(*gauge, "Width"), 2400);
  EXPECT_EQ(Number(*form.FindControl("Plain"), "Top"), 2400);
  // A position no Long holds cannot be captured: its reference stays 0, as for any failed read,
  // and the pass brings the control back onto the form; its size scales as any other.
  EXPECT_EQ(Number(*far_away, "Width"), 2400);
  EXPECT_EQ(Number(*far_away, "Left"), 0);
}

TEST(RobustFormFile, AStoredSettingPast32BitsStopsTheComponentWithOverflow) {
  const std::string text = Fixture("past_32_bits.frm");
  auto document = frm::ParseDocument(text, "past_32_bits.frm");
  ASSERT_TRUE(document);
  sim::Runtime runtime;
  auto built = frm::BuildForm(*document, runtime, "past_32_bits.frm");
  ASSERT_TRUE(built);
  ASSERT_TRUE(built->morphel_bag);
  EXPECT_EQ(*built->morphel_bag->Find("MaxFormWidth"), Variant(99999999999.0));

  engine::Module module;
  engine::EngineSettings pass;
  host::MemorySettingsStore settings;
  auto component = std::make_shared<control::Morphel>(
      control::Environment{built->morphel->site(), &runtime.screen(), &runtime.dialogs(), &settings,
                           &module, "Morphel"});
  built->morphel->SetInner(component);
  try {
    component->ReadProperties(*built->morphel_bag);
    ADD_FAILURE() << "no error";
  } catch (const host::HostError& error) {
    EXPECT_EQ(error.number(), host::kOverflow);
    EXPECT_NE(error.source().find("MaxFormWidth"), std::string::npos) << error.source();
  }
  // Keys before it were read; the form is not bound, so its events cannot reach a half-read
  // component.
  EXPECT_EQ(component->MaxFormHeight(), 0);
  EXPECT_EQ(control::Binding(*component).MyParent(), nullptr);
  EXPECT_EQ(built->form->subscriber_count(), 0u);
  control::Binding(*component).UserControl_Terminate();
}

TEST(RobustFormFile, AGridAtItsLargestColumnCountIsBuiltAndPlacedInFull) {
  // The count a file asks for is held at 10,000; each of those columns is walked once per pass.
  const std::string text =
      "VERSION 5.00\nBegin VB.Form F\n ClientWidth = 4000\n ClientHeight = 3000\n"
      " Begin MSDataGridLib.DataGrid G\n  Width = 3000\n  ColumnCount = 1E+300\n End\nEnd\n";
  auto document = frm::ParseDocument(text, "F.frm");
  ASSERT_TRUE(document);
  sim::Runtime runtime;
  auto built = frm::BuildForm(*document, runtime, "F.frm");
  ASSERT_TRUE(built) << built.error().Message();
  auto grid = built->form->FindControl("G");
  auto columns = grid->Get("Columns")->ToObject().value();
  ASSERT_EQ(columns->Get("Count")->ToLong().value(), 10000);

  engine::Module module;
  engine::EngineSettings pass;
  pass.FormScaleWidthDT = 4000;
  pass.FormScaleHeightDT = 3000;
  built->form->Show();
  engine::ResizePass(module, *built->form, pass);
  const auto frame = built->form->frame();
  ASSERT_TRUE(
      built->form->UserResize(8000 + frame.left + frame.right, 6000 + frame.top + frame.bottom));
  engine::ResizePass(module, *built->form, pass);
  const Variant last(std::int32_t{9999});
  auto column = columns->Get("Item", std::span(&last, 1))->ToObject().value();
  EXPECT_EQ(Number(*column, "Width"), 2400);  // 1200 by default, at twice the width
}

TEST(RobustFormFile, AFormsGridColumnsTogetherAreHeldToABudget) {
  // Ten grids at the largest count are a form; a few more bytes must not ask for millions.
  const auto grids = [](int count) {
    std::string body;
    for (int i = 0; i < count; ++i) {
      body +=
          " Begin MSDataGridLib.DataGrid G" + std::to_string(i) + "\n  ColumnCount = 10000\n End\n";
    }
    return body;
  };
  // The eleventh grid is refused with its line; the ten before it were built.
  const std::string refused =
      "F.frm:34: invalid value for 'ColumnCount' of 'G10': a form holds at most 1000000 grid "
      "cells";
  EXPECT_EQ(Outcome(grids(11)), refused);
  EXPECT_EQ(Outcome(grids(200)), refused);
}

TEST(RobustFormFile, EveryKindOfGridDrawsOnOneBudget) {
  // What the grids really allocate counts: a flex grid's cells, rows by columns, and the column
  // objects of data grids and list views, all against one figure per file.
  const auto flex = [](int count, int rows, int cols) {
    std::string body;
    for (int i = 0; i < count; ++i) {
      body += " Begin MSFlexGridLib.MSFlexGrid X" + std::to_string(i) +
              "\n  Rows = " + std::to_string(rows) + "\n  Cols = " + std::to_string(cols) +
              "\n End\n";
    }
    return body;
  };
  struct Case {
    std::string body;
    std::string_view outcome;
  };
  const Case cases[] = {
      // 1,000 small grids are a form; one of the largest is not.
      {flex(1000, 50, 20), "built"},
      {flex(1000, 32767, 32767),
       "F.frm:5: invalid value for 'Cols' of 'X0': a form holds at most 1000000 grid cells"},
      // Rows the grid refuses are not allocated: it keeps its two.
      {flex(10, 99999, 2), "built"},
      // 100,000 cells of data grid columns, 9 x 100,000 of flex grids: the budget is spent, and
      // the next grid, even with its default 2 x 2 cells, is refused at its block.
      {" Begin MSDataGridLib.DataGrid G\n  ColumnCount = 10000\n End\n" + flex(9, 1000, 100) +
           " Begin MSFlexGridLib.MSFlexGrid Y\n End\n",
       "F.frm:42: invalid value for 'Cols' of 'Y': a form holds at most 1000000 grid cells"},
  };
  for (const Case& c : cases) EXPECT_EQ(Outcome(c.body), c.outcome) << c.body.substr(0, 200);
}

}  // namespace
}  // namespace morphel
