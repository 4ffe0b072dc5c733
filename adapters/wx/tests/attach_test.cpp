// Attach on real wx windows: the layout follows the window's size, fonts and columns follow,
// Tag keywords exempt, limits reach wx, layouts come back from the store.
#include <gtest/gtest.h>
#include <unistd.h>
#include <wx/app.h>
#include <wx/button.h>
#include <wx/display.h>
#include <wx/frame.h>
#include <wx/grid.h>
#include <wx/listctrl.h>
#include <wx/mdi.h>
#include <wx/panel.h>
#include <wx/statline.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <string>
#include <thread>

#include "morphel/engine/module.h"
#include "morphel/store/sqlite_settings_store.h"
#include "morphel/wx/attach.h"

namespace {

// Each test's windows have an engine of their own: the registry remembers a form by its name
// for as long as the engine lives.
morphel::wx::Attachment AttachFresh(wxTopLevelWindow* window,
                                    morphel::wx::AttachOptions options = {}) {
  static std::vector<std::unique_ptr<morphel::engine::Module>> modules;
  modules.push_back(std::make_unique<morphel::engine::Module>());
  options.module = modules.back().get();
  return morphel::wx::Attach(window, std::move(options));
}

// X11 sizes windows asynchronously: events are handled until `done` holds or a few seconds pass.
bool Settle(const std::function<bool()>& done,
            std::chrono::milliseconds most = std::chrono::seconds(5)) {
  const auto until = std::chrono::steady_clock::now() + most;
  while (std::chrono::steady_clock::now() < until) {
    wxTheApp->Yield(true);
    if (done()) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  return done();
}

struct Window {
  wxFrame* frame = new wxFrame(nullptr, wxID_ANY, "Order", wxPoint(50, 50));
  wxPanel* panel = new wxPanel(frame, wxID_ANY);
  Window() {
    frame->SetName("frmOrder");
    frame->SetClientSize(400, 300);
  }
  ~Window() { frame->Destroy(); }
  template <class T>
  T* Add(const char* name, wxRect rect, const char* label, long style = 0) {
    T* control = new T(panel, wxID_ANY, label, rect.GetPosition(), rect.GetSize(), style);
    return Named(control, name, rect);
  }
  template <class T>
  T* Named(T* control, const char* name, wxRect rect) {
    control->SetName(name);
    control->SetSize(rect);  // wx gives some controls their best size at creation
    return control;
  }
  void Resize(int width, int height) {
    frame->SetClientSize(width, height);
    Settle([&] { return frame->GetClientSize() == wxSize(width, height); });
    Drain();
  }
  void Show() {
    frame->Show();
    Settle([&] { return frame->IsShownOnScreen(); });
    Drain();
  }
  // What the window manager sends after a change is handled too.
  static void Drain() {
    Settle([] { return false; }, std::chrono::milliseconds(200));
  }
};

bool Near(const wxRect& actual, const wxRect& expected, int slack = 1) {
  return std::abs(actual.x - expected.x) <= slack && std::abs(actual.y - expected.y) <= slack &&
         std::abs(actual.width - expected.width) <= slack &&
         std::abs(actual.height - expected.height) <= slack;
}

TEST(WxAttach, ControlsFollowTheClientSizeInProportion) {
  Window w;
  auto* ok = w.Add<wxButton>("cmdOK", {300, 250, 80, 30}, "OK");
  auto* name = w.Add<wxTextCtrl>("txtName", {10, 10, 200, 24}, "");
  auto attachment = AttachFresh(w.frame);
  w.Show();
  ASSERT_TRUE(w.frame->IsShownOnScreen());
  w.Resize(800, 600);
  EXPECT_PRED3(Near, ok->GetRect(), wxRect(600, 500, 160, 60), 1);
  EXPECT_PRED3(Near, name->GetRect(), wxRect(20, 20, 400, 48), 1);
  // Back to the design size: from the remembered layout, so nothing drifts.
  w.Resize(400, 300);
  EXPECT_EQ(ok->GetRect(), wxRect(300, 250, 80, 30));
  EXPECT_EQ(name->GetRect(), wxRect(10, 10, 200, 24));
}

// By name the form lists its controls as the engine sees them, each a by-name object over its
// port: what is read and written there is the window's.
// A window attached after its show has had its Load: it follows its size from then on. A line
// scales its ends and keeps its thickness.
TEST(WxAttach, AWindowShownFirstFollowsALineKeepsItsThickness) {
  Window w;
  auto* ok = w.Add<wxButton>("cmdOK", {300, 250, 80, 30}, "OK");
  auto* line = new wxStaticLine(w.panel, wxID_ANY, {10, 100}, {200, 2}, wxLI_HORIZONTAL);
  line->SetName("linTop");
  const int thickness = line->GetSize().y;
  w.Show();
  auto attachment = AttachFresh(w.frame);
  w.Resize(800, 600);
  EXPECT_PRED3(Near, ok->GetRect(), wxRect(600, 500, 160, 60), 1);
  const int middle = 2 * (100 + thickness / 2);
  EXPECT_PRED3(Near, line->GetRect(), wxRect(20, middle - thickness / 2, 400, thickness), 1);
}

TEST(WxAttach, TheFormsControlsAreReachedByName) {
  Window w;
  auto* ok = w.Add<wxButton>("cmdOK", {300, 250, 80, 30}, "OK");
  auto attachment = AttachFresh(w.frame);
  const auto controls = attachment.form()->AsForm()->Controls();
  ASSERT_EQ(controls.size(), 1u);
  auto& control = *controls.front();
  EXPECT_EQ(control.Get("Name").value().ToText().value(), "cmdOK");
  EXPECT_EQ(control.Get("Width").value().ToDouble().value(), 80);
  const morphel::host::Variant move[] = {morphel::host::Variant(std::int32_t{20}),
                                         morphel::host::Variant(std::int32_t{30})};
  ASSERT_TRUE(control.Call("Move", move));
  EXPECT_EQ(ok->GetRect(), wxRect(20, 30, 80, 30));
  EXPECT_EQ(control.Get("X1").error().number, morphel::host::kNoSuchMember);
  EXPECT_EQ(attachment.form()->AsForm()->Controls(), controls);  // the same objects again
}

TEST(WxAttach, FontsGridAndReportColumnsFollow) {
  Window w;
  auto* label = w.Add<wxStaticText>("lblName", {10, 10, 100, 20}, "Name", wxST_NO_AUTORESIZE);
  auto* grid = new wxGrid(w.panel, wxID_ANY, wxPoint(10, 40), wxSize(300, 150));
  grid->SetName("grdLines");
  grid->CreateGrid(3, 2);
  grid->SetColSize(0, 60);
  grid->SetColSize(1, 90);
  auto* list =
      w.Named(new wxListCtrl(w.panel, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxLC_REPORT),
              "lvwItems", {10, 200, 300, 90});
  list->AppendColumn("Item", wxLIST_FORMAT_LEFT, 100);
  list->AppendColumn("Price", wxLIST_FORMAT_LEFT, 50);
  wxFont font = label->GetFont();
  font.SetPointSize(10);
  label->SetFont(font);
  morphel::wx::AttachOptions options;
  options.settings.ResizeFonts = true;
  auto attachment = AttachFresh(w.frame, options);
  w.Show();
  w.Resize(800, 600);
  EXPECT_NEAR(label->GetFont().GetFractionalPointSize(), 20, 0.5);
  EXPECT_NEAR(grid->GetColSize(0), 120, 1);
  EXPECT_NEAR(grid->GetColSize(1), 180, 1);
  EXPECT_NEAR(list->GetColumnWidth(0), 200, 1);
  EXPECT_NEAR(list->GetColumnWidth(1), 100, 1);
  // 150 % wide and 200 % high: fonts follow the smaller percentage, the width's here (10 x 1.5),
  // columns the width's.
  w.Resize(600, 600);
  EXPECT_NEAR(label->GetFont().GetFractionalPointSize(), 15, 0.5);
  EXPECT_NEAR(grid->GetColSize(0), 90, 1);
  EXPECT_NEAR(grid->GetColSize(1), 135, 1);
  EXPECT_NEAR(list->GetColumnWidth(0), 150, 1);
  EXPECT_NEAR(list->GetColumnWidth(1), 75, 1);
}

TEST(WxAttach, TagKeywordsExemptTheirParts) {
  Window w;
  auto* fixed = w.Add<wxButton>("cmdFixed", {100, 100, 80, 30}, "Fixed");
  morphel::wx::SetTag(fixed, "ex_width ex_height");
  auto attachment = AttachFresh(w.frame);
  w.Show();
  w.Resize(800, 600);
  EXPECT_PRED3(Near, fixed->GetRect(), wxRect(200, 200, 80, 30), 1);
  EXPECT_EQ(morphel::wx::TagOf(fixed), "ex_width ex_height");
}

TEST(WxAttach, SizeLimitsReachWx) {
  Window w;
  morphel::wx::AttachOptions options;
  options.settings.MinFormWidth = 300;
  options.settings.MinFormHeight = 200;
  options.settings.MaxFormWidth = 1000;
  auto attachment = AttachFresh(w.frame, options);
  EXPECT_EQ(w.frame->GetMinSize(), wxSize(300, 200));
  EXPECT_EQ(w.frame->GetMaxSize(), wxSize(1000, wxDefaultCoord));
  attachment->SetMaxFormHeight(900);
  EXPECT_EQ(w.frame->GetMaxSize(), wxSize(1000, 900));
}

// With keep_on_screen a Move (what RestoreForm does) lands the window on a display; without it
// the window goes where it was sent.
TEST(WxAttach, KeepOnScreenBringsAMoveBackOntoADisplay) {
  const wxRect area = wxDisplay(0u).GetClientArea();
  for (const bool keep : {true, false}) {
    Window w;
    morphel::wx::AttachOptions options;
    options.keep_on_screen = keep;
    auto attachment = AttachFresh(w.frame, options);
    w.Show();
    const morphel::host::Variant move[] = {morphel::host::Variant(std::int32_t{-5000}),
                                           morphel::host::Variant(std::int32_t{area.y + 20})};
    ASSERT_TRUE(attachment.form()->Call("Move", move));
    if (keep) {
      Settle([&] { return w.frame->GetPosition().x == area.x; });
      EXPECT_EQ(w.frame->GetPosition().x, area.x);
    } else {
      Settle([&] { return w.frame->GetPosition().x < area.x; });
      EXPECT_LT(w.frame->GetPosition().x, area.x);
    }
  }
}

// A size from damaged settings gives no window larger than four desktops (the shared cap).
TEST(WxAttach, AHugeSizeIsHeldToAFewDesktops) {
  wxRect desktop;
  for (unsigned i = 0; i < wxDisplay::GetCount(); ++i) desktop.Union(wxDisplay(i).GetGeometry());
  Window w;
  auto attachment = AttachFresh(w.frame);
  w.Show();
  ASSERT_TRUE(attachment.form()->Set("Width", morphel::host::Variant(std::int32_t{10'000'000})));
  ASSERT_TRUE(attachment.form()->Set("Height", morphel::host::Variant(std::int32_t{10'000'000})));
  Window::Drain();
  EXPECT_LE(w.frame->GetClientSize().x, desktop.width * 4);
  EXPECT_LE(w.frame->GetClientSize().y, desktop.height * 4);
  EXPECT_LE(w.frame->GetSize().x, desktop.width * 4 + 100);
}

TEST(WxAttach, SavedLayoutComesBackThroughTheStore) {
  // A folder of this process's own: other runs of the suite on the machine use the store too.
  const auto folder =
      std::filesystem::temp_directory_path() / ("morphel-wx-store-" + std::to_string(::getpid()));
  std::filesystem::remove_all(folder);
  morphel::store::SqliteSettingsStore store(folder / "settings.sqlite");
  wxRect saved;
  {
    Window w;
    morphel::wx::AttachOptions options;
    options.store = &store;
    auto attachment = AttachFresh(w.frame, options);
    w.Show();
    w.Resize(600, 450);
    w.frame->Move(120, 90);
    Settle([&] { return w.frame->GetPosition() == wxPoint(120, 90); });
    saved = w.frame->GetRect();
    attachment->SaveForm(attachment.form(), true, "WxTest");
  }
  Window again;
  auto* ok = again.Add<wxButton>("cmdOK", {300, 250, 80, 30}, "OK");
  morphel::wx::AttachOptions options;
  options.store = &store;
  auto attachment = AttachFresh(again.frame, options);
  again.Show();
  attachment->RestoreForm(attachment.form(), true, "WxTest");
  Settle([&] { return again.frame->GetSize() == saved.GetSize(); });
  EXPECT_EQ(again.frame->GetSize(), saved.GetSize());
  Window::Drain();
  EXPECT_PRED3(Near, ok->GetRect(), wxRect(450, 375, 120, 45), 1);
  std::filesystem::remove_all(folder);
}

TEST(WxAttach, MdiParentAndChildEachScale) {
  auto* parent = new wxMDIParentFrame(nullptr, wxID_ANY, "Main", wxPoint(0, 0), wxSize(800, 600));
  parent->SetName("mdiMain");
  auto parent_attachment = AttachFresh(parent);
  parent->Show();
  auto* child = new wxMDIChildFrame(parent, wxID_ANY, "Doc");
  child->SetName("frmDoc");
  child->SetClientSize(300, 200);
  auto* panel = new wxPanel(child);
  auto* ok = new wxButton(panel, wxID_ANY, "OK", wxPoint(200, 150), wxSize(80, 30));
  ok->SetName("cmdOK");
  auto child_attachment = AttachFresh(child);
  child->Show();
  Window::Drain();
  // GTK shows a child frame as a page of its parent, of the page's size: the child is sized
  // through its parent, and the button follows the child's client size against its design size.
  parent->SetClientSize(1000, 700);
  const auto expected = [&] {
    const wxSize now = child->GetClientSize();
    const double fx = double(now.x) / child_attachment->FormScaleWidthDT();
    const double fy = double(now.y) / child_attachment->FormScaleHeightDT();
    return wxRect(int(200 * fx), int(150 * fy), int(80 * fx), int(30 * fy));
  };
  Settle([&] { return Near(ok->GetRect(), expected(), 2); });
  Window::Drain();
  EXPECT_PRED3(Near, ok->GetRect(), expected(), 2);
  EXPECT_NE(ok->GetRect(), wxRect(200, 150, 80, 30));
  parent->Destroy();
}

}  // namespace

namespace {

TEST(WxAttach, WindowStatePermissionsAndCentring) {
  Window w;
  morphel::wx::AttachOptions options;
  options.settings.AllowFormMaximized = false;
  options.settings.AutoCenterForm = true;
  auto attachment = AttachFresh(w.frame, options);
  w.Show();
  // Centred on its screen at Load, as the component's load placement puts it.
  const wxRect area = wxDisplay(wxDisplay::GetFromWindow(w.frame)).GetGeometry();
  const wxRect outer = w.frame->GetRect();
  EXPECT_NEAR(outer.x + outer.width / 2, area.x + area.width / 2, 40);
  EXPECT_NEAR(outer.y + outer.height / 2, area.y + area.height / 2, 40);
  // A maximize the component does not allow is undone.
  w.frame->Maximize();
  Settle([&] { return !w.frame->IsMaximized(); });
  Window::Drain();
  EXPECT_FALSE(w.frame->IsMaximized());
}

}  // namespace
