#include "control.h"

#include <wx/dcclient.h>
#include <wx/grid.h>
#include <wx/listctrl.h>
#include <wx/statline.h>
#include <wx/stattext.h>

#include <cmath>

#include "morphel/engine/whole_units.h"
#include "morphel/engine/widget_rect.h"
#include "morphel/host/font_size.h"
#include "morphel/wx/attach.h"

namespace morphel::wx {

namespace {

void SetPointSize(wxWindow& window, wxGrid* grid, double points, bool header) {
  if (grid != nullptr) {
    wxFont font = header ? grid->GetLabelFont() : grid->GetDefaultCellFont();
    font.SetFractionalPointSize(points);
    header ? grid->SetLabelFont(font) : grid->SetDefaultCellFont(font);
    return;
  }
  wxFont font = window.GetFont();
  font.SetFractionalPointSize(points);
  window.SetFont(font);
}

}  // namespace

// The class is looked up once: a dynamic_cast across wx's libraries compares type names, and
// costs a pass more than the moves it would decide on.
ControlOnWindow::ControlOnWindow(wxWindow* window, std::weak_ptr<engine::FormPort> form)
    : window_(window), form_(std::move(form)) {
  if (dynamic_cast<wxStaticText*>(window) != nullptr) {
    class_ = Class::Label;
  } else if (dynamic_cast<wxGrid*>(window) != nullptr) {
    class_ = Class::Grid;
  } else if (dynamic_cast<wxListCtrl*>(window) != nullptr) {
    class_ = Class::List;
  } else if (const auto* line = dynamic_cast<wxStaticLine*>(window)) {
    line_ = line->IsVertical() ? engine::LineAxis::Vertical : engine::LineAxis::Horizontal;
  }
}

wxGrid* ControlOnWindow::Grid() const {
  return class_ == Class::Grid ? static_cast<wxGrid*>(window_.get()) : nullptr;
}

wxListCtrl* ControlOnWindow::ReportList() const {
  auto* list = class_ == Class::List ? static_cast<wxListCtrl*>(window_.get()) : nullptr;
  return list != nullptr && list->InReportView() ? list : nullptr;
}

void ControlOnWindow::SetIdentity(std::string name, std::optional<std::int32_t> index) {
  name_ = std::move(name);
  index_ = index;
}

std::string ControlOnWindow::WindowName() const {
  const wxWindow* window = window_.get();
  return window != nullptr ? std::string(window->GetName().utf8_str()) : std::string();
}

host::Result<std::string> ControlOnWindow::Name() {
  if (window_.get() == nullptr) return host::Fail(host::kObjectNotSet);
  return name_;
}

host::Result<std::int32_t> ControlOnWindow::Index() {
  if (!index_) return host::Fail(host::kNotAnArray);
  return *index_;
}

engine::ControlKind ControlOnWindow::LayoutKind() const {
  if (line_) return engine::ControlKind::Line;
  return class_ == Class::Label ? engine::ControlKind::Label : engine::ControlKind::Other;
}

// A static text sizes itself to its text unless made with wxST_NO_AUTORESIZE.
host::Result<bool> ControlOnWindow::AutoSize() {
  const wxWindow* window = window_.get();
  if (window == nullptr) return host::Fail(host::kObjectNotSet);
  return !window->HasFlag(wxST_NO_AUTORESIZE);
}

host::Result<std::string> ControlOnWindow::Tag() {
  const wxWindow* window = window_.get();
  if (window == nullptr) return host::Fail(host::kObjectNotSet);
  return TagOf(window);
}

host::Result<bool> ControlOnWindow::Visible() {
  const wxWindow* window = window_.get();
  if (window == nullptr) return host::Fail(host::kObjectNotSet);
  return window->IsShown();
}

host::Status ControlOnWindow::SetVisible(bool visible) {
  wxWindow* window = window_.get();
  if (window == nullptr) return host::Fail(host::kObjectNotSet);
  window->Show(visible);
  return {};
}

host::Result<double> ControlOnWindow::Geometry(engine::Coordinate coordinate) {
  const wxWindow* window = window_.get();
  if (window == nullptr) return host::Fail(host::kObjectNotSet);
  const wxRect rect = window->GetRect();
  const auto value =
      engine::CoordinateOf({rect.x, rect.y, rect.width, rect.height}, line_, coordinate);
  if (!value) return host::Fail(host::kNoSuchMember);
  return *value;
}

host::Result<double> ControlOnWindow::FontSize(engine::FontSlot slot) {
  wxWindow* window = window_.get();
  if (window == nullptr) return host::Fail(host::kObjectNotSet);
  std::optional<double> points;
  if (slot == engine::FontSlot::Font) {
    points = window->GetFont().GetFractionalPointSize();
  } else if (wxGrid* grid = Grid()) {
    // A grid's cells and headers have fonts of their own, as a flex grid's GridFont and HeadFont.
    if (slot == engine::FontSlot::GridFont)
      points = grid->GetDefaultCellFont().GetFractionalPointSize();
    if (slot == engine::FontSlot::HeadFont) points = grid->GetLabelFont().GetFractionalPointSize();
  }
  if (!points) return host::Fail(host::kNoSuchMember);
  points_[static_cast<std::size_t>(slot)] = points;
  return *points;
}

// Reading a font back from GTK costs more than moving the window, and most passes write the size
// the font has already: the size last read or written is kept, and an equal one not written.
void ControlOnWindow::WriteFont(wxWindow& window, engine::FontSlot slot, double points) {
  std::optional<double>& known = points_[static_cast<std::size_t>(slot)];
  if (!host::FontTakes(points) || (known && std::abs(*known - points) < 1e-3)) return;
  SetPointSize(window, slot == engine::FontSlot::Font ? nullptr : Grid(), points,
               slot == engine::FontSlot::HeadFont);
  known = points;
  // wx fits a self-sizing static text to its label only when the label changes; the engine
  // leaves such a label's size to the host, as Qt's labels follow their font. GTK applies a
  // font at its next style update, so the text is measured with wx's own.
  if (class_ == Class::Label && !window.HasFlag(wxST_NO_AUTORESIZE)) {
    wxClientDC dc(&window);
    dc.SetFont(window.GetFont());
    const wxSize text = dc.GetMultiLineTextExtent(window.GetLabel());
    window.SetSize(text + window.GetSize() - window.GetClientSize());
  }
}

engine::ColumnReading ControlOnWindow::Columns() {
  engine::ColumnReading reading;
  wxWindow* window = window_.get();
  if (window == nullptr) return reading;
  if (wxGrid* grid = Grid()) {
    for (int i = 0; i < grid->GetNumberCols(); ++i) reading.grid.push_back(grid->GetColSize(i));
  } else if (wxListCtrl* list = ReportList()) {
    for (int i = 0; i < list->GetColumnCount(); ++i) {
      reading.objects.push_back(list->GetColumnWidth(i));
    }
  }
  return reading;
}

void ControlOnWindow::Place(const engine::Plan& plan) {
  wxWindow* window = window_.get();
  if (window == nullptr) return;
  const wxRect now = window->GetRect();
  if (const auto rect =
          engine::PlannedRect(plan, {now.x, now.y, now.width, now.height}, line_, false)) {
    window->SetSize(wxRect(rect->left, rect->top, rect->width, rect->height),
                    wxSIZE_ALLOW_MINUS_ONE);
  }
  if (plan.route == engine::Route::EndPoints) return;
  if (const auto& font = plan.fonts[static_cast<std::size_t>(engine::FontSlot::Font)]) {
    WriteFont(*window, engine::FontSlot::Font, *font);
  }
  if (class_ == Class::Grid) {
    for (const auto slot : {engine::FontSlot::GridFont, engine::FontSlot::HeadFont}) {
      if (const auto& points = plan.fonts[static_cast<std::size_t>(slot)]) {
        WriteFont(*window, slot, *points);
      }
    }
  }
  if (!plan.columns) return;
  const auto width = [&](std::size_t i) -> std::optional<int> {
    const auto value = plan.column_widths.Entry(i);
    return value ? engine::WholeUnits(*value, true) : std::nullopt;
  };
  if (wxGrid* grid = Grid()) {
    for (int i = 0; i < grid->GetNumberCols(); ++i) {
      if (auto w = width(static_cast<std::size_t>(i))) grid->SetColSize(i, *w);
    }
  } else if (wxListCtrl* list = ReportList()) {
    for (int i = 0; i < list->GetColumnCount(); ++i) {
      if (auto w = width(static_cast<std::size_t>(i))) list->SetColumnWidth(i, *w);
    }
  }
}

}  // namespace morphel::wx
