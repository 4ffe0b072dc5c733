/*
 * Installs a process-wide Qt message handler that drops the minor messages and passes the text of
 * the others through Printable to standard error.
 */
#include "qt_notes.h"

#include <QString>
#include <QtGlobal>
#include <iostream>

#include "terminal_text.h"

namespace morphel::tool {

namespace {

void Note(QtMsgType type, const QMessageLogContext&, const QString& message) {
  if (type == QtDebugMsg || type == QtInfoMsg || type == QtWarningMsg) return;
  std::cerr << "morphel: Qt: " << Printable(message.toStdString()) << "\n" << std::flush;
}

}  // namespace

void QuietQtNotes() {
  qInstallMessageHandler(Note);
}

}  // namespace morphel::tool
