#include "tab_height.h"

#include <QCoreApplication>
#include <QEvent>
#include <QTabBar>
#include <QTabWidget>

namespace morphel::qt {

namespace {

int MeasuredHeight(const QTabBar& bar) {
  return bar.count() > 0 ? bar.tabRect(0).height() : bar.sizeHint().height();
}

void Apply(QTabWidget& tabs, int content_height) {
  tabs.tabBar()->setStyleSheet(
      QStringLiteral("QTabBar::tab { height: %1px; }").arg(std::max(content_height, 0)));
  // The tab widget lays its bar and pages out on a posted request; make it now, so that the
  // height reads back at once and the pages sit right below the tabs.
  QEvent request(QEvent::LayoutRequest);
  QCoreApplication::sendEvent(&tabs, &request);
}

}  // namespace

int TabHeight(const QTabWidget& tabs) {
  return MeasuredHeight(*tabs.tabBar());
}

void SetTabHeight(QTabWidget& tabs, int height) {
  QTabBar& bar = *tabs.tabBar();
  if (MeasuredHeight(bar) == height) return;
  // The style may add padding and borders around the height it is given: measure and correct.
  int content_height = height;
  for (int attempt = 0; attempt < 2; ++attempt) {
    Apply(tabs, content_height);
    const int measured = MeasuredHeight(bar);
    if (measured == height) return;
    content_height += height - measured;
  }
}

}  // namespace morphel::qt
