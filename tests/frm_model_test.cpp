// The form model: what a form file resolves to for every builder, checked against the in-memory
// runtime built from it (the reference for every number) and on small files for each rule.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "morphel/frm/form_builder.h"
#include "morphel/frm/model_builder.h"
#include "morphel/frm/reader.h"
#include "morphel/host/parking.h"

namespace morphel::frm {
namespace {

namespace fs = std::filesystem;

std::vector<fs::path> AllFormFiles() {
  std::vector<fs::path> files;
  for (const fs::path& folder :
       {fs::path(MORPHEL_EXAMPLES) / "forms", fs::path(MORPHEL_FIXTURES) / "realistic",
        fs::path(MORPHEL_FIXTURES) / "frm", fs::path(MORPHEL_FIXTURES) / "styles"}) {
    for (const auto& entry : fs::directory_iterator(folder)) {
      // The unreadable ones have tests of their own.
      if (entry.path().extension() == ".frm" && !entry.path().stem().string().starts_with("err_")) {
        files.push_back(entry.path());
      }
    }
  }
  std::sort(files.begin(), files.end());
  return files;
}

FormModel ModelOf(std::string_view text, ModelOptions options = {}) {
  auto document = ParseDocument(text, "F.frm");
  if (!document) {
    ADD_FAILURE() << document.error().Message();
    return {};
  }
  auto model = BuildModel(*document, "F.frm", options);
  if (!model) {
    ADD_FAILURE() << model.error().Message();
    return {};
  }
  return std::move(*model);
}

std::string ModelError(std::string_view text) {
  auto document = ParseDocument(text, "F.frm");
  if (!document) return "parse: " + document.error().Message();
  auto model = BuildModel(*document, "F.frm");
  return model ? std::string("built") : model.error().Message();
}

// Everything a builder reads of a model, as text, to compare two models.
std::string Dump(const FormModel& model) {
  const auto number = [](const std::optional<double>& v) {
    return v ? std::to_string(*v) : std::string("-");
  };
  const auto properties = [](const std::vector<Property>& list) {
    std::string out;
    for (const Property& p : list) {
      out += p.name + "=" + p.value.raw + "|" + p.value.text + "|" + p.value.comment + "@" +
             std::to_string(p.line) + ";";
    }
    return out;
  };
  std::string out = model.name + " " + model.class_name + " " + properties(model.properties) +
                    std::to_string(model.groups.size()) + "\n";
  for (const ControlModel& c : model.controls) {
    out += c.class_name + " " + c.library_class + " " + c.DisplayName() + " in " +
           (c.container ? std::to_string(*c.container) : "form") + " tab " + std::to_string(c.tab) +
           " at " + number(c.twips.left) + "," + number(c.twips.top) + "," + number(c.twips.width) +
           "," + number(c.twips.height) + " " + number(c.twips.x1) + " " + c.caption.value_or("-") +
           " " + c.text.value_or("-") + " " + c.tag + " " + c.font.name + " " +
           std::to_string(c.font.size) + " " + std::to_string(c.columns.headers.size()) + " " +
           properties(c.properties) + std::to_string(c.groups.size()) + " " +
           std::to_string(c.file_data.size()) + "\n";
  }
  return out;
}

float Single(const std::optional<host::Variant>& v) {
  return v ? v->ToSingle().value_or(NAN) : NAN;
}

// The runtime's position of a control in twips from its container's inner corner.
double RuntimeTwips(sim::Form& form, const sim::Control& control, std::string_view member) {
  const auto container = control.container();
  const bool x = member == "Left" || member == "Width" || member == "X1" || member == "X2";
  const bool from_corner = member != "Width" && member != "Height";
  float units = Single(const_cast<sim::Control&>(control).Peek(member));
  if (from_corner) {
    const char* origin = x ? "ScaleLeft" : "ScaleTop";
    const auto o = container ? container->Peek(origin) : form.Peek(origin);
    if (o) units -= o->ToSingle().value_or(0);
  }
  if (container) return x ? container->FromScaleX(units) : container->FromScaleY(units);
  return x ? form.FromScaleX(units) : form.FromScaleY(units);
}

class ModelOfEveryFile : public ::testing::TestWithParam<fs::path> {};

// Every control in the runtime's order, class, array index, container and tab; its place in
// twips as the runtime has it (the runtime sizes labels and combo boxes itself and docks
// aligned bars, so those are compared where the file's numbers stand); its font and texts.
TEST_P(ModelOfEveryFile, AgreesWithTheRuntimeBuiltFromIt) {
  auto document = ReadDocument(GetParam());
  ASSERT_TRUE(document.has_value()) << document.error().Message();
  auto model = BuildModel(*document, GetParam().string());
  sim::Runtime runtime;
  auto built = BuildForm(*document, runtime, GetParam().string(),
                         {.twips_per_pixel = TwipsPerPixelOf(*document).value_or(15.0f)});
  ASSERT_EQ(model.has_value(), built.has_value());
  if (!model) {
    EXPECT_EQ(model.error().Message(), built.error().Message());
    return;
  }
  sim::Form& form = *built->form;
  EXPECT_EQ(model->name, form.name());
  EXPECT_EQ(model->mdi, form.mdi());
  // A maximized form fills the runtime's screen; the model keeps the size it was designed in.
  if (!model->mdi && model->window_state == 0) {
    EXPECT_FLOAT_EQ(model->inner_width, form.FromScaleX(Single(form.Peek("ScaleWidth"))));
    EXPECT_FLOAT_EQ(model->inner_height, form.FromScaleY(Single(form.Peek("ScaleHeight"))));
  }
  const std::vector<sim::ControlPtr> controls = form.SimControls();
  ASSERT_EQ(model->controls.size(), controls.size());
  for (std::size_t i = 0; i < controls.size(); ++i) {
    const ControlModel& m = model->controls[i];
    sim::Control& c = *controls[i];
    SCOPED_TRACE(m.DisplayName());
    EXPECT_EQ(m.name, c.name());
    EXPECT_EQ(m.index, c.index());
    EXPECT_EQ(m.class_name, built->class_names.at(&c));
    EXPECT_EQ(m.container ? controls[*m.container] : nullptr, c.container());
    EXPECT_EQ(m.tab, c.tab());
    if (auto visible = c.Peek("Visible")) {
      EXPECT_EQ(m.visible, visible->ToBool().value_or(true));
    }
    if (m.caption && c.Peek("Caption")) {
      EXPECT_EQ(*m.caption, c.Peek("Caption")->ToText().value_or(""));
    }
    // Inherited from the form (a control of several fonts has its first one of its own).
    if (auto font = c.font(); font && c.container() == nullptr && m.groups.empty()) {
      EXPECT_EQ(m.font.name, font->style().name);
      EXPECT_FLOAT_EQ(m.font.size, font->style().size);
    }
    const bool fitted = m.auto_size || host::SameName(m.library_class, "VB.ComboBox");
    const bool docked = m.align.value_or(0) != 0 && !m.container;
    for (const auto& [member, value] :
         {std::pair{"Left", m.twips.left}, std::pair{"Top", m.twips.top},
          std::pair{"Width", m.twips.width}, std::pair{"Height", m.twips.height},
          std::pair{"X1", m.twips.x1}, std::pair{"Y1", m.twips.y1}, std::pair{"X2", m.twips.x2},
          std::pair{"Y2", m.twips.y2}}) {
      if (!value || !c.Peek(member) || docked) continue;
      if (fitted && (member == std::string_view("Width") || member == std::string_view("Height")))
        continue;
      const double runtime_twips = RuntimeTwips(form, c, member);
      EXPECT_NEAR(*value, runtime_twips, 0.05 + std::fabs(*value) * 1e-6) << member;
    }
    if (m.tab >= 0 && c.Peek("Left")) {
      EXPECT_EQ(m.parked, Single(c.Peek("Left")) < host::kParkedBelow);
    }
  }
  EXPECT_EQ(model->component_properties.has_value(), built->morphel_bag.has_value());
  if (model->component) {
    EXPECT_EQ(controls[*model->component], built->morphel);
    EXPECT_EQ(model->component_properties->entries(), built->morphel_bag->entries());
  }
}

INSTANTIATE_TEST_SUITE_P(Files, ModelOfEveryFile, ::testing::ValuesIn(AllFormFiles()),
                         [](const ::testing::TestParamInfo<fs::path>& param) {
                           std::string name = param.param.stem().string();
                           for (char& c : name) {
                             if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
                           }
                           return name + "_" + std::to_string(param.index);
                         });

constexpr std::string_view kUnits = R"frm(VERSION 5.00
Begin VB.Form frmUnits
   ClientHeight    =   3000
   ClientWidth     =   4500
   ScaleHeight     =   250
   ScaleMode       =   3  'Pixel
   ScaleWidth      =   375
   Begin VB.PictureBox picUser
      Height          =   1560
      Left            =   120
      ScaleHeight     =   100
      ScaleMode       =   0  'User
      ScaleWidth      =   200
      Top             =   120
      Width           =   2060
      Begin VB.Line linUser
         X1              =   10
         X2              =   110
         Y1              =   50
         Y2              =   50
      End
   End
   Begin VB.PictureBox picPlain
      BorderStyle     =   0  'None
      Height          =   600
      Left            =   2400
      ScaleHeight     =   600
      ScaleWidth      =   1200
      Top             =   120
      Width           =   1200
      Begin VB.Line linTwips
         X1              =   0
         X2              =   300
         Y1              =   0
         Y2              =   0
      End
   End
   Begin VB.Line linForm
      X1              =   8
      X2              =   200
      Y1              =   16
      Y2              =   16
   End
   Begin MSComctlLib.ProgressBar barExtent
      Left            =   120
      Top             =   2000
      _ExtentX        =   2540
      _ExtentY        =   508
   End
End
)frm";

// A line's ends come from its container's units: pixels of the machine that saved the file,
// a picture box's user scale over its inner area (a fixed-single border of two pixels a side),
// twips elsewhere; a size given as HiMetric extents is twips too.
// A model built from a document taken apart is the one built from a copy of it, faults too.
TEST_P(ModelOfEveryFile, IsTheSameFromADocumentTakenApart) {
  auto document = ReadDocument(GetParam());
  ASSERT_TRUE(document.has_value()) << document.error().Message();
  auto copied = BuildModel(*document, GetParam().string());
  auto taken = BuildModel(std::move(*document), GetParam().string());
  ASSERT_EQ(copied.has_value(), taken.has_value());
  if (!copied) {
    EXPECT_EQ(copied.error().Message(), taken.error().Message());
    return;
  }
  EXPECT_EQ(Dump(*copied), Dump(*taken));
  EXPECT_TRUE(document->form.children.empty());
  // Built from a model taken apart, the form is the one built from the model kept.
  const auto runtime_dump = [](const sim::Form& form) {
    std::string out;
    for (const sim::ControlPtr& control : form.SimControls()) {
      out += control->DisplayName() + " " + std::string(control->ClassName());
      for (const char* member : {"Left", "Top", "Width", "Height", "Caption", "Text", "Tag"}) {
        const auto value = control->Peek(member);
        out += std::string(" ") + member + "=" +
               (value ? value->ToText().value_or("?") : std::string("-"));
      }
      out += "\n";
    }
    return out;
  };
  sim::Runtime kept_runtime, taken_runtime;
  auto kept = BuildForm(*taken, kept_runtime, "F.frm");
  auto built = BuildForm(std::move(*taken), taken_runtime, "F.frm");
  ASSERT_EQ(kept.has_value(), built.has_value());
  if (!kept) {
    EXPECT_EQ(kept.error().Message(), built.error().Message());
    return;
  }
  EXPECT_EQ(runtime_dump(*kept->form), runtime_dump(*built->form));
  EXPECT_EQ(kept->class_names.size(), built->class_names.size());
  // And built as the model is resolved, from a document taken apart.
  auto again = ReadDocument(GetParam());
  ASSERT_TRUE(again.has_value());
  sim::Runtime streamed_runtime;
  auto streamed = BuildForm(std::move(*again), streamed_runtime, "F.frm",
                            {.twips_per_pixel = copied->twips_per_pixel});
  ASSERT_TRUE(streamed.has_value()) << streamed.error().Message();
  EXPECT_EQ(runtime_dump(*kept->form), runtime_dump(*streamed->form));
  EXPECT_EQ(kept->class_names.size(), streamed->class_names.size());
  EXPECT_EQ(kept->morphel != nullptr, streamed->morphel != nullptr);
  EXPECT_EQ(kept->morphel_bag.has_value(), streamed->morphel_bag.has_value());
}

TEST(FrmModel, LinesAndExtentsResolveToTwipsFromTheirContainersUnits) {
  const FormModel model = ModelOf(kUnits, {.twips_per_pixel = 12.0f});
  ASSERT_EQ(model.controls.size(), 6u);
  EXPECT_EQ(model.twips_per_pixel, 12.0f);
  const ControlModel& user = model.controls[1];
  EXPECT_EQ(user.container, std::optional<std::size_t>(0));
  EXPECT_FALSE(user.pixel_ends);
  EXPECT_DOUBLE_EQ(*user.twips.x1, 10 * (2060.0 - 60) / 200);
  EXPECT_DOUBLE_EQ(*user.twips.y1, 50 * (1560.0 - 60) / 100);
  EXPECT_DOUBLE_EQ(*user.written.x2, 110);
  const ControlModel& twips = model.controls[3];
  EXPECT_DOUBLE_EQ(*twips.twips.x2, 300);
  const ControlModel& form_line = model.controls[4];
  EXPECT_TRUE(form_line.pixel_ends);
  EXPECT_EQ(form_line.container, std::nullopt);
  EXPECT_DOUBLE_EQ(*form_line.twips.x2, 200 * 12.0);
  EXPECT_DOUBLE_EQ(*form_line.written.y1, 16);
  const ControlModel& bar = model.controls[5];
  EXPECT_DOUBLE_EQ(*bar.twips.width, 1440);
  EXPECT_DOUBLE_EQ(*bar.twips.height, 288);
  EXPECT_FALSE(bar.written.width.has_value());
}

constexpr std::string_view kTabs = R"frm(VERSION 5.00
Object = "{BDC217C8-ED16-11CD-956C-0000C04E4C0A}#1.1#0"; "TABCTL32.OCX"
Begin VB.Form frmTabs
   ClientHeight    =   3000
   ClientWidth     =   4500
   Begin VB.Menu mnuFile
      Caption         =   "&File"
      Begin VB.Menu mnuOpen
         Caption         =   "&Open"
      End
   End
   Begin TabDlg.SSTab tabMain
      Height          =   2500
      Left            =   100
      Top             =   100
      Width           =   4000
      Tab(0).Control(0)=   "txtName"
      Tab(1).Control(0)=   "optKind(1)"
      Tab(1).Control(1)=   "optKind"
      BeginProperty Font
         Name            =   "Tahoma"
         Size            =   9.75
      EndProperty
      Begin VB.TextBox txtName
         Height          =   300
         Left            =   200
         Text            =   "Ann"
         Top             =   500
         Width           =   1500
      End
      Begin VB.OptionButton optKind
         Caption         =   $"F.frx":0000
         Height          =   300
         Index           =   0
         Left            =   -74800
         Top             =   500
         Width           =   1500
      End
      Begin VB.OptionButton optKind
         Caption         =   "Two"
         Height          =   300
         Index           =   1
         Left            =   -74800
         Tag             =   "second"
         Top             =   900
         Visible         =   0   'False
         Width           =   1500
      End
   End
End
)frm";

