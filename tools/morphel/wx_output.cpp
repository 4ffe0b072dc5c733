/*
 * Turns a parsed form into an XRC file with its pictures, or into a live wx window that is either
 * left open or captured to a PNG. Both paths first build a model from the document, and each
 * failure leaves through BadInput with a message on `err`. Only the window path starts wx: it
 * checks for a display, opens a session, builds the frame, then runs the event loop or captures
 * the client area before and after a resize. The captures depend on events being handled between
 * showing, sizing and copying.
 */
#include "wx_output.h"

#include <wx/app.h>
#include <wx/dcclient.h>
#include <wx/dcmemory.h>
#include <wx/frame.h>
#include <wx/image.h>
#include <wx/init.h>
#include <wx/log.h>
#include <wx/mstream.h>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <thread>

#include "command.h"
#include "morphel/frm/model_builder.h"
#include "morphel/host/window_states.h"
#include "morphel/wxfrm/window.h"
#include "morphel/wxfrm/xrc_file.h"
#include "output_file.h"
#include "terminal_text.h"

namespace morphel::tool {

namespace {

constexpr int kGap = 16;
// As for the Qt picture: each side and the canvas hold 4 bytes a pixel.
constexpr int kLargestSide = 8192;
constexpr long long kLargestArea = 4096LL * 4096;

// wx starts once per process and ends with it; GTK needs the display at its start.
class WxSession {
 public:
  WxSession() {
    // GTK's notes on the sizes a form file gives its widgets (a check box shorter than its
    // indicator, a scroll bar of no length) are the toolkit's, not the tool's: as for Qt's,
    // they are kept off stderr. Only GLib's fatal errors (G_LOG_LEVEL_ERROR, 1 << 2) remain.
    constexpr int kGtkNotes = (1 << 3) | (1 << 4) | (1 << 5) | (1 << 6) | (1 << 7);
    wxApp::GTKAllowDiagnosticsControl();
    wxApp::GTKSuppressDiagnostics(kGtkNotes);
    // The app object is made by hand and set before wxEntryStart, which then uses it instead of
    // creating its own.
    wxApp::SetInstance(new wxApp());
    int argc = 1;
    static char program[] = "morphel";
    static char* argv[] = {program, nullptr};
    // The && keeps CallOnInit from running when wxEntryStart failed; `ok_` then stays false and
    // the destructor skips OnExit.
    ok_ = wxEntryStart(argc, argv) && wxTheApp->CallOnInit();
    // A tool has no one to click a message box: wx's log and failed checks go to stderr.
    delete wxLog::SetActiveTarget(new wxLogStderr);
    wxSetAssertHandler([](const wxString& file, int line, const wxString&, const wxString& cond,
                          const wxString& msg) {
      std::fprintf(stderr, "morphel: wx: %s:%d: %s %s\n", file.utf8_str().data(), line,
                   cond.utf8_str().data(), msg.utf8_str().data());
    });
  }
  ~WxSession() {
    if (ok_) wxTheApp->OnExit();
    wxEntryCleanup();
  }
  // A copy would run the destructor's cleanup a second time on wx's process-wide state.
  WxSession(const WxSession&) = delete;
  WxSession& operator=(const WxSession&) = delete;
  bool ok() const { return ok_; }

