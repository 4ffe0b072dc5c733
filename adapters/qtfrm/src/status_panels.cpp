/*
 * Fills a status bar with one label for each panel the form file declares and keeps the changing
 * ones current. AddPanels creates the labels and hands those that are not plain text to a single
 * LivePanels object, a child of the bar that lives as long as it does. From there a timer rewrites
 * dates and times, while an event filter on the application follows key presses and enables or
 * disables the key labels. The key states are deduced from those presses and start as off. A
 * QApplication must exist before a key panel is added.
 */
#include "status_panels.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLocale>
#include <QPointer>
#include <QStatusBar>
#include <QTimer>
#include <array>
#include <vector>

#include "block_values.h"
#include "morphel/host/names.h"

namespace morphel::qtfrm {

namespace {

// Panels a bar is given at most: a file may declare millions.
constexpr int kMostPanels = 1000;
constexpr int kRefreshMs = 1000;

bool IsKeyStyle(PanelStyle style) {
  return style == PanelStyle::Caps || style == PanelStyle::Num || style == PanelStyle::Ins ||
         style == PanelStyle::Scroll || style == PanelStyle::Kana;
}

// One status bar's panels that change while it is shown: the clock's and the keys'.
class LivePanels final : public QObject {
 public:
  explicit LivePanels(QStatusBar& bar) : QObject(&bar) {}

  // The timer and the application-wide filter are set up only when the first panel that needs them
  // arrives, so a bar with just a clock watches no keys.
  void Add(QLabel* label, PanelStyle style, bool enabled) {
    panels_.push_back({label, style, enabled});
    if ((style == PanelStyle::Date || style == PanelStyle::Time) && timer_ == nullptr) {
      timer_ = new QTimer(this);
      connect(timer_, &QTimer::timeout, this, &LivePanels::RefreshClock);
      timer_->start(kRefreshMs);
    }
    if (IsKeyStyle(style) && !watching_) {
      watching_ = true;
      QCoreApplication::instance()->installEventFilter(this);
    }
    // A new key panel is dimmed at once if its key is not known to be on, whatever enabled state
    // the label came with.
    RefreshKeys();
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::KeyPress) Saw(*static_cast<QKeyEvent*>(event));
    return QObject::eventFilter(watched, event);
  }

 private:
  struct Panel {
    // Becomes null if the label is deleted elsewhere, and the refresh loops then pass over it.
    QPointer<QLabel> label;
    PanelStyle style;
    bool enabled;  // the panel's own Enabled
  };
  // The last enumerator is the number of keys and sizes the array of states.
  enum Key { kCaps, kNum, kIns, kScroll, kKana, kKeys };

  // Any style that is not a key's would land on kana, so callers check IsKeyStyle first.
  static int KeyOf(PanelStyle style) {
    switch (style) {
      case PanelStyle::Caps:
        return kCaps;
      case PanelStyle::Num:
        return kNum;
      case PanelStyle::Ins:
        return kIns;
      case PanelStyle::Scroll:
        return kScroll;
      default:
        return kKana;
    }
  }

  void Saw(const QKeyEvent& key) {
    // An event that goes up from the focus widget to its parents passes here once for each.
    if (key.timestamp() == last_time_ && key.key() == last_key_) return;
    // Remembered before the state changes: a Caps Lock press seen by the focus widget and again by
    // its parent would otherwise switch twice and end where it began.
    last_time_ = key.timestamp();
    last_key_ = key.key();
    if (key.isAutoRepeat()) return;  // a held lock key switches once
    switch (key.key()) {
      case Qt::Key_CapsLock:
        on_[kCaps] = !on_[kCaps];
        break;
      case Qt::Key_NumLock:
        on_[kNum] = !on_[kNum];
        break;
      case Qt::Key_ScrollLock:
        on_[kScroll] = !on_[kScroll];
        break;
      case Qt::Key_Insert:
        on_[kIns] = !on_[kIns];
        break;
      case Qt::Key_Kana_Lock:
        on_[kKana] = !on_[kKana];
        break;
      default:
        Infer(key);
    }
    RefreshKeys();
  }

  // A letter typed in the other case than Shift asks for means Caps Lock is on; a digit from the
  // keypad means Num Lock is on, a keypad arrow that it is off.
  void Infer(const QKeyEvent& key) {
    const QString text = key.text();
    const bool shift = (key.modifiers() & Qt::ShiftModifier) != 0;
    // Letters of scripts without case are neither upper nor lower and tell nothing. An "a" typed
    // with Shift gives false != true, so Caps Lock is on; an "A" with Shift gives true != true, so
    // it is off.
    if (text.size() == 1 && text[0].isLetter() && text[0].isUpper() != text[0].isLower()) {
      on_[kCaps] = text[0].isUpper() != shift;
    }
    if ((key.modifiers() & Qt::KeypadModifier) != 0) {
      if (text.size() == 1 && text[0].isDigit()) {
        on_[kNum] = true;
      } else if (key.key() >= Qt::Key_Home && key.key() <= Qt::Key_PageDown) {
        on_[kNum] = false;
      }
    }
  }