// Tabs by name with its index first, the parked flag of a hidden tab's controls, menu items on
// the form under their menu, fonts inherited from the container, texts kept in the .frx unset.
TEST(FrmModel, TabsMenusFontsAndTextsFollowTheFile) {
  const FormModel model = ModelOf(kTabs);
  ASSERT_EQ(model.controls.size(), 6u);
  const ControlModel& open = model.controls[1];
  EXPECT_EQ(open.name, "mnuOpen");
  EXPECT_EQ(open.menu, std::optional<std::size_t>(0));
  EXPECT_EQ(open.container, std::nullopt);
  EXPECT_FALSE(model.controls[0].holds_controls);
  EXPECT_TRUE(model.controls[2].holds_controls);
  EXPECT_TRUE(model.controls[2].has_font_group);

  const ControlModel& name = model.controls[3];
  EXPECT_EQ(name.container, std::optional<std::size_t>(2));
  EXPECT_EQ(name.tab, 0);
  EXPECT_FALSE(name.parked);
  EXPECT_EQ(name.text, std::optional<std::string>("Ann"));
  EXPECT_EQ(name.font.name, "Tahoma");
  EXPECT_FLOAT_EQ(name.font.size, 9.75f);
  EXPECT_FALSE(name.has_font_group);

  const ControlModel& kind0 = model.controls[4];
  EXPECT_EQ(kind0.DisplayName(), "optKind(0)");
  EXPECT_EQ(kind0.tab, 1);  // by its name alone
  EXPECT_TRUE(kind0.parked);
  EXPECT_EQ(kind0.caption, std::nullopt);  // kept in the .frx
  EXPECT_DOUBLE_EQ(*kind0.twips.left, -74800);

  const ControlModel& kind1 = model.controls[5];
  EXPECT_EQ(kind1.tab, 1);  // by its name with its index
  EXPECT_TRUE(kind1.parked);
  EXPECT_EQ(kind1.caption, std::optional<std::string>("Two"));
  EXPECT_EQ(kind1.tag, "second");
  EXPECT_FALSE(kind1.visible);
  EXPECT_TRUE(kind1.enabled);
}

