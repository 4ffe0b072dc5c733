// Bytes as a form file, opened as a live Qt window offscreen: shown (the form's Load), resized by
// the window a few times (the attached component's resize pass), its layout saved and restored,
// then closed. The QApplication is fuzz/qt_fuzz_app.cpp's. Nothing may crash, leak or hang,
// whatever the file holds.
#include <QApplication>
#include <QWidget>
#include <algorithm>
#include <cstdint>
#include <string_view>

#include "morphel/engine/module.h"
#include "morphel/frm/reader.h"
#include "morphel/host/errors.h"
#include "morphel/host/settings_store.h"
#include "morphel/qtfrm/window.h"

namespace {

using namespace morphel;

constexpr std::size_t kMaxInput = 256 * 1024;
// A real widget per control costs far more than the in-memory runtime's; the limit is still
// within reach of the fuzzer's inputs.
constexpr frm::ReadLimits kLimits{.max_bytes = kMaxInput, .max_controls = 300};

void ResizeTo(QWidget& window, int width, int height) {
  window.resize(std::clamp(width, 1, 3000), std::clamp(height, 1, 3000));
  QApplication::processEvents();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size > kMaxInput) return 0;
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  auto document = frm::ParseDocument(bytes, "fuzz.frm", kLimits);
  if (!document) {
    (void)document.error().Message();
    return 0;
  }
  host::MemorySettingsStore store;
  engine::Module module;
  qtfrm::WindowOptions options;
  options.store = &store;
  options.module = &module;
  options.dpi = 96;
  auto window = qtfrm::BuildWindow(*document, "fuzz.frm", options);
  if (!window) {
    (void)window.error().size();
    return 0;
  }
  QWidget& widget = *window->widget();
  const QSize built = widget.size();
  if (window->window_state() == 2) {
    widget.showMaximized();
  } else {
    widget.show();
  }
  QApplication::processEvents();
  ResizeTo(widget, built.width() * 3 / 2 + 200, built.height() / 2 + 1);
  ResizeTo(widget, 1, 1);
  ResizeTo(widget, built.width() / 3 + 1, built.height() * 2 + 100);

  if (qt::Attachment* attachment = window->attachment()) {
    const host::ObjectPtr form = attachment->form();
    try {
      attachment->component().SaveForm(form, true, "Fuzz");
      ResizeTo(widget, 640, 480);
      attachment->component().RestoreForm(form, true, "Fuzz");
      QApplication::processEvents();
      attachment->component().ResizeControls();
      attachment->component().Reset();
    } catch (const host::HostError&) {
      // A call the component refuses is raised to the application, as the host expects.
    }
  }
  widget.close();
  QApplication::processEvents();
  return 0;
}
