// The README's Qt block, compiled and run as it is written there (the tour test of the core
// checks that the README still holds it).

#include <gtest/gtest.h>

#include <QWidget>

#include "morphel/qt/attach.h"

namespace {

// clang-format off
void QtTour() {
QWidget window;                               // the application's top-level window
auto morphel = morphel::qt::Attach(&window);  // layout now follows the window's size
morphel->SetMinFormWidth(320);                // every property, method and event of the component
auto done = morphel->OnResizeComplete([] { /* ... */ });  // registered while `done` lives
EXPECT_EQ(morphel->MinFormWidth(), 320);
}
// clang-format on

TEST(ReadmeTour, TheQtBlockRuns) {
  QtTour();
}

}  // namespace