// The faults no builder could build are the model's, with the same line as opening the file.
TEST(FrmModel, FaultsAreRefusedWithFileAndLine) {
  struct Case {
    const char* body;
    const char* message;
  };
  const Case cases[] = {
      {"Begin VB.UserControl X\nEnd\n", "F.frm:2: 'VB.UserControl' is not a form"},
      {"Begin VB.Form F\n Begin VB.TextBox T\n  Index = 1.5\n End\nEnd\n",
       "F.frm:4: 'Index' must be a whole number from 0 to 32767 in 'T'"},
      {"Begin VB.Form F\n Begin VB.TextBox T\n  Left = \"a\"\n End\nEnd\n",
       "F.frm:4: invalid value for 'Left' of 'T'"},
      {"Begin VB.Form F\n Begin VB.TextBox T\n  Index = 0\n End\n Begin VB.Label T\n  Index = 1\n"
       " End\nEnd\n",
       "F.frm:6: control array 'T' holds two classes"},
  };
  for (const Case& c : cases) {
    const std::string text = "VERSION 5.00\n" + std::string(c.body);
    sim::Runtime runtime;
    auto document = ParseDocument(text, "F.frm");
    ASSERT_TRUE(document.has_value()) << c.body;
    auto built = BuildForm(*document, runtime, "F.frm");
    ASSERT_FALSE(built.has_value()) << c.body;
    EXPECT_EQ(ModelError(text), built.error().Message()) << c.body;
    EXPECT_EQ(ModelError(text), c.message) << c.body;
    auto copy = *document;
    auto taken = BuildModel(std::move(*document), "F.frm");
    ASSERT_FALSE(taken.has_value()) << c.body;
    EXPECT_EQ(taken.error().Message(), c.message) << c.body;
    sim::Runtime streamed_runtime;
    auto streamed = BuildForm(std::move(copy), streamed_runtime, "F.frm");
    ASSERT_FALSE(streamed.has_value()) << c.body;
    EXPECT_EQ(streamed.error().Message(), c.message) << c.body;
  }
}

