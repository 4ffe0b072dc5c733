/*
 * Builds a live wx frame from a form model. The overload taking a path reads the file into a model
 * and hands it to the other one, which lays the model out in pixels, makes the frame, its menu bar
 * and a client panel, then creates a window for each layout item through Make and attaches the
 * resizing component last if asked. Items refer to their parent by index, so a parent has to come
 * before its children in the layout. The returned Window owns a State with the frame and the
 * attachment; failures come back as text.
 */
#include "morphel/wxfrm/window.h"

#include <wx/app.h>
#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/combobox.h>
#include <wx/frame.h>
#include <wx/gauge.h>
#include <wx/grid.h>
#include <wx/icon.h>
#include <wx/listbox.h>
#include <wx/listctrl.h>
#include <wx/menu.h>
#include <wx/notebook.h>
#include <wx/panel.h>
#include <wx/radiobut.h>
#include <wx/scrolbar.h>
#include <wx/slider.h>
#include <wx/statbmp.h>
#include <wx/statbox.h>
#include <wx/statline.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>
#include <wx/tglbtn.h>
#include <wx/treectrl.h>

#include <algorithm>

#include "layout.h"
#include "looks.h"
#include "morphel/frm/model_builder.h"
#include "morphel/frm/reader.h"
#include "morphel/host/names.h"
#include "toggles.h"

