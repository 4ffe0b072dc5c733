#include "control.h"

#include <wx/grid.h>
#include <wx/listctrl.h>
#include <wx/stattext.h>

#include <cmath>

#include "morphel/wx/attach.h"

namespace morphel::wx {

namespace {

int Rounded(const engine::Plan& plan, std::int32_t value) {
  const double units = plan.InUnits(value);
  return static_cast<int>(std::clamp(std::nearbyint(units), -1e8, 1e8));
}

void SetPointSize(wxWindow& window, double points, bool header = false) {
  if (!(points > 0)) return;
  if (auto* grid = dynamic_cast<wxGrid*>(&window)) {
    wxFont font = header ? grid->GetLabelFont() : grid->GetDefaultCellFont();
    font.SetFractionalPointSize(points);
    header ? grid->SetLabelFont(font) : grid->SetDefaultCellFont(font);
    return;
  }
  wxFont font = window.GetFont();
  if (std::abs(font.GetFractionalPointSize() - points) < 1e-3) return;
  font.SetFractionalPointSize(points);
  window.SetFont(font);
}

wxListCtrl* ReportList(wxWindow& window) {
  auto* list = dynamic_cast<wxListCtrl*>(&window);
  return list != nullptr && list->InReportView() ? list : nullptr;
}

}  // namespace

ControlOnWindow::ControlOnWindow(wxWindow* window, std::weak_ptr<engine::FormPort> form)
    : window_(window), form_(std::move(form)) {}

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
  return dynamic_cast<wxStaticText*>(window_.get()) != nullptr ? engine::ControlKind::Label
                                                               : engine::ControlKind::Other;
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
  switch (coordinate) {
    case engine::Coordinate::Left:
      return rect.x;
    case engine::Coordinate::Top:
      return rect.y;
    case engine::Coordinate::Width:
      return rect.width;
    case engine::Coordinate::Height:
      return rect.height;
    default:
      return host::Fail(host::kNoSuchMember);  // no window is a line
  }
}

host::Result<double> ControlOnWindow::FontSize(engine::FontSlot slot) {
  wxWindow* window = window_.get();
  if (window == nullptr) return host::Fail(host::kObjectNotSet);
  if (slot == engine::FontSlot::Font) {
    return static_cast<double>(window->GetFont().GetFractionalPointSize());
  }
  // A grid's cells and headers have fonts of their own, as a flex grid's GridFont and HeadFont.
  if (auto* grid = dynamic_cast<wxGrid*>(window)) {
    if (slot == engine::FontSlot::GridFont) {
      return static_cast<double>(grid->GetDefaultCellFont().GetFractionalPointSize());
    }
    if (slot == engine::FontSlot::HeadFont) {
      return static_cast<double>(grid->GetLabelFont().GetFractionalPointSize());
    }
  }
  return host::Fail(host::kNoSuchMember);
}

engine::ColumnReading ControlOnWindow::Columns() {
  engine::ColumnReading reading;
  wxWindow* window = window_.get();
  if (window == nullptr) return reading;
  if (auto* grid = dynamic_cast<wxGrid*>(window)) {
    for (int i = 0; i < grid->GetNumberCols(); ++i) reading.grid.push_back(grid->GetColSize(i));
  } else if (wxListCtrl* list = ReportList(*window)) {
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
  const auto or_now = [&](const std::optional<std::int32_t>& value, int current) {
    return value ? Rounded(plan, *value) : current;
  };
  const int left = or_now(plan.left, now.x), top = or_now(plan.top, now.y);
  switch (plan.route) {
    case engine::Route::PositionMove:
      if (left != now.x || top != now.y) window->Move(left, top, wxSIZE_ALLOW_MINUS_ONE);
      break;
    case engine::Route::EndPoints:
      break;  // no window is a line
    default: {
      const wxRect wanted(left, top, std::max(0, or_now(plan.width, now.width)),
                          std::max(0, or_now(plan.height, now.height)));
      if (wanted != now) window->SetSize(wanted, wxSIZE_ALLOW_MINUS_ONE);
    }
  }
  if (const auto& font = plan.fonts[static_cast<std::size_t>(engine::FontSlot::Font)]) {
    SetPointSize(*window, *font);
  }
  if (dynamic_cast<wxGrid*>(window) != nullptr) {
    if (const auto& cells = plan.fonts[static_cast<std::size_t>(engine::FontSlot::GridFont)]) {
      SetPointSize(*window, *cells);
    }
    if (const auto& heads = plan.fonts[static_cast<std::size_t>(engine::FontSlot::HeadFont)]) {
      SetPointSize(*window, *heads, true);
    }
  }
  if (!plan.columns) return;
  const auto width = [&](std::size_t i) -> std::optional<int> {
    const auto value = plan.column_widths.Entry(i);
    if (!value) return std::nullopt;
    return std::max(0, static_cast<int>(std::nearbyint(*value)));
  };
  if (auto* grid = dynamic_cast<wxGrid*>(window)) {
    for (int i = 0; i < grid->GetNumberCols(); ++i) {
      if (auto w = width(static_cast<std::size_t>(i))) grid->SetColSize(i, *w);
    }
  } else if (wxListCtrl* list = ReportList(*window)) {
    for (int i = 0; i < list->GetColumnCount(); ++i) {
      if (auto w = width(static_cast<std::size_t>(i))) list->SetColumnWidth(i, *w);
    }
  }
}

}  // namespace morphel::wx
