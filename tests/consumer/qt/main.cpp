// A window given the Morphel component in one call: its button follows the window's size.
#include <morphel/qt/attach.h>

#include <QApplication>
#include <QPushButton>
#include <QWidget>
#include <cstdio>

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QWidget window;
  window.resize(400, 300);
  auto* button = new QPushButton("OK", &window);
  button->setGeometry(40, 30, 100, 30);
  morphel::engine::Module module;
  auto morphel = morphel::qt::Attach(&window, {.module = &module});
  window.show();
  window.resize(800, 600);
  if (button->geometry() != QRect(80, 60, 200, 60)) {
    std::printf("button at %d,%d %dx%d\n", button->x(), button->y(), button->width(),
                button->height());
    return 1;
  }
  std::puts("consumer ok");
  return 0;
}
