// Resizes of wx windows as an application gets them: morphel::wx::Attach on a frame of 1,000
// absolutely placed buttons, each resize through the frame's own size event, against the same
// 1,000 buttons in a wxGridSizer, and, with fonts, against setting each button's size and font
// by hand in the frame's size event. The windows take turns, round by round; medians compared.
// The time of a resize is the layout call; the repaint that follows (wxWindow::Update, which
// paints what the resize invalidated) is reported beside it.
//
//   build/adapters/wx/bench/wx_resize_bench [rounds]     (needs DISPLAY: Xvfb is enough)
#include <wx/app.h>
#include <wx/button.h>
#include <wx/frame.h>
#include <wx/init.h>
#include <wx/log.h>
#include <wx/panel.h>
#include <wx/sizer.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <memory>
#include <vector>

#include "morphel/engine/module.h"
#include "morphel/wx/attach.h"

namespace {

constexpr int kColumns = 40, kRows = 25;
const wxSize kDesigned(1000, 800);
const wxSize kLarger(1200, 960);
constexpr double kPointSize = 9;

double Median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  const std::size_t n = values.size();
  return n % 2 == 1 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

double Now() {
  using namespace std::chrono;
  return duration<double, std::micro>(steady_clock::now().time_since_epoch()).count();
}

// Between resizes an application returns to its event loop; what the last one posted is handled
// off the clock.
void Drain() {
  for (int i = 0; i < 3; ++i) wxTheApp->Yield(true);
}

struct Buttons {
  wxFrame* frame = new wxFrame(nullptr, wxID_ANY, "bench", wxPoint(0, 0));
  wxPanel* panel = new wxPanel(frame);
  std::vector<wxButton*> buttons;
  explicit Buttons(const char* name) {
    frame->SetName(name);
    frame->SetClientSize(kDesigned);
    const int w = kDesigned.x / kColumns, h = kDesigned.y / kRows;
    wxFont font = panel->GetFont();
    font.SetFractionalPointSize(kPointSize);
    for (int i = 0; i < kColumns * kRows; ++i) {
      auto* b = new wxButton(panel, wxID_ANY, "x", wxPoint(i % kColumns * w, i / kColumns * h),
                             wxSize(w, h));
      b->SetName(wxString::Format("b%d", i));
      b->SetFont(font);
      buttons.push_back(b);
    }
  }
  ~Buttons() { frame->Destroy(); }
  // The frame gets its size, and its size event is delivered now, as the window system's would.
  void SizeTo(wxSize size) {
    frame->SetClientSize(size);
    wxSizeEvent event(frame->GetSize(), frame->GetId());
    event.SetEventObject(frame);
    frame->GetEventHandler()->ProcessEvent(event);
  }
};

struct Timing {
  std::vector<double> layout, repaint;
};

// One resize of `window`, alternately larger and back; the layout and the repaint timed apart.
void Round(Buttons& window, bool larger, Timing& timing) {
  Drain();
  const double t0 = Now();
  window.SizeTo(larger ? kLarger : kDesigned);
  const double t1 = Now();
  window.frame->Update();
  const double t2 = Now();
  timing.layout.push_back(t1 - t0);
  timing.repaint.push_back(t2 - t1);
}

void Report(const char* what, const Timing& a, const char* a_name, const Timing& b,
            const char* b_name) {
  const double la = Median(a.layout), lb = Median(b.layout);
  std::printf(
      "%-28s %-10s %8.0f us (+ repaint %6.0f us)   %-18s %8.0f us (+ repaint %6.0f us)"
      "   ratio %.2f\n",
      what, a_name, la, Median(a.repaint), b_name, lb, Median(b.repaint), la / lb);
}

int Run(int rounds) {
  // Against wxGridSizer: the same buttons in 40 x 25 cells.
  {
    morphel::engine::Module module;
    Buttons morphel_window("frmMorphel");
    Buttons sizer_window("frmSizer");
    auto* grid = new wxGridSizer(kRows, kColumns, 0, 0);
    for (wxButton* b : sizer_window.buttons) grid->Add(b, 1, wxEXPAND);
    sizer_window.panel->SetSizer(grid);
    sizer_window.frame->Bind(wxEVT_SIZE, [&](wxSizeEvent& event) {
      event.Skip();
      sizer_window.panel->SetSize(sizer_window.frame->GetClientSize());
      sizer_window.panel->Layout();
    });
    morphel::wx::AttachOptions options;
    options.module = &module;
    options.settings.ResizeFonts = false;  // a sizer leaves fonts alone
    auto attachment = morphel::wx::Attach(morphel_window.frame, options);
    morphel_window.frame->Show();
    sizer_window.frame->Show();
    Drain();
    Timing m, s;
    for (int i = 0; i < rounds; ++i) {
      Round(morphel_window, i % 2 == 0, m);
      Round(sizer_window, i % 2 == 0, s);
    }
    Report("1,000 buttons", m, "Attach", s, "wxGridSizer");
  }
  // With fonts: against setting each button's size and font by hand in the size event.
  {
    morphel::engine::Module module;
    Buttons morphel_window("frmFonts");
    Buttons hand_window("frmHand");
    std::vector<wxRect> design;
    for (wxButton* b : hand_window.buttons) design.push_back(b->GetRect());
    hand_window.frame->Bind(wxEVT_SIZE, [&](wxSizeEvent& event) {
      event.Skip();
      const wxSize now = hand_window.frame->GetClientSize();
      hand_window.panel->SetSize(now);
      const double fx = double(now.x) / kDesigned.x, fy = double(now.y) / kDesigned.y;
      wxFont font = hand_window.buttons.front()->GetFont();
      font.SetFractionalPointSize(kPointSize * std::min(fx, fy));
      for (std::size_t i = 0; i < design.size(); ++i) {
        const wxRect& r = design[i];
        hand_window.buttons[i]->SetSize(int(r.x * fx), int(r.y * fy), int(r.width * fx),
                                        int(r.height * fy));
        hand_window.buttons[i]->SetFont(font);
      }
    });
    morphel::wx::AttachOptions options;
    options.module = &module;
    options.settings.ResizeFonts = true;
    auto attachment = morphel::wx::Attach(morphel_window.frame, options);
    morphel_window.frame->Show();
    hand_window.frame->Show();
    Drain();
    Timing m, h;
    for (int i = 0; i < rounds; ++i) {
      Round(morphel_window, i % 2 == 0, m);
      Round(hand_window, i % 2 == 0, h);
    }
    Report("1,000 buttons, fonts", m, "Attach", h, "SetSize+SetFont");
  }
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  const int rounds = argc > 1 ? std::max(2, std::atoi(argv[1])) : 40;
  wxApp::SetInstance(new wxApp());
  int wx_argc = 1;  // the rounds are ours, not wx's
  if (!wxEntryStart(wx_argc, argv) || !wxTheApp->CallOnInit()) {
    std::fprintf(stderr, "wx_resize_bench: wx could not start (is DISPLAY set?)\n");
    return 1;
  }
  delete wxLog::SetActiveTarget(new wxLogStderr);  // no message boxes to click
  const int status = Run(rounds);
  wxTheApp->OnExit();
  wxEntryCleanup();
  return status;
}
