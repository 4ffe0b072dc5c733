// An order form laid out by hand at 480 x 360 pixels. Morphel keeps every widget, font, column
// and tab in proportion when the window is resized; the window remembers where it was.
//   qt_form                 the window, as a user sees it
//   qt_form --grab PREFIX   pictures of it at 100 % and 150 %: PREFIX-100.png, PREFIX-150.png
#include <QApplication>
#include <QLabel>
#include <QPixmap>
#include <QWidget>
#include <cstring>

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
  // Pictures show the design at both sizes, not where the window was left.
  const bool grab = argc == 3 && std::strcmp(argv[1], "--grab") == 0;
  if (!grab) morphel->RestoreForm(morphel.form(), true, "Morphel qt-form example");
  // The component's events: here the status line tells the size after each pass.
  auto* status = form.findChild<QLabel*>("Status");
  auto resized = morphel->OnResizeComplete([&form, status] {
    status->setText(QStringLiteral("%1 x %2 pixels").arg(form.width()).arg(form.height()));
  });

  if (grab) {
    form.show();
    for (const int percent : {100, 150}) {
      form.resize(480 * percent / 100, 360 * percent / 100);
      QApplication::processEvents();
      const QString file =
          QStringLiteral("%1-%2.png").arg(QString::fromLocal8Bit(argv[2])).arg(percent);
      if (!form.grab().save(file)) return 1;
    }
    return 0;
  }
  form.show();
  const int result = app.exec();
  morphel->SaveForm(morphel.form(), true, "Morphel qt-form example");
  return result;
}
