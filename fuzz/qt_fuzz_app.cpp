// What the Qt fuzz programs share: the one QApplication of the process, offscreen, made before
// the first input. Qt's messages are shown once each, so a warning that reveals misuse stands
// out without flooding the log.
#include <QApplication>
#include <QSet>
#include <QString>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string_view>

// Fontconfig keeps what it reads of the system's fonts for the life of the process, out of the
// leak checker's sight; it is not ours.
extern "C" const char* __lsan_default_suppressions() {
  return "leak:libfontconfig.so\n";
}
extern "C" const char* __lsan_default_options() {
  return "print_suppressions=0";
}

namespace {

void ShowQtMessageOnce(QtMsgType type, const QMessageLogContext&, const QString& message) {
  static QSet<QString> seen;
  if (seen.size() > 1000 || seen.contains(message)) return;
  seen.insert(message);
  std::fprintf(stderr, "qt %s: %s\n", type == QtDebugMsg || type == QtInfoMsg ? "note" : "warning",
               message.toLocal8Bit().constData());
  // MORPHEL_FUZZ_QT_WARNINGS=fatal makes a warning a finding of its own.
  if (type == QtWarningMsg || type == QtCriticalMsg) {
    if (const char* mode = std::getenv("MORPHEL_FUZZ_QT_WARNINGS");
        mode != nullptr && std::string_view(mode) == "fatal") {
      std::abort();
    }
  }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  qInstallMessageHandler(ShowQtMessageOnce);
  static int argc = 1;
  static char program[] = "morphel_fuzz";
  static char* argv[] = {program, nullptr};
  // Never destroyed: at exit Qt's own globals may be gone before it.
  static const auto* app = std::make_unique<QApplication>(argc, argv).release();
  (void)app;
  return 0;
}