  void RefreshKeys() {
    for (const Panel& p : panels_) {
      if (p.label && IsKeyStyle(p.style)) p.label->setEnabled(p.enabled && on_[KeyOf(p.style)]);
    }
  }

  void RefreshClock() {
    const QDateTime now = QDateTime::currentDateTime();
    for (const Panel& p : panels_) {
      if (p.label && (p.style == PanelStyle::Date || p.style == PanelStyle::Time)) {
        p.label->setText(PanelText(p.style, {}, now));
      }
    }
  }

  std::vector<Panel> panels_;
  std::array<bool, kKeys> on_{};
  QTimer* timer_ = nullptr;
  bool watching_ = false;
  quint64 last_time_ = 0;
  int last_key_ = 0;
};

}  // namespace

PanelStyle PanelStyleOf(double style) {
  // The range is tested before the cast, as converting a double that does not fit an int is
  // undefined. 6 gives Date, while 2.5, 8 and NaN give Text. The cast relies on the order of the
  // enumerators.
  if (style >= 1 && style <= 7 && style == static_cast<int>(style)) {
    return static_cast<PanelStyle>(static_cast<int>(style));
  }
  return PanelStyle::Text;
}

QString PanelText(PanelStyle style, const QString& text, const QDateTime& now) {
  switch (style) {
    case PanelStyle::Text:
      return text;
    case PanelStyle::Caps:
      return QStringLiteral("CAPS");
    case PanelStyle::Num:
      return QStringLiteral("NUM");
    case PanelStyle::Ins:
      return QStringLiteral("INS");
    case PanelStyle::Scroll:
      return QStringLiteral("SCRL");
    case PanelStyle::Time:
      return QLocale::system().toString(now.time(), QLocale::ShortFormat);
    case PanelStyle::Date:
      return QLocale::system().toString(now.date(), QLocale::ShortFormat);
    case PanelStyle::Kana:
      return QStringLiteral("KANA");
  }
  return text;
}

int AddPanels(const frm::Block& block, QStatusBar& bar,
              const std::function<int(double)>& units_to_px) {
  const frm::PropertyGroup* panels = block.FindGroup("Panels");
  if (panels == nullptr) return 0;
  LivePanels* live = nullptr;
  const QDateTime now = QDateTime::currentDateTime();
  int count = 0;
  for (const frm::PropertyGroup& panel : panels->groups) {
    // "Panel1" passes; a bare "Panel" is too short, and groups passed over here do not count
    // towards the limit.
    if (panel.name.size() <= 5 ||
        !host::SameName(std::string_view(panel.name).substr(0, 5), "Panel")) {
      continue;
    }
    if (count == kMostPanels) break;
    QString text = TextOf(panel, "Text").value_or(QString());
    if (text.isEmpty()) text = TextOf(panel, "TextSave").value_or(QString());
    const PanelStyle style = PanelStyleOf(NumberOf(panel, "Style"));
    auto* label = new QLabel(PanelText(style, text, now));
    // Keeps Qt from reading markup in the file's text as rich text.
    label->setTextFormat(Qt::PlainText);
    // Numbers follow the order of the accepted groups, not the digits in their names: if Panel3
    // comes first, its label ends in _panel1.
    label->setObjectName(QString::fromStdString(block.name) +
                         QStringLiteral("_panel%1").arg(++count));
    // A panel without a width gets 1440 units, which is 96 pixels when the converter takes 15
    // units to a pixel.
    label->setMinimumWidth(units_to_px(NumberOf(panel, "Object.Width", 1440)));
    // A missing Enabled reads as -1, so only a written 0 disables the panel.
    const bool enabled = NumberOf(panel, "Enabled", -1) != 0;
    label->setEnabled(enabled);
    // AutoSize 1 (spring) takes the room the other panels leave.
    bar.addPermanentWidget(label, NumberOf(panel, "AutoSize") == 1 ? 1 : 0);
    if (style != PanelStyle::Text) {
      // Made at the first panel that is not plain text, so a bar of texts alone has no timer or
      // filter. The bar owns it.
      if (live == nullptr) live = new LivePanels(bar);
      live->Add(label, style, enabled);
    }
  }
  return count;
}

}  // namespace morphel::qtfrm
