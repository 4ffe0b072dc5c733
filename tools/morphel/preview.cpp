/*
 * Builds a form from its file in the in-memory runtime, sizes it as the options ask and reads back
 * where its controls end up. A session owns the runtime, the built form and the design layout; the
 * order is Open, Show, SizeTo, with the design taken out last. RunPreview keeps whole layouts and
 * returns them, while StreamPreview hands the controls to a sink one by one. A HostError thrown
 * while showing or sizing becomes a message, so callers see it as an unexpected value.
 */
#include "preview.h"

#include <algorithm>
#include <cmath>
#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include "command.h"
#include "file_details.h"
#include "leave_to_exit.h"
#include "morphel/control/morphel.h"
#include "morphel/frm/form_builder.h"
#include "morphel/frm/open_form.h"
#include "morphel/frm/reader.h"
#include "morphel/host/window_states.h"
#include "morphel/sim/runtime.h"

namespace morphel::tool {

namespace {

std::string Describe(const host::HostError& error) {
  std::string text =
      "error " + std::to_string(error.number()) + " (" + std::string(error.description()) + ")";
  if (!error.source().empty()) text += " in " + error.source();
  return text;
}

// The parsed file and the model are gone once the form is built: their pages go back to the
// system rather than count for the layouts read next, which are mostly allocated afresh.
void ReturnFreedMemory() {
#if defined(__GLIBC__)
  malloc_trim(0);
#endif
}

int WindowStateOf(sim::Form& form) {
  // A state that cannot be read as a number counts as 0 instead of failing the preview.
  return form.Peek("WindowState").value_or(host::Variant()).ToLong().value_or(0);
}

// The size percentages are taken of, in twips: an MDI form's outer size, another form's inner
// size. The file's, or for a form built maximized (whose normal size the runtime does not show)
// and for an MDI form the one its component recorded, which is what the component compares with.
std::pair<double, double> DesignSize(const frm::OpenedForm& opened, const FormLayout& design) {
  const control::Morphel& component = opened.component();
  // Both numbers must be above 0; with one missing, the sizes read from the design layout are used
  // instead.
  const bool recorded = component.FormScaleWidthDT() > 0 && component.FormScaleHeightDT() > 0;
  if (design.mdi) {
    if (!recorded) return {design.width.value, design.height.value};
    return {component.FormScaleWidthDT(), component.FormScaleHeightDT()};
  }
  if (design.window_state == host::kWindowNormal || !recorded) {
    return {design.inner_width_twips, design.inner_height_twips};
  }
  // The recorded inner size is in the form's scale units, so it is converted to twips to match the
  // other results.
  return {opened.form().FromScaleX(static_cast<float>(component.FormScaleWidthDT())),
          opened.form().FromScaleY(static_cast<float>(component.FormScaleHeightDT()))};
}

// The component's limits that held the form away from the outer size asked for.
std::vector<std::string> Clamps(const control::Morphel& component, std::pair<double, double> asked,
                                const FormLayout& layout) {
  std::vector<std::string> clamps;
  const auto check = [&](double wanted, double got, std::string_view axis, std::int32_t low,
                         std::int32_t high) {
    // Less than half a twip apart is rounding, not a limit. Asked for 3000 with a MinFormWidth of
    // 4000, the form reports 4000: the gap is 1000 and the result equals the limit, so
    // "MinFormWidth 4000" is listed. A limit of 0 or less is not considered, and a size that
    // differs for another reason adds nothing.
    if (std::abs(wanted - got) < 0.5) return;
    if (high > 0 && wanted > high && got == high) {
      clamps.push_back("MaxForm" + std::string(axis) + " " + std::to_string(high));
    } else if (low > 0 && wanted < low && got == low) {
      clamps.push_back("MinForm" + std::string(axis) + " " + std::to_string(low));
    }
  };
  check(asked.first, layout.width.value, "Width", component.MinFormWidth(),
        component.MaxFormWidth());
  check(asked.second, layout.height.value, "Height", component.MinFormHeight(),
        component.MaxFormHeight());
  return clamps;
}

}  // namespace

// What a session keeps alive. Members are destroyed in reverse order, so the opened form and the
// added component go before the module and the runtime they were built with; keep `opened` and
// `added` below those two.
struct FormSession::State {
  std::shared_ptr<const FileDetails> details;
  frm::CodePageChoice code_page;
  std::string file_name;
  sim::Runtime runtime;
  engine::Module module;
  std::optional<frm::OpenedForm> opened;
  sim::ControlPtr added;  // the component the tool added, left out of the layouts

