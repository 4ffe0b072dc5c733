// Bytes as the saved-layout text in the settings store of a Qt window with the component
// attached: restored persistent and from memory, the window resized and saved again, normal and
// maximized. A text that is not a layout must leave the window usable.
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QWidget>
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "morphel/engine/module.h"
#include "morphel/host/errors.h"
#include "morphel/host/settings_store.h"
#include "morphel/qt/attach.h"

namespace {

using namespace morphel;

constexpr std::size_t kMaxInput = 4096;

// The memory store, remembering where the component saved, so the fuzzer's text goes there.
class RecordingStore final : public host::SettingsStore {
 public:
  host::Status SaveSetting(std::string_view application, std::string_view section,
                           std::string_view key, std::string_view value) override {
    where_ = {std::string(application), std::string(section), std::string(key)};
    return store_.SaveSetting(application, section, key, value);
  }
  host::Result<std::string> GetSetting(std::string_view application, std::string_view section,
                                       std::string_view key,
                                       std::string_view default_value) override {
    return store_.GetSetting(application, section, key, default_value);
  }
  void Overwrite(std::string_view value) {
    (void)store_.SaveSetting(where_[0], where_[1], where_[2], value);
  }

 private:
  host::MemorySettingsStore store_;
  std::array<std::string, 3> where_;
};

void RestoreOn(std::string_view text, bool maximized) {
  QWidget window;
  window.setObjectName(QStringLiteral("frmMain"));
  window.resize(400, 300);
  (new QLineEdit(&window))->setGeometry(10, 10, 200, 24);
  (new QLabel(QStringLiteral("Name"), &window))->setGeometry(10, 40, 80, 20);
  (new QPushButton(QStringLiteral("OK"), &window))->setGeometry(300, 260, 90, 30);
  auto* tabs = new QTabWidget(&window);
  tabs->setGeometry(10, 70, 380, 180);
  tabs->addTab(new QWidget, QStringLiteral("One"));
  tabs->addTab(new QLineEdit, QStringLiteral("Two"));

  RecordingStore store;
  engine::Module module;
  qt::AttachOptions options;
  options.store = &store;
  options.module = &module;
  auto morphel = qt::Attach(&window, options);
  if (maximized) {
    window.showMaximized();
  } else {
    window.show();
  }
  QApplication::processEvents();
  try {
    morphel->SaveForm(morphel.form(), true, "App");
    store.Overwrite(text);
    morphel->RestoreForm(morphel.form(), true, "App");
    QApplication::processEvents();
    window.resize(520, 410);
    QApplication::processEvents();
    morphel->SaveForm(morphel.form(), false);
    morphel->RestoreForm(morphel.form(), false);
    QApplication::processEvents();
    // What is saved next must be a layout again, whatever was restored.
    morphel->SaveForm(morphel.form(), true, "App");
    window.resize(300, 200);
    QApplication::processEvents();
  } catch (const host::HostError&) {
    // A call the component refuses is raised to the application, as the host expects.
  }
  window.close();
  QApplication::processEvents();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size > kMaxInput) return 0;
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  RestoreOn(text, false);
  RestoreOn(text, true);
  return 0;
}
