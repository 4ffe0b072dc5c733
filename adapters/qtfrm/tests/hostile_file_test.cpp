// Damaged and hostile form files as live windows: each is shown, resized, saved, restored and
// closed without a crash, a hang or a window that needs gigabytes to paint.
#include <gtest/gtest.h>

#include <QApplication>
#include <QProgressBar>
#include <QScreen>
#include <QScrollBar>
#include <QSlider>
#include <string>

#include "morphel/engine/module.h"
#include "morphel/frm/reader.h"
#include "morphel/host/errors.h"
#include "morphel/host/settings_store.h"
#include "morphel/qtfrm/window.h"

namespace morphel::qtfrm {
namespace {

std::string FormWith(std::string_view form_properties, std::string_view controls) {
  return "VERSION 5.00\nBegin VB.Form frmHostile\n" + std::string(form_properties) +
         std::string(controls) + "End\n";
}

constexpr std::string_view kSize = "   ClientHeight = 3000\n   ClientWidth = 4000\n";
constexpr std::string_view kText =
    "   Begin VB.TextBox txt\n      Left = 120\n      Top = 120\n      Width = 1200\n"
    "      Height = 300\n   End\n";

// A text box and the component with one property set.
std::string TextAnd(std::string_view property, std::string_view value) {
  return std::string(kText) + "   Begin MorphelCtl.Morphel Morphel1\n      " +
         std::string(property) + " = " + std::string(value) +
         "\n      AutoResizeOnLoad = -1\n   End\n";
}

struct Opened {
  host::MemorySettingsStore store;
  engine::Module module;
  std::optional<Window> window;
};

// Built with its component (unless `attach` is false), shown and given the time to paint.
void Open(Opened& opened, const std::string& text, bool attach = true) {
  auto document = frm::ParseDocument(text, "hostile.frm");
  ASSERT_TRUE(document.has_value()) << document.error().Message();
  WindowOptions options;
  options.store = &opened.store;
  options.module = &opened.module;
  options.attach = attach;
  auto window = BuildWindow(*document, "hostile.frm", options);
  ASSERT_TRUE(window.has_value()) << window.error();
  opened.window.emplace(std::move(*window));
  opened.window->widget()->show();
  QApplication::processEvents();
}

TEST(HostileFile, ScrollSliderAndProgressRangesStayWithinWhatQtDraws) {
  // Long values where the host keeps Integers, and spans past what an int holds: Qt's styles
  // divide by the span and draw each tick.
  const std::string controls =
      "   Begin VB.HScrollBar hsb\n      Width = 2000\n      Height = 240\n"
      "      Min = -2147483648\n      Max = 2147483647\n      Value = 2147483647\n"
      "      LargeChange = 2147483647\n   End\n"
      "   Begin MSComctlLib.Slider sld\n      Top = 600\n      Width = 2000\n      Height = 400\n"
      "      Min = -2147483648\n      Max = 2147483647\n   End\n"
      "   Begin MSComctlLib.ProgressBar prg\n      Top = 1200\n      Width = 2000\n"
      "      Height = 300\n      Min = -2147483648\n      Max = 2147483647\n   End\n";
  Opened opened;
  ASSERT_NO_FATAL_FAILURE(Open(opened, FormWith(kSize, controls)));
  QWidget& w = *opened.window->widget();
  auto* bar = w.findChild<QScrollBar*>(QStringLiteral("hsb"));
  ASSERT_NE(bar, nullptr);
  EXPECT_EQ(bar->minimum(), -32768);
  EXPECT_EQ(bar->maximum(), 32767);
  EXPECT_EQ(bar->value(), 32767);
  EXPECT_EQ(bar->pageStep(), 32767);
  auto* slider = w.findChild<QSlider*>(QStringLiteral("sld"));
  ASSERT_NE(slider, nullptr);
  EXPECT_LT(slider->minimum(), 0);
  EXPECT_GT(slider->maximum(), 0);
  EXPECT_LE((std::int64_t{slider->maximum()} - slider->minimum()) / slider->tickInterval(), 1000);
  auto* progress = w.findChild<QProgressBar*>(QStringLiteral("prg"));
  ASSERT_NE(progress, nullptr);
  EXPECT_LT(progress->minimum(), progress->maximum());
  EXPECT_FALSE(w.grab().isNull());  // every part painted
  // The usual ranges are kept as the file gives them.
  Opened usual;
  ASSERT_NO_FATAL_FAILURE(
      Open(usual, FormWith(kSize,
                           "   Begin VB.VScrollBar vsb\n      Width = 240\n      Height = 2000\n"
                           "      Min = 10\n      Max = -10\n      Value = 5\n   End\n")));
  auto* vsb = usual.window->widget()->findChild<QScrollBar*>(QStringLiteral("vsb"));
  ASSERT_NE(vsb, nullptr);
  EXPECT_EQ(std::pair(vsb->minimum(), vsb->maximum()), std::pair(-10, 10));
  EXPECT_TRUE(vsb->invertedAppearance());
  EXPECT_EQ(vsb->value(), 5);
}

TEST(HostileFile, PlacesPastWhatAnIntHoldsInPixelsStopAtQtsLargestCoordinate) {
  // 4e10 twips are 2.7e9 pixels: the line's ends and their distance hold in no int.
  const std::string controls =
      "   Begin VB.Line lin\n      X1 = -4E+10\n      X2 = 4E+10\n      Y1 = 100\n"
      "      Y2 = 100\n   End\n"
      "   Begin VB.Shape shp\n      Left = -4E+10\n      Top = 4E+10\n      Width = 4E+10\n"
      "      Height = 100\n   End\n";
  Opened opened;
  ASSERT_NO_FATAL_FAILURE(Open(opened, FormWith(kSize, controls), false));  // placed as built
  QWidget& w = *opened.window->widget();
  auto* line = w.findChild<QWidget*>(QStringLiteral("lin"));
  ASSERT_NE(line, nullptr);
  EXPECT_EQ(line->x(), -QWIDGETSIZE_MAX);
  EXPECT_EQ(line->width(), QWIDGETSIZE_MAX);
  auto* shape = w.findChild<QWidget*>(QStringLiteral("shp"));
  ASSERT_NE(shape, nullptr);
  EXPECT_EQ(shape->pos(), QPoint(-QWIDGETSIZE_MAX, QWIDGETSIZE_MAX));
  w.resize(w.size() * 2);
  QApplication::processEvents();
  EXPECT_FALSE(w.grab().isNull());
}

TEST(HostileFile, AControlIsHeldToTheLargestWindowSoPaintingItCostsNoGigabytes) {
  // Qt's style paints a button's face into an image of the button's whole size: one 81 pixels
  // wide and a million high asks for gigabytes.
  const std::string controls =
      "   Begin VB.CommandButton cmd\n      Left = 120\n      Top = 120\n      Width = 1215\n"
      "      Height = 3754294967296\n   End\n"
      "   Begin VB.TextBox txt\n      Left = 1500\n      Top = 120\n      Width = 4E+10\n"
      "      Height = 4E+10\n   End\n";
  const QSize most = QGuiApplication::primaryScreen()->virtualSize() * 4;
  for (const bool attach : {false, true}) {
    SCOPED_TRACE(attach ? "attached" : "as built");
    Opened opened;
    ASSERT_NO_FATAL_FAILURE(Open(opened, FormWith(kSize, controls), attach));
    QWidget& w = *opened.window->widget();
    auto* button = w.findChild<QWidget*>(QStringLiteral("cmd"));
    auto* text = w.findChild<QWidget*>(QStringLiteral("txt"));
    ASSERT_NE(button, nullptr);
    ASSERT_NE(text, nullptr);
    // Built, each is held to the largest window; the component then scales it with the window,
    // by no more than the window can grow.
    const QSize bound = attach ? most * 2 : most;
    EXPECT_LE(button->height(), bound.height());
    EXPECT_LE(text->width(), bound.width());
    EXPECT_LE(text->height(), bound.height());
    if (!attach) {
      EXPECT_EQ(button->height(), most.height());
    }
    w.resize(w.size() * 3 / 2);
    QApplication::processEvents();
    EXPECT_FALSE(w.grab().isNull());
  }
}

TEST(HostileFile, TheWindowStaysWithinFourDesktopsWhateverSizeTheFileGives) {
  struct Case {
    const char* what;
    std::string text;
  };
  // 16777215 twips is over a million pixels.
  const Case cases[] = {
      {"client size", FormWith("   ClientHeight = 16777215\n   ClientWidth = 16777215\n", kText)},
      {"minimum width", FormWith(kSize, TextAnd("MinFormWidth", "16777215"))},
      {"minimum height", FormWith(kSize, TextAnd("MinFormHeight", "16777215"))},
      {"design width", FormWith(kSize, TextAnd("FormWidthDT", "16777215"))},
      {"design height", FormWith(kSize, TextAnd("FormHeightDT", "16777215"))},
      {"scale width", FormWith(kSize, TextAnd("FormScaleWidthDT", "16777215"))},
      {"scale height", FormWith(kSize, TextAnd("FormScaleHeightDT", "16777215"))},
      {"maximum", FormWith(kSize, TextAnd("MaxFormWidth", "2147483647"))},
  };
  const QSize desktop = QGuiApplication::primaryScreen()->virtualSize();
  const QSize most = desktop * 4;
  // At Load the window may grow by the ratio of this screen to the one the form was designed
  // on; a million pixels it never becomes.
  const QSize largest = most * 2;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Opened opened;
    ASSERT_NO_FATAL_FAILURE(Open(opened, c.text));
    QWidget& w = *opened.window->widget();
    const QSize frame = w.frameGeometry().size() - w.size();
    EXPECT_LE(w.width(), largest.width() + frame.width());
    EXPECT_LE(w.height(), largest.height() + frame.height());
    EXPECT_LE(w.minimumWidth(), most.width());
    EXPECT_LE(w.minimumHeight(), most.height());
    // The window goes on working: resized, saved and restored, closed.
    w.resize(desktop / 2);
    QApplication::processEvents();
    qt::Attachment* attachment = opened.window->attachment();
    ASSERT_NE(attachment, nullptr);
    attachment->component().SaveForm(attachment->form(), true, "Hostile");
    w.resize(desktop / 3);
    QApplication::processEvents();
    attachment->component().RestoreForm(attachment->form(), true, "Hostile");
    QApplication::processEvents();
    EXPECT_LE(w.width(), largest.width() + frame.width());
    EXPECT_FALSE(w.grab().isNull());
    EXPECT_TRUE(w.close());
  }
}

TEST(HostileFile, AFormLargerThanTheScreenKeepsItsSizeAndItsControls) {
  // Designed on a larger screen than this one (offscreen: 800 x 600): the window is as the
  // file says, the button at its right edge inside it.
  const QSize desktop = QGuiApplication::primaryScreen()->virtualSize();
  const int width = desktop.width() + 200;
  const int height = desktop.height() + 100;
  const std::string size = "   ClientHeight = " + std::to_string(height * 15) +
                           "\n   ClientWidth = " + std::to_string(width * 15) + "\n";
  const std::string button =
      "   Begin VB.CommandButton cmdRight\n      Left = " + std::to_string((width - 100) * 15) +
      "\n      Top = " + std::to_string((height - 40) * 15) +
      "\n      Width = 1200\n      Height = 450\n   End\n";
  {
    Opened opened;
    ASSERT_NO_FATAL_FAILURE(Open(opened, FormWith(size, button), false));
    QWidget& w = *opened.window->widget();
    EXPECT_EQ(w.size(), QSize(width, height));
    auto* right = w.findChild<QWidget*>("cmdRight");
    ASSERT_NE(right, nullptr);
    EXPECT_EQ(right->geometry(), QRect(width - 100, height - 40, 80, 30));
  }
  // With its component the form is scaled at Load from the screen it was designed on to this
  // one; the button stays at the same place in proportion, inside the window.
  Opened opened;
  ASSERT_NO_FATAL_FAILURE(Open(opened, FormWith(size, button)));
  QWidget& w = *opened.window->widget();
  auto* right = w.findChild<QWidget*>("cmdRight");
  ASSERT_NE(right, nullptr);
  EXPECT_TRUE(w.rect().contains(right->geometry())) << right->geometry().x() << " " << w.width();
  EXPECT_NEAR(right->geometry().right() / double(w.width()), (width - 21) / double(width), 0.02);
}

}  // namespace
}  // namespace morphel::qtfrm