// A form built as its model is resolved reports the fault the model has before one the runtime
// meets earlier in the file, as a form built from a whole model does.
TEST(FrmModel, AFormBuiltAsItIsResolvedReportsTheModelsFaultFirst) {
  const std::string text =
      "VERSION 5.00\nBegin VB.Form F\n Begin VB.TextBox T\n End\n Begin VB.TextBox T\n End\n"
      " Begin VB.Label L\n  Index = -1\n End\nEnd\n";
  auto document = ParseDocument(text, "F.frm");
  ASSERT_TRUE(document.has_value());
  sim::Runtime kept_runtime, streamed_runtime;
  auto kept = BuildForm(*document, kept_runtime, "F.frm");
  auto streamed = BuildForm(std::move(*document), streamed_runtime, "F.frm");
  ASSERT_FALSE(kept.has_value());
  ASSERT_FALSE(streamed.has_value());
  EXPECT_EQ(kept.error().Message(),
            "F.frm:8: 'Index' must be a whole number from 0 to 32767 in 'L'");
  EXPECT_EQ(streamed.error().Message(), kept.error().Message());
  // Without the model's fault, the runtime's.
  auto duplicate = ParseDocument(
      "VERSION 5.00\nBegin VB.Form F\n Begin VB.TextBox T\n End\n Begin VB.TextBox T\n End\n"
      "End\n",
      "F.frm");
  ASSERT_TRUE(duplicate.has_value());
  auto kept_duplicate = BuildForm(*duplicate, kept_runtime, "F.frm");
  auto streamed_duplicate = BuildForm(std::move(*duplicate), streamed_runtime, "F.frm");
  ASSERT_FALSE(kept_duplicate.has_value());
  ASSERT_FALSE(streamed_duplicate.has_value());
  EXPECT_EQ(streamed_duplicate.error().Message(), kept_duplicate.error().Message());
}

