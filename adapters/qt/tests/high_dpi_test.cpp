// The example's window in logical pixels: the same layout, fonts and restores whatever the
// screen's device pixel ratio. ctest runs this also with QT_SCALE_FACTOR=2, where every logical
// pixel is two on the screen.
#include <gtest/gtest.h>

#include <QApplication>
#include <QPushButton>

#include "morphel/engine/module.h"
#include "morphel/host/settings_store.h"
#include "morphel/qt/attach.h"
#include "order_form.h"

namespace morphel::qt {
namespace {

QRect At(const QWidget& form, const char* name) {
  return form.findChild<QWidget*>(QString::fromLatin1(name))->geometry();
}

TEST(HighDpi, TheExampleIsTheSameInLogicalPixels) {
  bool given = false;
  const int ratio = qEnvironmentVariableIntValue("MORPHEL_EXPECT_PIXEL_RATIO", &given);
  host::MemorySettingsStore store;
  engine::Module module;
  AttachOptions options;
  options.store = &store;
  options.module = &module;
  QRect saved;
  {
    QWidget form;
    example::BuildOrderForm(form);
    const double points = form.findChild<QPushButton*>("Ok")->font().pointSizeF();
    auto morphel = Attach(&form, options);
    form.show();
    QApplication::processEvents();
    if (given) {
      ASSERT_EQ(form.devicePixelRatio(), ratio);
    }
    form.resize(720, 540);  // 150 %
    struct Case {
      const char* name;
      QRect expected;
    };
    const Case cases[] = {{"Ok", {576, 477, 120, 42}},
                          {"Customer", {150, 60, 330, 33}},
                          {"Tabs", {24, 165, 672, 300}},
                          {"Status", {24, 483, 300, 30}}};
    for (const Case& c : cases) EXPECT_EQ(At(form, c.name), c.expected) << c.name;
    EXPECT_DOUBLE_EQ(form.findChild<QPushButton*>("Ok")->font().pointSizeF(), points * 1.5);
    // A picture of the window has the screen's pixels.
    EXPECT_EQ(form.grab().size(), form.size() * form.devicePixelRatio());
    form.move(60, 50);
    morphel->SaveForm(morphel.form(), true, "App");
    saved = form.frameGeometry();
  }
  engine::Module next_run;
  options.module = &next_run;
  QWidget form;
  example::BuildOrderForm(form);
  auto morphel = Attach(&form, options);
  morphel->RestoreForm(morphel.form(), true, "App");
  form.show();
  QApplication::processEvents();
  EXPECT_EQ(form.frameGeometry(), saved);
  EXPECT_EQ(At(form, "Ok"), QRect(576, 477, 120, 42));
}

}  // namespace
}  // namespace morphel::qt
