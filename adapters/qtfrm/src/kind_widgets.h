#pragma once
// Makes the widget for one control of a form file, with what its kind shows: texts, styles,
// items, columns, tabs, buttons and panels. Geometry, fonts and colours are the builder's.

#include <QTabWidget>
#include <functional>

#include "morphel/frm/control_model.h"
#include "morphel/frm/document.h"
#include "widget_kinds.h"

class QWidget;

namespace morphel::qtfrm {

struct ControlSource {
  const frm::Block& block;
  const frm::ControlModel& control;  // the block as the form model resolves it
  WidgetKind kind;
  // Pixels for a length along x in the control's container units, and for one in twips.
  std::function<int(double)> container_units_to_px;
  std::function<int(double)> twips_to_px;
  double container_unit = 1;  // twips in one of the container's units
};

// The widget, a child of `parent`; null for a kind that shows nothing (Invisible, Menu).
QWidget* CreateWidget(const ControlSource& source, QWidget* parent);

// A tab widget that tells where its pages are before it has been shown (Qt lays a hidden tab
// widget out only at its first show).
class PageTabs final : public QTabWidget {
 public:
  using QTabWidget::QTabWidget;
  // The corner of the pages, in the widget's coordinates.
  QPoint PageOrigin() const;
};

// Where a container's children go: a tabbed box's page for `tab`, else the widget itself.
QWidget* ChildParent(QWidget* container, WidgetKind kind, int tab);

}  // namespace morphel::qtfrm
