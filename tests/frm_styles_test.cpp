// Form files in the styles real projects use (third-party grids, tab controls, toolbars and cool
// bars with children, MDI, every scale mode, Windows code pages, VERSION 4 files, forms saved
// maximized): every one reads, builds with every control in file order, and opens at 100 % of
// its design size.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "morphel/engine/module.h"
#include "morphel/frm/form_builder.h"
#include "morphel/frm/open_form.h"
#include "morphel/frm/reader.h"
#include "morphel/host/names.h"

namespace morphel::frm {
namespace {

const std::filesystem::path kStyles = std::filesystem::path(MORPHEL_FIXTURES) / "styles";

std::vector<std::filesystem::path> FormFiles(const std::filesystem::path& folder) {
  std::vector<std::filesystem::path> files;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    if (entry.path().extension() == ".frm") files.push_back(entry.path());
  }
  std::sort(files.begin(), files.end());
  return files;
}

// "Name" or "Name(3)" of every block inside the form, depth first: the file's order.
void BlockNames(const Block& block, std::vector<std::string>& names) {
  for (const Block& child : block.children) {
    const Property* index = child.Find("Index");
    names.push_back(index == nullptr ? child.name : child.name + "(" + index->value.raw + ")");
    BlockNames(child, names);
  }
}

TEST(FrmStyles, EveryFileBuildsWithEveryControlInFileOrder) {
  const auto files = FormFiles(kStyles);
  ASSERT_GE(files.size(), 40u);
  for (const auto& path : files) {
    SCOPED_TRACE(path.filename().string());
    auto document = ReadDocument(path);
    ASSERT_TRUE(document) << document.error().Message();
    sim::Runtime runtime;
    BuildOptions options;
    options.twips_per_pixel = TwipsPerPixelOf(*document).value_or(15.0f);
    auto built = BuildForm(*document, runtime, path.filename().string(), options);
    ASSERT_TRUE(built) << built.error().Message();
    std::vector<std::string> expected;
    BlockNames(document->form, expected);
    std::vector<std::string> names;
    for (const auto& control : built->form->SimControls()) names.push_back(control->DisplayName());
    EXPECT_EQ(names, expected);
  }
}

TEST(FrmStyles, EveryFormOpensAtItsDesignSize) {
  std::vector<std::filesystem::path> files = FormFiles(kStyles);
  for (const char* folder : {MORPHEL_FIXTURES "/realistic", MORPHEL_EXAMPLES "/forms"}) {
    const auto more = FormFiles(folder);
    files.insert(files.end(), more.begin(), more.end());
  }
  for (const auto& path : files) {
    const std::string file = path.filename().string();
    SCOPED_TRACE(file);
    sim::Runtime runtime;
    engine::Module module;
    OpenOptions options;
    options.module = &module;
    auto opened = OpenForm(path, runtime, options);
    ASSERT_TRUE(opened) << opened.error();
    sim::Form& form = opened->form();
    form.Show();
    // A form shown maximized fills the screen; the design size is the one it was laid out in.
    if (form.Peek("WindowState")->ToLong().value() == 2) continue;
    EXPECT_EQ(engine::ScaleWidthPercent(module, form).value_or(-1), 100);
    EXPECT_EQ(engine::ScaleHeightPercent(module, form).value_or(-1), 100);
  }
}

TEST(FrmStyles, WhatEachStyleCarriesLandsWhereItBelongs) {
  struct Check {
    const char* file;
    const char* control;
    const char* member;  // "container", "font", or a runtime member read as text
    const char* expected;
  };
  const Check checks[] = {
      // Children of toolbars, cool bars, tab controls and user controls of any library.
      {"toolbar_children.frm", "cboZoom", "container", "tbrMain"},
      {"toolbar_children.frm", "cmdFind", "Left", "2400"},
      {"coolbar_bands.frm", "tbrNav", "container", "cbrMain"},
      {"tabs_xtreme.frm", "chkAgree", "container", "tabWizard"},
      {"version4_threed.frm", "cmdStop", "container", "pnlStatus"},
      {"project_usercontrols.frm", "ucSub", "container", "ucTotals"},
      // A class has a font where any of its controls in the file has one (ucHeader's); a
      // control without a font of its own has its container's.
      {"project_usercontrols.frm", "ucSub", "font", "MS Sans Serif 8.25"},
      {"western_accents.frm", "txtRue", "font", "Tahoma 8.25"},
      {"cp932_japanese.frm", "txtName", "font",
       "\xEF\xBC\xAD\xEF\xBC\xB3 \xEF\xBC\xB0\xE3\x82\xB4"
       "\xE3\x82\xB7\xE3\x83\x83\xE3\x82\xAF 9"},
      {"version4_threed.frm", "lstLog", "font", "Courier New 9"},
      // Texts in the code page of their font.
      {"cp1250_polish.frm", "txtAddress", "Text",
       "\xC5\x81\xC3\xB3\x64\xC5\xBA, ul. "
       "\xC5\x9Awi\xC4\x99tokrzyska"},
      {"cp1251_russian.frm", "cmdSave", "Caption",
       "\xD0\xA1\xD0\xBE\xD1\x85\xD1\x80\xD0\xB0\xD0\xBD\xD0\xB8\xD1\x82\xD1\x8C"},
      {"cp936_chinese.frm", "cmdSave", "Caption", "\xE4\xBF\x9D\xE5\xAD\x98"},
      {"cp949_korean.frm", "cmdSave", "Caption", "\xEC\xA0\x80\xEC\x9E\xA5"},
      {"cp874_thai.frm", "cmdSave", "Caption",
       "\xE0\xB8\x9A\xE0\xB8\xB1\xE0\xB8\x99\xE0\xB8\x97\xE0\xB8\xB6\xE0\xB8\x81"},
      {"cp1258_vietnamese.frm", "cmdSave", "Caption", "L\xC6\xB0u"},
      {"western_accents.frm", "optLivraison(0)", "Caption", "Livraison \xC3\xA0 domicile"},
      // The first versions of the designer wrote built-in classes without their library.
      {"version2_unprefixed.frm", "txtName", "MultiLine", "False"},
      {"version2_unprefixed.frm", "mnuFileExit", "Caption", "E&xit"},
      // Run-time-invisible controls keep a place and no size.
      {"invisible_controls.frm", "dlgFile", "Width", "<none>"},
      {"invisible_controls.frm", "sckLink", "Left", "3960"},
      // A charting form's controls sit in its own coordinates: x from -10, y from 100 downwards.
      {"chart_flipped.frm", "lblTitle", "Left", "0"},
      {"chart_flipped.frm", "lblTitle", "Top", "98"},
      {"chart_flipped.frm", "lblTitle", "Width", "50"},
      {"chart_flipped.frm", "lblTitle", "Height", "-8"},
      {"chart_flipped.frm", "picLegend", "Left", "70"},
      {"chart_flipped.frm", "picLegend", "Top", "90"},
      {"chart_flipped.frm", "picLegend", "Height", "-20"},
      {"chart_flipped.frm", "linAxis", "X1", "0"},
      {"chart_flipped.frm", "linAxis", "Y1", "10"},
      {"chart_flipped.frm", "linAxis", "X2", "100"},
      {"scale_user.frm", "lblTitle", "Left", "0"},
  };
  for (const Check& c : checks) {
    SCOPED_TRACE(std::string(c.file) + " " + c.control + " " + c.member);
    auto document = ReadDocument(kStyles / c.file);
    ASSERT_TRUE(document) << document.error().Message();
    sim::Runtime runtime;
    auto built = BuildForm(*document, runtime, c.file);
    ASSERT_TRUE(built) << built.error().Message();
    std::string name = c.control;
    std::optional<int> index;
    if (const auto open = name.find('('); open != std::string::npos) {
      index = std::stoi(name.substr(open + 1));
      name.resize(open);
    }
    auto control = built->form->FindControl(name, index);
    ASSERT_TRUE(control);
    std::string actual;
    if (std::string_view(c.member) == "container") {
      actual = control->container() ? control->container()->name() : "";
    } else if (std::string_view(c.member) == "font") {
      ASSERT_TRUE(control->font());
      actual = control->font()->style().name + " " + host::NumberText(control->font()->size());
    } else {
      auto value = control->Peek(c.member);
      actual = value ? value->ToText().value_or("<not text>") : "<none>";
    }
    EXPECT_EQ(actual, c.expected);
  }
}

TEST(FrmStyles, AChartingFormIsResizedInItsOwnCoordinates) {
  sim::Runtime runtime;
  engine::Module module;
  OpenOptions options;
  options.module = &module;
  auto opened = OpenForm(kStyles / "chart_flipped.frm", runtime, options);
  ASSERT_TRUE(opened) << opened.error();
  sim::Form& form = opened->form();
  form.Show();
  // 150 % x 120 % of the 4800 x 3600 inner area, with the file's frame.
  ASSERT_TRUE(form.UserResize(7200 + 120, 4320 + 405));
  ASSERT_EQ(engine::ScaleWidthPercent(module, form).value_or(-1), 150);
  ASSERT_EQ(engine::ScaleHeightPercent(module, form).value_or(-1), 120);
  EXPECT_FLOAT_EQ(form.Peek("ScaleHeight")->ToSingle().value(), -120);
  // The engine scales what the host reports, origin included: picLegend's Top of 90 becomes
  // 108, above the top edge of a y axis that starts at 100 and grows upwards.
  struct Case {
    const char* control;
    const char* member;
    double twips;  // on the screen, from the inner top-left corner
  };
  const Case cases[] = {
      {"picLegend", "Left", (105 + 10) * 40.0}, {"picLegend", "Top", (108 - 100) * -36.0},
      {"picLegend", "Width", 45 * 40.0},        {"picLegend", "Height", -24 * -36.0},
      {"lblTitle", "Left", (0 + 10) * 40.0},    {"lblTitle", "Width", 75 * 40.0},
      {"linAxis", "X1", (0 + 10) * 40.0},       {"linAxis", "Y1", (12 - 100) * -36.0},
      {"linAxis", "X2", (150 + 10) * 40.0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.control) + " " + c.member);
    auto control = form.FindControl(c.control);
    ASSERT_TRUE(control);
    const float value = control->Peek(c.member)->ToSingle().value();
    const bool x = c.member[0] == 'L' || c.member[0] == 'W' || c.member[0] == 'X';
    const bool extent = c.member[0] == 'W' || c.member[0] == 'H';
    const float origin =
        extent ? 0.0f : form.Peek(x ? "ScaleLeft" : "ScaleTop")->ToSingle().value();
    const float twips = x ? form.FromScaleX(value - origin) : form.FromScaleY(value - origin);
    EXPECT_NEAR(twips, c.twips, 1.0);
  }
}

TEST(FrmStyles, AFormSavedMaximizedKeepsTheSizeItsControlsWereLaidOutIn) {
  const std::tuple<const char*, int, int> cases[] = {
      {"maximized_twips.frm", 20490, 10935},
      {"maximized_pixels.frm", 20490, 10935},  // 1366 x 729 pixels
      {"maximized_normal_layout.frm", 7200, 5400},
  };
  for (const auto& [file, width, height] : cases) {
    SCOPED_TRACE(file);
    sim::Runtime runtime;
    engine::Module module;
    OpenOptions options;
    options.module = &module;
    auto opened = OpenForm(kStyles / file, runtime, options);
    ASSERT_TRUE(opened) << opened.error();
    const auto twips = [&](std::int32_t units, sim::Axis axis) {
      sim::Form& form = opened->form();
      const float one = axis == sim::Axis::X ? form.ToScaleX(1) : form.ToScaleY(1);
      return static_cast<int>(std::lround(static_cast<double>(units) / one));
    };
    EXPECT_EQ(twips(opened->component().FormScaleWidthDT(), sim::Axis::X), width);
    EXPECT_EQ(twips(opened->component().FormScaleHeightDT(), sim::Axis::Y), height);
  }
}

}  // namespace
}  // namespace morphel::frm
