// An order form laid out by hand at 480 x 360 pixels. Morphel keeps every widget, font, column
// and tab in proportion when the window is resized; the window remembers where it was.
#include <QApplication>
#include <QLabel>
#include <QWidget>

#include "morphel/qt/attach.h"
#include "order_form.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QWidget form;
  example::BuildOrderForm(form);

  morphel::qt::AttachOptions options;
  options.settings.MinFormWidth = 320;
  options.settings.MinFormHeight = 240;
  auto morphel = morphel::qt::Attach(&form, options);
  morphel->RestoreForm(morphel.form(), true, "Morphel qt-form example");
  // The component's events: here the status line tells the size after each pass.
  auto* status = form.findChild<QLabel*>("Status");
  auto resized = morphel->OnResizeComplete([&form, status] {
    status->setText(QStringLiteral("%1 x %2 pixels").arg(form.width()).arg(form.height()));
  });

  form.show();
  const int result = app.exec();
  morphel->SaveForm(morphel.form(), true, "Morphel qt-form example");
  return result;
}