// A form that fails to build, from a document taken apart with a fault late in the file or from
// a whole model with one the runtime meets, leaves the runtime knowing the classes it knew: a
// class only that form taught it is forgotten, one registered before stays, and no form is left.
TEST(FrmModel, AFormThatFailsToBuildLeavesTheRuntimeAsItWas) {
  const std::string head =
      "VERSION 5.00\nBegin VB.Form F\n Begin Acme.Gauge G\n  BeginProperty Font\n"
      "   Name = \"Arial\"\n   Size = 9\n  EndProperty\n End\n Begin Acme.Known K\n"
      "  BeginProperty Font\n   Name = \"Arial\"\n   Size = 9\n  EndProperty\n End\n";
  struct Case {
    const char* what;
    std::string tail;  // what makes the form fail, after the controls of new classes
    const char* message;
  };
  const Case cases[] = {
      {"a fault of the model", " Begin VB.Label L\n  Index = -1\n End\nEnd\n",
       "F.frm:16: 'Index' must be a whole number from 0 to 32767 in 'L'"},
      {"a fault the runtime meets",
       " Begin MSFlexGridLib.MSFlexGrid Grid\n  Rows = 10000\n  Cols = 200\n End\nEnd\n",
       "F.frm:17: invalid value for 'Cols' of 'Grid': a form holds at most 1000000 grid cells"},
  };
  enum class Way { Document, DocumentTakenApart, Model };
  for (const Case& c : cases) {
    for (const Way way : {Way::Document, Way::DocumentTakenApart, Way::Model}) {
      SCOPED_TRACE(testing::Message() << c.what << ", way " << static_cast<int>(way));
      sim::Runtime runtime;
      sim::KindSpec known;
      known.class_name = "Acme.Known";
      runtime.RegisterKind(known);
      auto document = ParseDocument(head + c.tail, "F.frm");
      ASSERT_TRUE(document.has_value()) << document.error().Message();
      std::expected<BuiltForm, ReadError> built = std::unexpected(ReadError{});
      if (way == Way::Model) {
        auto model = BuildModel(*document, "F.frm");
        if (!model) continue;  // the model's own fault: nothing reached the runtime
        built = BuildForm(*model, runtime, "F.frm");
      } else if (way == Way::Document) {
        built = BuildForm(*document, runtime, "F.frm");
      } else {
        built = BuildForm(std::move(*document), runtime, "F.frm");
      }
      ASSERT_FALSE(built.has_value());
      EXPECT_EQ(built.error().Message(), c.message);
      EXPECT_FALSE(runtime.HasKind("Acme.Gauge"));
      EXPECT_TRUE(runtime.HasKind("Acme.Known"));
      EXPECT_TRUE(runtime.forms().empty());
      sim::KindSpec again;
      again.class_name = "Acme.Gauge";
      EXPECT_NO_THROW(runtime.RegisterKind(again));
    }
  }
  // A form that builds teaches the runtime its classes, as before.
  sim::Runtime runtime;
  auto document = ParseDocument(head + "End\n", "F.frm");
  ASSERT_TRUE(document.has_value());
  auto built = BuildForm(std::move(*document), runtime, "F.frm");
  ASSERT_TRUE(built.has_value()) << built.error().Message();
  EXPECT_TRUE(runtime.HasKind("Acme.Gauge"));
  EXPECT_TRUE(runtime.HasKind("Acme.Known"));
}

}  // namespace
}  // namespace morphel::frm