namespace morphel::wxfrm {

struct Window::State {
  wxFrame* frame = nullptr;  // wx owns its windows: destroyed with Destroy()
  std::optional<wx::Attachment> attachment;
  int window_state = 0;
  // Members are destroyed after the destructor's body, so without the explicit reset the
  // attachment would still be alive when Destroy is called on its frame.
  ~State() {
    attachment.reset();  // the component lets go of the frame first
    if (frame != nullptr) frame->Destroy();
  }
};

Window::Window(std::unique_ptr<State> state) : state_(std::move(state)) {}
// The moves and the destructor are defaulted here, after State is complete, because deleting
// through unique_ptr needs the full type.
Window::Window(Window&&) noexcept = default;
Window& Window::operator=(Window&&) noexcept = default;
Window::~Window() = default;

wxFrame* Window::frame() const {
  return state_->frame;
}
// Null when the window was built without attaching. State lives on the heap, so the pointer stays
// valid when the Window is moved, and ends with its State.
wx::Attachment* Window::attachment() const {
  return state_->attachment ? &*state_->attachment : nullptr;
}
int Window::window_state() const {
  return state_->window_state;
}

namespace {

wxString Text(std::string_view text) {
  return wxString::FromUTF8(text.data(), text.size());
}

// A graphical button shows Picture, DownPicture while pressed and DisabledPicture when disabled.
void ShowButtonPictures(const frm::ControlModel& control, wxButton& button) {
  const frm::Property* style = control.Find("Style");
  if (style == nullptr || style->value.form != frm::ValueForm::Number || style->value.number != 1) {
    return;
  }
  const wxBitmap picture = BitmapOf(control.file_data, "Picture");
  // Without a usable Picture the button keeps its plain look, even if the file has a DownPicture
  // or DisabledPicture.
  if (!picture.IsOk()) return;
  button.SetBitmap(picture);
  if (const wxBitmap down = BitmapOf(control.file_data, "DownPicture"); down.IsOk()) {
    button.SetBitmapPressed(down);
  }
  if (const wxBitmap disabled = BitmapOf(control.file_data, "DisabledPicture"); disabled.IsOk()) {
    button.SetBitmapDisabled(disabled);
  }
}

// An image control: its picture at its own size in the top left corner, or filling the control
// with Stretch. Null when it has no picture wx can show.
wxWindow* MakeImage(const frm::ControlModel& control, const Item& item, wxWindow* parent) {
  wxBitmap picture = BitmapOf(control.file_data, "Picture");
  if (!picture.IsOk()) return nullptr;
  const frm::Property* stretch = control.Find("Stretch");
  // Any nonzero Stretch counts, so a True stored as -1 does too. The size tests are needed because
  // wxImage cannot scale to an empty width or height.
  if (stretch != nullptr && stretch->value.form == frm::ValueForm::Number &&
      stretch->value.number != 0 && item.rect.width > 0 && item.rect.height > 0) {
    picture = wxBitmap(
        picture.ConvertToImage().Scale(item.rect.width, item.rect.height, wxIMAGE_QUALITY_HIGH));
  }
  auto* image = new wxPanel(parent, wxID_ANY, wxPoint(item.rect.x, item.rect.y),
                            wxSize(item.rect.width, item.rect.height),
                            BorderOf(WindowClass::Bitmap, control));
  ShowBackground(*image, picture);
  return image;
}

wxWindow* Make(const Item& item, const frm::ControlModel& control, wxWindow* parent) {
  const long align = AlignmentStyle(item.cls, control.properties);
  const wxPoint pos(item.rect.x, item.rect.y);
  const wxSize size(item.rect.width, item.rect.height);
  const wxString label = Text(item.label);
  switch (item.cls) {
    case WindowClass::Button: {
      auto* button = new wxButton(parent, wxID_ANY, label, pos, size);
      ShowButtonPictures(control, *button);
      return button;
    }
    case WindowClass::Text:
      return new wxTextCtrl(parent, wxID_ANY, label, pos, size,
                            (item.multiline ? wxTE_MULTILINE : 0) | align);
    case WindowClass::Label:
      // Without wxST_NO_AUTORESIZE a wxStaticText resizes itself to each new text, so only labels
      // with auto_size are left to do that.
      return new wxStaticText(
          parent, wxID_ANY, label, pos, size,
          (item.auto_size ? 0 : wxST_NO_AUTORESIZE) | align | BorderOf(item.cls, control));
    case WindowClass::Check: {
      // Value: 0 unchecked, 1 checked, 2 grayed.
      const int value = IntOf(control.properties, "Value");
      // wx accepts the undetermined state only in a box made with wxCHK_3STATE, so the style has
      // to be chosen from the value before creation.
      auto* check = new wxCheckBox(parent, wxID_ANY, label, pos, size,
                                   align | (value == 2 ? wxCHK_3STATE : 0));
      check->Set3StateValue(value == 1   ? wxCHK_CHECKED
                            : value == 2 ? wxCHK_UNDETERMINED
                                         : wxCHK_UNCHECKED);
      return check;
    }
    case WindowClass::Radio: {
      auto* radio = new wxRadioButton(parent, wxID_ANY, label, pos, size);
      if (IntOf(control.properties, "Value") != 0) radio->SetValue(true);
      return radio;
    }
    case WindowClass::Toggle:
      return MakeToggle(item, control, parent);
    case WindowClass::StaticBox:
      return new wxStaticBox(parent, wxID_ANY, label, pos, size);
    case WindowClass::Bitmap:
      // The plain panel keeps a window for an item without a picture, so BuildWindow still has
      // something to name, size and use as a parent.
      if (wxWindow* image = MakeImage(control, item, parent)) return image;
      return new wxPanel(parent, wxID_ANY, pos, size);
    case WindowClass::Panel: {
      auto* panel = new wxPanel(parent, wxID_ANY, pos, size, BorderOf(item.cls, control));
      ShowBackground(*panel, BitmapOf(control.file_data, "Picture"));
      return panel;
    }
    case WindowClass::List: {
      auto* list = new wxListBox(parent, wxID_ANY, pos, size);
      for (const std::string& entry : item.items) list->Append(Text(entry));
      return list;
    }
    case WindowClass::Combo: {
      auto* combo = new wxComboBox(parent, wxID_ANY, label, pos, size);
      for (const std::string& entry : item.items) combo->Append(Text(entry));
      return combo;
    }
    case WindowClass::HScroll:
    case WindowClass::VScroll:
      return new wxScrollBar(parent, wxID_ANY, pos, size,
                             item.cls == WindowClass::HScroll ? wxSB_HORIZONTAL : wxSB_VERTICAL);
    case WindowClass::HLine:
    case WindowClass::VLine:
      return new wxStaticLine(parent, wxID_ANY, pos, size,
                              item.cls == WindowClass::HLine ? wxLI_HORIZONTAL : wxLI_VERTICAL);
    case WindowClass::Notebook: {
      auto* book = new wxNotebook(parent, wxID_ANY, pos, size);
      // Pages are added in the order of item.tabs, because BuildWindow finds the parent of a tab's
      // controls by page number. The notebook owns the page panels.
      for (const std::string& tab : item.tabs) book->AddPage(new wxPanel(book), Text(tab));
      return book;
    }
    case WindowClass::ListReport: {
      auto* list = new wxListCtrl(parent, wxID_ANY, pos, size, wxLC_REPORT);
      for (const auto& [header, width] : item.columns) {
        list->AppendColumn(Text(header), wxLIST_FORMAT_LEFT, width);
      }
      return list;
    }
    case WindowClass::Tree:
      return new wxTreeCtrl(parent, wxID_ANY, pos, size);
    case WindowClass::Grid: {
      auto* grid = new wxGrid(parent, wxID_ANY, pos, size);
      // The columns have to exist before their widths are set. grid_widths needs an entry for each
      // of grid_columns, as the index is not checked; a negative width keeps wx's default.
      grid->CreateGrid(1, item.grid_columns);
      for (int i = 0; i < item.grid_columns; ++i) {
        const int width = item.grid_widths[static_cast<std::size_t>(i)];
        if (width >= 0) grid->SetColSize(i, width);
      }
      return grid;
    }
    case WindowClass::Gauge:
      return new wxGauge(parent, wxID_ANY, 100, pos, size);
    case WindowClass::Slider:
      return new wxSlider(parent, wxID_ANY, 0, 0, 10, pos, size);
    case WindowClass::Placeholder: {
      auto* panel = new wxPanel(parent, wxID_ANY, pos, size, wxBORDER_SIMPLE);
      new wxStaticText(panel, wxID_ANY, Text(item.name), wxPoint(2, 2));
      return panel;
    }
  }
  // BuildWindow takes null as no window for this item and then leaves out the item's children as
  // well.
  return nullptr;
}

// The component's stored properties with its design sizes in the wx host's unit, the pixel;
// the outer sizes are left to Attach, which completes them with wx's own frame at the show.
control::Properties SettingsOf(const frm::FormModel& model, const Layout& layout) {
  control::Properties s;
  if (model.component_properties) {
    const host::MemoryPropertyBag& bag = *model.component_properties;
    // A key that is missing, or whose value does not convert to a boolean, leaves the field at the
    // default control::Properties gave it.
    const auto flag = [&](std::string_view key, bool& field) {
      if (const host::Variant* v = bag.Find(key)) field = v->ToBool().value_or(field);
    };
    flag("ResizeFonts", s.ResizeFonts);
    flag("AutoResizeControls", s.AutoResizeControls);
    flag("AutoResizeOnLoad", s.AutoResizeOnLoad);
    flag("AllowFormMaximized", s.AllowFormMaximized);
    flag("AllowFormMinimized", s.AllowFormMinimized);
    flag("AutoCenterForm", s.AutoCenterForm);
    flag("ResizeFormBackground", s.ResizeFormBackground);
    flag("HideControlsOnResize", s.HideControlsOnResize);
  }
  s.FormScaleWidthDT = layout.client_width;
  s.FormScaleHeightDT = layout.client_height;
  return s;
}

void AddMenuItems(const Layout& layout, std::optional<std::size_t> parent, wxMenu& menu) {
  // layout.menus is one flat list, and each call scans all of it for entries whose parent is the
  // index it was given. With File at 0, Open at 1 and Recent at 2 under 0, and a name at 3 under
  // 2, the call for 0 appends Open and Recent, and the nested call for 2 adds the name. An entry
  // must not be its own ancestor, or the recursion would not end.
  for (std::size_t i = 0; i < layout.menus.size(); ++i) {
    const MenuEntry& entry = layout.menus[i];
    if (entry.parent != parent) continue;
    if (entry.separator) {
      menu.AppendSeparator();
    } else if (entry.has_items) {
      auto* sub = new wxMenu;
      AddMenuItems(layout, i, *sub);
      menu.AppendSubMenu(sub, Text(entry.label));
    } else {
      // wx takes the text after the tab as the item's shortcut, as in "Open\tCtrl+O".
      const wxString label =
          Text(entry.label) + (entry.accel.empty() ? "" : "\t" + Text(entry.accel));
      wxMenuItem* item =
          menu.Append(wxID_ANY, label, wxEmptyString, entry.checked ? wxITEM_CHECK : wxITEM_NORMAL);
      if (entry.checked) item->Check();
      if (!entry.enabled) item->Enable(false);
    }
  }
}

// The bar holds the form's top menus; a top menu without items still shows on the bar.
wxMenuBar* MenuBarOf(const Layout& layout) {
  if (layout.menus.empty()) return nullptr;
  auto* bar = new wxMenuBar;
  for (std::size_t i = 0; i < layout.menus.size(); ++i) {
    const MenuEntry& entry = layout.menus[i];
    if (entry.parent) continue;
    auto* menu = new wxMenu;
    AddMenuItems(layout, i, *menu);
    bar->Append(menu, Text(entry.label));
    // The position on the bar is not the list index `i`, since submenu entries take up indexes
    // too: with File, Open and Edit in the list, Edit has index 2 but position 1. The menu just
    // appended is the last one.
    if (!entry.enabled) bar->EnableTop(bar->GetMenuCount() - 1, false);
  }
  return bar;
}

#ifdef __WXGTK__
// The widget in which GTK's port of wx puts a window's children; only a derived class may name it.
struct ClientArea : wxWindow {
  // A pointer to member named through the derived class still has the type of the wx class that
  // declares it, so HoldsChildren can apply it to any wxWindow. No ClientArea object is needed.
  static auto Member() { return &ClientArea::m_wxwindow; }
};
#endif

// Whether wx can put other windows inside `window`. GTK's own controls (a button, a text box, a
// list) have no area for children, where wx asserts and then crashes.
bool HoldsChildren(wxWindow& window) {
#ifdef __WXGTK__
  // A frame's box and a notebook take children their own way.
  if (dynamic_cast<wxStaticBox*>(&window) != nullptr) return true;
  if (dynamic_cast<wxNotebook*>(&window) != nullptr) return true;
  // The member is null for a native control that has no client widget of its own.
  return window.*ClientArea::Member() != nullptr;
#else
  (void)window;
  // On other ports each window is accepted, so BuildWindow does not move children to an outer
  // container.
  return true;
#endif
}

}  // namespace

std::expected<Window, std::string> BuildWindow(const frm::FormModel& model,
                                               const WindowOptions& options) {
  if (wxTheApp == nullptr) {
    return std::unexpected(model.name + ": a wx application is needed for a window");
  }
  const double dpi = options.dpi && *options.dpi > 0 ? *options.dpi : 96.0;
  // A missing, zero or negative dpi has become 96 by now, and the clamp bounds the scale passed
  // on: 96 dpi gives 15, 24 or less gives 60, and 1440 or more gives 1.
  const Layout layout = LayOut(model, 1440.0 / std::clamp(dpi, 24.0, 1440.0));
  auto state = std::make_unique<Window::State>();
  state->window_state = model.window_state;
  long style = wxDEFAULT_FRAME_STYLE;
  // This replaces the whole default style, so the caption and the resizing border go too.
  if (model.border_style == 0) style = wxBORDER_NONE;
  // The frame is stored in the state at once, so leaving early destroys it. A caption that is
  // present but empty stays empty; only a missing one falls back to the name.
  state->frame = new wxFrame(nullptr, wxID_ANY, Text(model.caption.value_or(model.name)));
  state->frame->SetWindowStyleFlag(style);
  state->frame->SetName(Text(model.name));
  if (wxMenuBar* bar = MenuBarOf(layout)) state->frame->SetMenuBar(bar);
  // As the only child window of the frame, the panel is stretched by wx over the client area.
  auto* surface = new wxPanel(state->frame, wxID_ANY);
  surface->SetName(Text(model.name + "_client"));
  surface->SetFont(FontOf(model.font));
  ApplyColours(*surface, model.properties);
  ShowMouseIcon(*surface, model.properties, model.file_data);
  ShowBackground(*surface, BitmapOf(model.file_data, "Picture"));
  if (const wxBitmap icon = BitmapOf(model.file_data, "Icon"); icon.IsOk()) {
    wxIcon frame_icon;
    frame_icon.CopyFromBitmap(icon);
    state->frame->SetIcon(frame_icon);
  }
  // Set after the menu bar is in place, so that its height comes on top of the layout's client
  // height.
  state->frame->SetClientSize(layout.client_width, layout.client_height);

  // Runs parallel to layout.items. A null entry means no window was made, and the parent test
  // below then skips that item's children, whose own entries stay null in turn.
  std::vector<wxWindow*> made(layout.items.size(), nullptr);
  for (std::size_t i = 0; i < layout.items.size(); ++i) {
    const Item& item = layout.items[i];
    wxWindow* parent = item.parent ? made[*item.parent] : surface;
    if (parent == nullptr) continue;
    // Controls on a tab belong to its page panel, not to the notebook. The sign is tested before
    // the cast, and a page past the last one leaves the notebook as parent.
    if (auto* book = dynamic_cast<wxNotebook*>(parent); book != nullptr && item.page >= 0) {
      if (static_cast<std::size_t>(item.page) < book->GetPageCount()) {
        parent = book->GetPage(static_cast<std::size_t>(item.page));
      }
    }
    // A control the file gives children that wx cannot hold: they go on the nearest container
    // that can, where the file puts them.
    wxPoint offset;
    // Each step up adds the position of the window left behind, which keeps the child in place:
    // one at (5, 5) in a text box at (100, 40) lands at (105, 45) on the text box's parent.
    while (!HoldsChildren(*parent) && parent->GetParent() != nullptr) {
      offset += parent->GetPosition();
      parent = parent->GetParent();
    }
    const frm::ControlModel& control = model.controls[item.control];
    // Make places the window by item.rect alone; the SetSize below adds the offset.
    // wxSIZE_ALLOW_MINUS_ONE makes a coordinate of -1 a real position there, where wx would
    // otherwise take it as unspecified.
    wxWindow* window = Make(item, control, parent);
    if (window == nullptr) continue;
    made[i] = window;
    window->SetName(Text(item.name));
    // A label that sizes itself may change size with its font, so the font comes before the final
    // SetSize.
    window->SetFont(FontOf(control.font));
    ApplyColours(*window, control.properties);
    ShowMouseIcon(*window, control.properties, control.file_data);
    // wx gives some controls their best size at creation; the designer's size holds.
    window->SetSize(item.rect.x + offset.x, item.rect.y + offset.y, item.rect.width,
                    item.rect.height, wxSIZE_ALLOW_MINUS_ONE);
    if (!control.enabled) window->Disable();
    if (!control.visible) window->Hide();
    if (control.tool_tip_text && !control.tool_tip_text->empty()) {
      window->SetToolTip(Text(*control.tool_tip_text));
    }
    if (!control.tag.empty()) wx::SetTag(window, control.tag);
  }
  // Attaching waits until the controls have their fonts, sizes, states and tags, so wx::Attach is
  // handed a finished frame.
  if (options.attach) {
    wx::AttachOptions attach;
    attach.settings = SettingsOf(model, layout);
    attach.store = options.store;
    attach.module = options.module;
    attach.product_name = options.product_name;
    state->attachment.emplace(wx::Attach(state->frame, std::move(attach)));
  }
  return Window(std::move(state));
}

std::expected<Window, std::string> BuildWindow(const std::filesystem::path& path,
                                               const WindowOptions& options) {
  // Both failures return before a wx window has been made, so there is nothing to undo.
  auto document = frm::ReadDocument(path);
  if (!document) return std::unexpected(document.error().Message());
  auto model = frm::BuildModel(*document, path.string());
  if (!model) return std::unexpected(model.error().Message());
  return BuildWindow(*model, options);
}

}  // namespace morphel::wxfrm
