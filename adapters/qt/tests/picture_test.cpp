// Renders a form at its designed size and at twice that size and writes both pictures, so that a
// person can look at them; the test checks that painted areas moved and grew with the form.
#include <gtest/gtest.h>

#include <QDir>
#include <QFrame>
#include <QLabel>
#include <QPushButton>

#include "morphel/engine/module.h"
#include "morphel/engine/resize_pass.h"
#include "test_support.h"

namespace morphel::qt {
namespace {

QFrame* Box(QWidget* parent, const char* name, QRect geometry, Qt::GlobalColor color) {
  auto* box = new QFrame(parent);
  box->setObjectName(QString::fromLatin1(name));
  box->setGeometry(geometry);
  box->setAutoFillBackground(true);
  QPalette palette = box->palette();
  palette.setColor(QPalette::Window, color);
  box->setPalette(palette);
  return box;
}

QImage Render(QWidget& window, const char* file) {
  const QImage image = window.grab().toImage();
  QDir().mkpath(QStringLiteral(MORPHEL_QT_PICTURES));
  image.save(QStringLiteral(MORPHEL_QT_PICTURES "/") + QString::fromLatin1(file));
  return image;
}

TEST(Picture, TheRenderedFormScalesWithItsSize) {
  QWidget window;
  window.setObjectName("Picture");
  window.resize(320, 240);
  window.setAutoFillBackground(true);
  QPalette palette = window.palette();
  palette.setColor(QPalette::Window, Qt::white);
  window.setPalette(palette);
  Box(&window, "Red", {20, 20, 120, 60}, Qt::red);
  Box(&window, "Blue", {180, 120, 120, 100}, Qt::blue);
  auto* caption = new QLabel("Morphel keeps this layout", &window);
  caption->setGeometry(20, 100, 150, 20);
  auto* button = new QPushButton("OK", &window);
  button->setGeometry(20, 190, 80, 30);
  window.show();

  auto form = MakeForm(&window);
  engine::Module module;
  engine::EngineSettings pass;
  pass.ResizeFonts = true;
  pass.FormScaleWidthDT = 320;
  pass.FormScaleHeightDT = 240;
  engine::ResizePass(module, *form, pass);
  const QImage small = Render(window, "form_320x240.png");
  window.resize(640, 480);
  engine::ResizePass(module, *form, pass);
  const QImage large = Render(window, "form_640x480.png");

  const auto dpr = small.devicePixelRatio();
  auto at = [dpr](const QImage& image, int x, int y) {
    return image.pixelColor(static_cast<int>(x * dpr), static_cast<int>(y * dpr));
  };
  ASSERT_EQ(large.size(), small.size() * 2);
  // Inside and just outside each box, at both sizes: every box doubled about the origin.
  EXPECT_EQ(at(small, 130, 70), QColor(Qt::red));
  EXPECT_EQ(at(small, 150, 70), QColor(Qt::white));
  EXPECT_EQ(at(large, 260, 140), QColor(Qt::red));
  EXPECT_EQ(at(large, 290, 170), QColor(Qt::white));
  EXPECT_EQ(at(small, 290, 210), QColor(Qt::blue));
  EXPECT_EQ(at(large, 370, 250), QColor(Qt::blue));
  EXPECT_EQ(at(large, 590, 430), QColor(Qt::blue));
  EXPECT_EQ(at(large, 350, 230), QColor(Qt::white));
  // Unnamed widgets keep layouts of their own.
  EXPECT_EQ(caption->geometry(), QRect(40, 200, 300, 40));
  EXPECT_EQ(button->geometry(), QRect(40, 380, 160, 60));
}

}  // namespace
}  // namespace morphel::qt