 private:
  bool ok_ = false;
};

// X11 maps and sizes windows asynchronously: events are handled until `done` or a few seconds.
void Settle(const std::function<bool()>& done) {
  const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(3);
  while (std::chrono::steady_clock::now() < until) {
    wxTheApp->Yield(true);
    if (done()) break;
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  // The condition can hold before the repaint it causes has been handled, so five more rounds,
  // about 50 ms, let pending paint events through.
  for (int i = 0; i < 5; ++i) {
    wxTheApp->Yield(true);
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
}

// Copies the pixels the window currently shows, so the frame must already be on screen and
// painted; callers run Settle first.
wxBitmap Capture(wxFrame& frame) {
  frame.Update();
  const wxSize size = frame.GetClientSize();
  // A bitmap needs at least one pixel each way, even if the client area has a zero side.
  wxBitmap bitmap(std::max(1, size.x), std::max(1, size.y));
  wxClientDC screen(&frame);
  wxMemoryDC memory(bitmap);
  memory.Blit(0, 0, size.x, size.y, &screen, 0, 0);
  memory.SelectObject(wxNullBitmap);
  return bitmap;
}

// Returns the PNG's bytes, or an empty string when the canvas or the encoding fails. Sides of 400
// x 300 and 600 x 450 give a canvas of 400 + 16 + 600 = 1016 by 450.
std::string SideBySide(const wxBitmap& left, const wxBitmap& right) {
  wxBitmap canvas(left.GetWidth() + kGap + right.GetWidth(),
                  std::max(left.GetHeight(), right.GetHeight()));
  if (!canvas.IsOk()) return {};
  {
    // The inner block ends the DC's life, which releases the canvas before it is converted to an
    // image.
    wxMemoryDC dc(canvas);
    dc.SetBackground(wxBrush(wxColour(0xe8, 0xe8, 0xe8)));
    dc.Clear();
    dc.DrawBitmap(left, 0, 0);
    dc.DrawBitmap(right, left.GetWidth() + kGap, 0);
  }
  wxMemoryOutputStream stream;
  if (!canvas.ConvertToImage().SaveFile(stream, wxBITMAP_TYPE_PNG)) return {};
  std::string png(stream.GetLength(), '\0');
  stream.CopyTo(png.data(), png.size());
  return png;
}

// An empty DISPLAY counts as unset. ShowWithWx relies on this check later too, when it builds a
// string from the variable for its error message.
bool HasXDisplay() {
  const char* display = std::getenv("DISPLAY");
  return display != nullptr && *display != '\0';
}

}  // namespace

bool IsXrcTarget(const std::string& target) {
  // Without this test the subtraction below would wrap around for a shorter name.
  if (target.size() < 4) return false;
  std::string tail = target.substr(target.size() - 4);
  for (char& c : tail) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return tail == ".xrc";
}

int ConvertToXrc(const frm::Document& document, const std::string& form_file,
                 const std::string& xrc_file, std::ostream& out, std::ostream& err) {
  auto model = frm::BuildModel(document, form_file);
  if (!model) return BadInput(err, model.error().Message());
  // The pictures go beside the .xrc, named after it: Form1.xrc refers to Form1_Image1.bmp.
  const std::filesystem::path xrc_path(xrc_file);
  std::vector<wxfrm::XrcPicture> pictures;
  const std::string xrc = wxfrm::XrcFile(*model, 96, xrc_path.stem().string() + "_", pictures);
  // Pictures are written before the XRC file, so a failed picture ends the run with no XRC file
  // written, while pictures already saved stay on disk.
  for (const wxfrm::XrcPicture& picture : pictures) {
    const std::string target = (xrc_path.parent_path() / picture.file_name).string();
    auto saved = WriteOutputFile(target, picture.bytes, {form_file}, "the picture");
    if (!saved) return BadInput(err, saved.error());
  }
  auto written = WriteOutputFile(xrc_file, xrc, {form_file}, "the XRC file");
  if (!written) return BadInput(err, written.error());
  // Backgrounds are only reported, as "file (owner)" entries joined by commas; the exit code is
  // still kDone.
  std::string backgrounds;
  for (const wxfrm::XrcPicture& picture : pictures) {
    if (picture.background_of.empty()) continue;
    backgrounds +=
        (backgrounds.empty() ? "" : ", ") + picture.file_name + " (" + picture.background_of + ")";
  }
  if (!backgrounds.empty()) {
    out << Printable(xrc_file + ": XRC has no background picture: " + backgrounds +
                     " written beside it, to draw behind the controls in a paint handler")
        << "\n";
  }
  return kDone;
}

int ShowWithWx(const frm::Document& document, const std::string& form_file,
               const std::optional<std::string>& png_file, const SizeRequest& request,
               std::ostream& out, std::ostream& err) {
  if (!HasXDisplay()) {
    return BadInput(err, "wx draws on an X display, and DISPLAY is not set (Xvfb is enough)");
  }
  auto model = frm::BuildModel(document, form_file);
  if (!model) return BadInput(err, model.error().Message());
  // Declared before `window`, so it is destroyed after it: the frame is gone by the time wx is
  // cleaned up.
  WxSession session;
  if (!session.ok())
    return BadInput(err, "wx could not open the display " + std::string(std::getenv("DISPLAY")));
  wxInitAllImageHandlers();
  auto window = wxfrm::BuildWindow(*model);
  if (!window) return BadInput(err, window.error());
  wxFrame& frame = *window->frame();
  if (window->window_state() == host::kWindowMinimized) {
    out << form_file << ": saved minimized; shown normal at its design size\n";
  }
  // Without a PNG target the size request is not used, and the call returns only when the event
  // loop ends.
  if (!png_file) {
    if (window->window_state() == host::kWindowMaximized) frame.Maximize();
    frame.Show();
    wxTheApp->OnRun();
    return kDone;
  }
  const wxSize built = frame.GetClientSize();
  wxSize asked(built);
  if (request.size) {
    asked = wxSize(static_cast<int>(request.size->width), static_cast<int>(request.size->height));
  } else {
    // An explicit size wins over percentages. Otherwise width defaults to 150% and height follows
    // width: 400 x 300 becomes 600 x 450 with nothing given, 800 x 600 with width 200, and 600 x
    // 360 with only height 120.
    const double width = request.width_percent.value_or(150);
    const double height = request.height_percent.value_or(width);
    asked = wxSize(static_cast<int>(std::lround(built.x * width / 100)),
                   static_cast<int>(std::lround(built.y * height / 100)));
  }
  // Both sides are drawn: the design side as the file gives it, the other as asked.
  for (const auto& [side, size] :
       {std::pair{"at design size", built}, {"after the resize", asked}}) {
    // Both limits apply: 5000 x 4000 passes the side test but its 20,000,000 pixels exceed
    // 16,777,216. Checking before Show means a refused size never puts a window up.
    if (size.x > kLargestSide || size.y > kLargestSide ||
        static_cast<long long>(size.x) * size.y > kLargestArea) {
      return BadInput(err, form_file + ": the window " + side + " would be " +
                               std::to_string(size.x) + " x " + std::to_string(size.y) +
                               " pixels; the picture is drawn up to " +
                               std::to_string(kLargestSide) + " pixels a side and " +
                               std::to_string(kLargestArea) + " pixels in all (4096 x 4096)");
    }
  }
  frame.Show();
  Settle([&] { return frame.IsShownOnScreen(); });
  const wxBitmap design = Capture(frame);
  frame.SetClientSize(asked);
  // If the frame never reaches the asked size, Settle times out and Capture uses the client size
  // it finds then.
  Settle([&] { return frame.GetClientSize() == asked; });
  const wxBitmap resized = Capture(frame);
  const std::string png = SideBySide(design, resized);
  if (png.empty()) return BadInput(err, *png_file + ": cannot draw the picture");
  auto written = WriteOutputFile(*png_file, png, {form_file}, "the picture");
  if (!written) return BadInput(err, written.error());
  return kDone;
}

}  // namespace morphel::tool