  std::string Stopped(const host::HostError& error) const {
    return file_name + ": the component stopped with " + Describe(error);
  }
};

FormSession::FormSession(std::unique_ptr<State> state) : state_(std::move(state)) {}
// Defined here, where State is complete, because deleting it through a unique_ptr needs the full
// type.
FormSession::~FormSession() = default;

std::expected<std::unique_ptr<FormSession>, std::string> FormSession::Open(
    const frm::Document& document, const PreviewOptions& command) {
  return OpenWith(document, command);
}

std::expected<std::unique_ptr<FormSession>, std::string> FormSession::Open(
    frm::Document&& document, const PreviewOptions& command) {
  return OpenWith(std::move(document), command);
}

// One body for both Open overloads: a const document is passed on as it is and stays whole for the
// caller, while a moved one may be taken apart by OpenForm.
template <typename DocumentRef>
std::expected<std::unique_ptr<FormSession>, std::string> FormSession::OpenWith(
    DocumentRef&& document, const PreviewOptions& command) {
  auto state = std::make_unique<State>();
  // The details and the code page are read before the document is forwarded below, since a moved
  // document may no longer hold them.
  state->details = std::make_shared<const FileDetails>(document.form);
  state->code_page = document.code_page;
  state->file_name = command.form_file;
  state->runtime.journal().SetEnabled(false);
  frm::OpenOptions options;
  if (command.screen) {
    options.screen = frm::ScreenPixels{command.screen->width, command.screen->height};
  }
  if (command.design_screen) {
    options.design_screen =
        frm::ScreenPixels{command.design_screen->width, command.design_screen->height};
  }
  // The module's address is handed out here. It stays the same when `state` is moved into the
  // session, because only the pointer moves and the State stays where it is on the heap.
  options.module = &state->module;
  options.product_name = "morphel preview";
  auto opened = frm::OpenForm(std::forward<DocumentRef>(document), state->runtime,
                              command.form_file, options);
  if (!opened) return std::unexpected(opened.error());
  state->opened.emplace(std::move(*opened));
  const frm::OpenedForm& form = *state->opened;
  // Null when the file has a component of its own, and then the layouts leave nothing out.
  state->added = form.component_added() ? form.extender() : nullptr;
  // A form saved minimized previews as the window it is restored to: at its design size.
  const int saved_state = WindowStateOf(form.form());
  if (saved_state == host::kWindowMinimized) {
    (void)form.form().Set("WindowState", host::Variant(std::int16_t{host::kWindowNormal}));
  }
  // `form` refers into the State, not to the local pointer, so it can still be used after this
  // move.
  std::unique_ptr<FormSession> session(new FormSession(std::move(state)));
  // Read before Show and before any resize, so these are the design numbers that later percentages
  // are taken of.
  session->design_ = TakeLayout(form.form(), form.built().class_names, session->state_->added,
                                command.design_controls);
  if (command.design_controls) session->AddDetails(session->design_);
  session->design_.code_page = session->state_->code_page;
  // The layout was read after a minimized form was set to normal, so the state the file had is put
  // back here for the report.
  session->design_.saved_window_state = saved_state;
  return session;
}

std::expected<void, std::string> FormSession::Show() {
  try {
    state_->opened->form().Show();
  } catch (const host::HostError& error) {
    return std::unexpected(state_->Stopped(error));
  }
  return {};
}

std::expected<FormLayout, std::string> FormSession::SizeTo(const SizeRequest& request) {
  // With no sink the layout comes back holding its controls, which the details can then be added
  // to.
  auto layout = Size(request, nullptr);
  if (layout) AddDetails(*layout);
  return layout;
}

// The sink has received everything by the time this returns, so the layout itself is dropped.
// AddDetails is not called on this path, and `details` stays unset in what the sink gets.
std::expected<void, std::string> FormSession::SizeTo(const SizeRequest& request, LayoutSink& sink) {
  auto layout = Size(request, &sink);
  if (!layout) return std::unexpected(layout.error());
  return {};
}

// Shared by both SizeTo forms: works out the outer size asked for, resizes the form, then reads
// the layout back. With a sink the controls go there and the returned layout has none.
std::expected<FormLayout, std::string> FormSession::Size(const SizeRequest& request,
                                                         LayoutSink* sink) {
  const frm::OpenedForm& opened = *state_->opened;
  sim::Form& form = opened.form();
  FormLayout layout;
  try {
    // A size asked for is the normal window's.
    if (!request.empty() && WindowStateOf(form) != host::kWindowNormal) {
      (void)form.Set("WindowState", host::Variant(std::int16_t{host::kWindowNormal}));
    }
    // Stays unset for an empty request: the form is then not resized, and no limits are looked
    // for.
    std::optional<std::pair<double, double>> asked;  // outer size, twips
    if (request.size) {
      asked.emplace(request.size->width, request.size->height);
    } else if (request.width_percent && request.height_percent) {
      const auto [width, height] = DesignSize(opened, design_);
      const sim::FrameInsets frame = form.frame();
      // An MDI form's percentages are of its outer size.
      const double frame_width = form.mdi() ? 0 : frame.left + frame.right;
      const double frame_height = form.mdi() ? 0 : frame.top + frame.bottom;
      // Percentages apply to the inner size and the frame is added unscaled. An inner width of
      // 4000 twips at 150 percent, with a frame of 60 on each side, asks for 6000 + 120 = 6120.
      asked.emplace(width * *request.width_percent / 100 + frame_width,
                    height * *request.height_percent / 100 + frame_height);
    }
    if (asked) {
      (void)form.UserResize(static_cast<float>(asked->first), static_cast<float>(asked->second));
    }
    layout = TakeLayout(form, opened.built().class_names, state_->added, sink == nullptr);
    // A reference below 0 gives a percentage below 0, which the pass takes as no reference at
    // all: it places nothing, as for a reference of 0.
    if (auto percent = engine::ScaleWidthPercent(state_->module, form); percent && *percent >= 0) {
      layout.width_percent = *percent;
    }
    if (auto percent = engine::ScaleHeightPercent(state_->module, form); percent && *percent >= 0) {
      layout.height_percent = *percent;
    }
    layout.saved_window_state = design_.saved_window_state;
    layout.size_asked = !request.empty();
    // Compares the request with the size the form reports after the resize, so it has to follow
    // TakeLayout.
    if (asked) layout.clamps = Clamps(opened.component(), *asked, layout);
    layout.code_page = state_->code_page;
    if (sink != nullptr) {
      // The form's numbers go first, with percentages and clamps already filled in, as the sink
      // gets them just this once before the controls.
      sink->Form(layout);
      TakeControls(form, layout, opened.built().class_names, state_->added, *sink);
    }
  } catch (const host::HostError& error) {
    return std::unexpected(state_->Stopped(error));
  }
  return layout;
}

void FormSession::AddDetails(FormLayout& layout) const {
  state_->details->AddTo(layout);
  // The pictures and lists in the layout point into the details, so the layout shares ownership
  // and can outlive the session.
  layout.details = state_->details;
}

FormLayout FormSession::TakeDesign() {
  // Moves the design out, so its controls and texts are gone from the session afterwards; take it
  // once, after the last SizeTo.
  return std::move(design_);
}

std::vector<engine::ControlRecord> FormSession::Reference() const {
  return state_->module.registry.ControlRecords();
}

std::expected<PreviewResult, std::string> RunPreview(const PreviewOptions& command) {
  auto document = frm::ReadDocument(command.form_file, command.limits);
  if (!document) return std::unexpected(document.error().Message());
  if (command.warnings != nullptr) {
    // Reading notes are passed on before the form is opened, so they appear even if a later step
    // fails.
    for (const std::string& note : document->read_notes) Warn(*command.warnings, note);
  }
  PreviewResult result;
  // Without the document to show, the form is built from it taken apart: a large form's
  // document and model are not both kept beside the runtime's form.
  auto session = command.document ? FormSession::Open(*document, command)
                                  : FormSession::Open(std::move(*document), command);
  if (!session) return std::unexpected(session.error());
  ReturnFreedMemory();
  if (auto shown = (*session)->Show(); !shown) return std::unexpected(shown.error());
  auto resized = (*session)->SizeTo(command.request);
  if (!resized) return std::unexpected(resized.error());
  result.resized = std::move(*resized);
  // The records come from the session's module, so they are fetched before the session is reset
  // below.
  if (command.reference) result.reference = (*session)->Reference();
  result.design = (*session)->TakeDesign();
  session->reset();
  // Moved out only in the case where the session was opened from a const document; otherwise its
  // contents were already given to Open.
  if (command.document) result.document = std::move(*document);
  return result;
}

std::expected<void, std::string> StreamPreview(const PreviewOptions& command, LayoutSink& sink) {
  auto document = frm::ReadDocument(command.form_file, command.limits);
  if (!document) return std::unexpected(document.error().Message());
  if (command.warnings != nullptr) {
    for (const std::string& note : document->read_notes) Warn(*command.warnings, note);
  }
  PreviewOptions options = command;
  // Sizing needs just the design's own numbers, so its controls are not read, which spares memory
  // on a large form.
  options.design_controls = false;
  auto session = FormSession::Open(std::move(*document), options);
  if (!session) return std::unexpected(session.error());
  ReturnFreedMemory();
  if (auto shown = (*session)->Show(); !shown) return std::unexpected(shown.error());
  auto resized = (*session)->SizeTo(command.request, sink);
  // Handed over whether or not sizing succeeded; `resized` holds its own result or message and
  // does not need the session. The shared_ptr<void> made here keeps FormSession's deleter, so a
  // release at this point still runs the full teardown.
  LeaveToExit(std::move(*session));
  return resized;
}

}  // namespace morphel::tool
