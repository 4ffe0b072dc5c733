#include "row_height.h"

#include <QEvent>
#include <QHeaderView>
#include <QTableView>
#include <QTreeView>
#include <algorithm>
#include <cmath>

namespace morphel::qt {

namespace {

constexpr char kFollowerName[] = "qt_morphel_rows";

// The size of a font in the unit it was given in: points, or pixels for a pixel-sized font.
double FontSize(const QFont& font) {
  return font.pointSizeF() > 0 ? font.pointSizeF() : font.pixelSize();
}

class RowFollower final : public QObject {
 public:
  explicit RowFollower(QAbstractItemView& view) : QObject(&view), view_(view) {
    setObjectName(QLatin1String(kFollowerName));
    reference_size_ = FontSize(view.font());
    if (auto* table = qobject_cast<QTableView*>(&view)) {
      reference_row_ = table->verticalHeader()->defaultSectionSize();
      reference_minimum_ = table->verticalHeader()->minimumSectionSize();
    }
    view.installEventFilter(this);
  }

  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched == &view_ && event->type() == QEvent::FontChange) Follow();
    return false;
  }

 private:
  void Follow() {
    const double size = FontSize(view_.font());
    if (reference_size_ <= 0 || size <= 0) return;
    const double scale = size / reference_size_;
    if (auto* table = qobject_cast<QTableView*>(&view_)) {
      QHeaderView& rows = *table->verticalHeader();
      const int height = std::max(1, static_cast<int>(std::lround(reference_row_ * scale)));
      // The minimum first: the default is held inside it. A new default sizes every shown row.
      rows.setMinimumSectionSize(std::min(reference_minimum_, height));
      rows.setDefaultSectionSize(height);
    } else if (auto* tree = qobject_cast<QTreeView*>(&view_)) {
      // A tree measures its rows from the font, but keeps what it measured until laid out anew.
      tree->doItemsLayout();
    }
  }

  QAbstractItemView& view_;
  double reference_size_ = 0;
  int reference_row_ = 0;
  int reference_minimum_ = 0;
};

}  // namespace

void FollowFontWithRows(QWidget& widget) {
  auto* view = qobject_cast<QAbstractItemView*>(&widget);
  if (view == nullptr || (!qobject_cast<QTableView*>(view) && !qobject_cast<QTreeView*>(view))) {
    return;
  }
  if (view->findChild<RowFollower*>(QLatin1String(kFollowerName), Qt::FindDirectChildrenOnly)) {
    return;
  }
  new RowFollower(*view);  // owned by the view
}

}  // namespace morphel::qt
