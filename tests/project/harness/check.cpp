// The converted Ledger project against the form files it came from: the startup form opens as
// main.cpp opens it and, resized to 150 %, puts every widget where the window qtfrm builds from
// its file puts it; the MDI form shows its child form inside its area, laid out as the window
// built from the child's file is at the same size.
#include <morphel/engine/module.h>
#include <morphel/qtfrm/window.h>

#include <QApplication>
#include <QLabel>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTimer>
#include <cstdio>
#include <filesystem>
#include <string>

#include "delete_.h"
#include "frmEntry.h"
#include "mdiLedger.h"
#include "startup.h"

namespace {

int failures = 0;

void Fail(const std::string& what) {
  std::fprintf(stderr, "%s\n", what.c_str());
  ++failures;
}

std::string Text(const QRect& r) {
  return std::to_string(r.x()) + "," + std::to_string(r.y()) + " " + std::to_string(r.width()) +
         "x" + std::to_string(r.height());
}

// Widgets whose place a layout gives, and Qt's own parts of widgets.
bool Compared(const QWidget& w) {
  const QString name = w.objectName();
  return !name.isEmpty() && !name.startsWith(QLatin1String("qt_")) &&
         name != QLatin1String("centralwidget") && name != QLatin1String("menubar");
}

// Every named widget of `built` has a twin in `converted` at the same place and size.
int SamePlaces(const QWidget& built, const QWidget& converted, const std::string& form) {
  int compared = 0;
  for (const QWidget* widget : built.findChildren<QWidget*>()) {
    if (!Compared(*widget) || widget->parentWidget() == nullptr ||
        widget->parentWidget()->objectName().startsWith(QLatin1String("qt_"))) {
      continue;
    }
    const auto* twin = converted.findChild<QWidget*>(widget->objectName());
    const std::string name = form + "." + widget->objectName().toStdString();
    if (twin == nullptr) {
      Fail(name + " is missing");
      continue;
    }
    if (twin->geometry() != widget->geometry()) {
      Fail(name + " at " + Text(twin->geometry()) + ", built at " + Text(widget->geometry()));
    }
    ++compared;
  }
  return compared;
}

morphel::qtfrm::Window Built(const std::filesystem::path& file, morphel::engine::Module& module) {
  morphel::qtfrm::WindowOptions options;
  options.module = &module;
  auto window = morphel::qtfrm::BuildWindow(file, options);
  if (!window) {
    std::fprintf(stderr, "%s\n", window.error().c_str());
    std::exit(2);
  }
  return std::move(*window);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: project_check FIXTURES\n");
    return 2;
  }
  const std::filesystem::path fixtures = argv[1];
  QApplication app(argc, argv);
  morphel::engine::Module reference;

  {
    const auto windows = OpenStartupForms();
    if (windows.size() != 1 || windows.front()->objectName() != QLatin1String("frmMain")) {
      Fail("the startup form is not frmMain alone");
      return 1;
    }
    QWidget& converted = *windows.front();
    // The picture comes from the program's resources, the list from the .frx.
    const auto* logo = converted.findChild<QLabel*>(QStringLiteral("imgLogo"));
    if (logo == nullptr || logo->pixmap().isNull()) Fail("frmMain.imgLogo shows no picture");
    const auto* accounts = converted.findChild<QListWidget*>(QStringLiteral("lstAccounts"));
    if (accounts == nullptr || accounts->count() != 3) Fail("frmMain.lstAccounts lost its items");
    const auto* clock = converted.findChild<QTimer*>(QStringLiteral("tmrClock"));
    if (clock == nullptr || !clock->isActive() || clock->interval() != 1000) {
      Fail("frmMain.tmrClock is no running timer of 1000 ms");
    }
    auto built = Built(fixtures / "frmMain.frm", reference);
    built.widget()->show();
    QApplication::processEvents();
    if (converted.size() != built.widget()->size()) {
      Fail("frmMain opens at " + Text(converted.rect()) + ", built at " +
           Text(built.widget()->rect()));
    }
    SamePlaces(*built.widget(), converted, "frmMain");
    const QSize larger = built.widget()->size() * 3 / 2;
    built.widget()->resize(larger);
    converted.resize(larger);
    QApplication::processEvents();
    if (SamePlaces(*built.widget(), converted, "frmMain at 150 %") < 7) {
      Fail("frmMain: fewer widgets compared than the form has");
    }
  }

  {
    forms::mdiLedger mdi;
    auto* entry = new forms::frmEntry(mdi.area());
    mdi.show();
    QApplication::processEvents();
    const auto subs = mdi.area()->subWindowList();
    if (subs.size() != 1 || subs.front()->widget() != entry) {
      Fail("frmEntry is not inside the MDI form's area");
    }
    // The child form is loaded at its design size for this screen; at the same inner size, the
    // window built from its file places its widgets alike.
    auto built = Built(fixtures / "Forms" / "frmEntry.frm", reference);
    built.widget()->show();
    QApplication::processEvents();
    built.widget()->resize(entry->size());
    QApplication::processEvents();
    if (SamePlaces(*built.widget(), *entry, "frmEntry") < 2) Fail("frmEntry: widgets missing");
  }
  {
    // A form whose names are C++ keywords, macros and Qt's own names compiled; it opens with
    // every control under its new name.
    forms::delete_ odd;
    for (const char* name : {"switch_", "linux_", "QWidget_", "setupUi_", "Best_tigen",
                             "Best_tigen_2", "Qt_", "std_"}) {
      if (odd.findChild<QWidget*>(QString::fromLatin1(name)) == nullptr) {
        Fail(std::string("delete_.") + name + " is missing");
      }
    }
  }
  if (failures == 0) std::puts("project ok");
  return failures == 0 ? 0 : 1;
}
