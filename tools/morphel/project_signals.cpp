#include "project_signals.h"

#include <QAbstractButton>
#include <QAbstractSlider>
#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPlainTextEdit>
#include <QTabWidget>
#include <QTextEdit>

#include "morphel/host/names.h"

namespace morphel::tool {

namespace {

struct Link {
  std::string_view event;
  bool (*is)(const QObject&);
  std::string_view signal;
};

template <typename T>
bool Is(const QObject& object) {
  return qobject_cast<const T*>(&object) != nullptr;
}

// In order: the first row whose event and class match gives the signal. A menu's Click comes as
// it opens; a list's as its selection changes, as the host raises it.
constexpr Link kLinks[] = {
    {"Click", Is<QAbstractButton>, "&QAbstractButton::clicked"},
    {"Click", Is<QAction>, "&QAction::triggered"},
    {"Click", Is<QMenu>, "&QMenu::aboutToShow"},
    {"Click", Is<QListWidget>, "&QListWidget::itemSelectionChanged"},
    {"Click", Is<QComboBox>, "&QComboBox::activated"},
    {"Click", Is<QTabWidget>, "&QTabWidget::currentChanged"},
    {"DblClick", Is<QListWidget>, "&QListWidget::itemDoubleClicked"},
    {"Change", Is<QLineEdit>, "&QLineEdit::textChanged"},
    {"Change", Is<QPlainTextEdit>, "&QPlainTextEdit::textChanged"},
    {"Change", Is<QTextEdit>, "&QTextEdit::textChanged"},
    {"Change", Is<QComboBox>, "&QComboBox::editTextChanged"},
    {"Change", Is<QAbstractSlider>, "&QAbstractSlider::valueChanged"},
    {"Scroll", Is<QAbstractSlider>, "&QAbstractSlider::sliderMoved"},
};

}  // namespace

std::string SignalFor(const QObject& object, std::string_view event) {
  for (const Link& link : kLinks) {
    if (host::SameName(link.event, event) && link.is(object)) return std::string(link.signal);
  }
  return {};
}

}  // namespace morphel::tool
