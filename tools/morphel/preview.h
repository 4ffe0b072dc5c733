#pragma once
// Runs a form file in the in-memory runtime with its Morphel component, as the tool's commands
// need it.

#include <expected>
#include <memory>
#include <string>

#include "layout.h"
#include "morphel/engine/module.h"
#include "morphel/frm/document.h"
#include "option_values.h"

namespace morphel::tool {

struct PreviewOptions {
  std::string form_file;
  std::optional<PixelSize> screen;         // pixels; unset: the design screen
  std::optional<PixelSize> design_screen;  // pixels; unset: from the file, else 1024x768
  SizeRequest request;                     // then size the form so; empty: leave it
  frm::ReadLimits limits;                  // what the file may ask of the reader
  // What to keep beyond the resized layout: a large form's layouts and records take more memory
  // than the runtime form itself, so a command keeps only what it prints.
  bool design_controls = true;  // the design layout's controls (else only the form's own numbers)
  bool reference = true;        // the layout the component captured
  bool document = true;         // the parsed file
  std::ostream* warnings = nullptr;  // told what the reader left out of the file
};

struct PreviewResult {
  frm::Document document;
  FormLayout design;   // as the file lays it out, before the component runs
  FormLayout resized;  // after Load, the first Resize and the requested size
  std::vector<engine::ControlRecord> reference;  // the layout the component captured
};

// A form file's form opened in an in-memory runtime and engine state of its own (so sessions
// on different threads share nothing), with its component bound.
class FormSession {
 public:
  // Builds the form; it is not shown yet. The error is one line naming the file.
  static std::expected<std::unique_ptr<FormSession>, std::string> Open(
      const frm::Document& document, const PreviewOptions& options);
  // The same, taking the document apart as it builds: a large form needs far less memory.
  static std::expected<std::unique_ptr<FormSession>, std::string> Open(
      frm::Document&& document, const PreviewOptions& options);
  ~FormSession();
  FormSession(const FormSession&) = delete;
  FormSession& operator=(const FormSession&) = delete;

  // As the file lays it out, before the component has run.
  const FormLayout& design() const { return design_; }
  // Raises Load and the first Resize.
  std::expected<void, std::string> Show();
  // Sizes the shown form as asked (a form shown maximized or minimized is first shown normal;
  // an empty request leaves it) and reads where everything is.
  std::expected<FormLayout, std::string> SizeTo(const SizeRequest& request);
  // The same, the layout handed to `sink` as it is read, without what only the file knows
  // (pictures, tab and column captions), which only a picture of the form shows.
  std::expected<void, std::string> SizeTo(const SizeRequest& request, LayoutSink& sink);
  // The layout the component captured.
  std::vector<engine::ControlRecord> Reference() const;
  // Hands the design layout over; the session is done with it after the last SizeTo.
  FormLayout TakeDesign();

 private:
  struct State;
  template <typename DocumentRef>
  static std::expected<std::unique_ptr<FormSession>, std::string> OpenWith(
      DocumentRef&& document, const PreviewOptions& options);
  explicit FormSession(std::unique_ptr<State> state);
  std::expected<FormLayout, std::string> Size(const SizeRequest& request, LayoutSink* sink);
  // What only the file knows: tab and column captions, pictures, list items.
  void AddDetails(FormLayout& layout) const;
  std::unique_ptr<State> state_;
  FormLayout design_;
};

// Bad input (unreadable file, a form that cannot be built, a component that refuses its stored
// properties) gives a one-line message.
std::expected<PreviewResult, std::string> RunPreview(const PreviewOptions& command);

// The resized layout alone, handed to `sink` as it is read: what a large form needs least
// memory for. The session is left to the process's end (see LeaveToExit).
std::expected<void, std::string> StreamPreview(const PreviewOptions& command, LayoutSink& sink);

}  // namespace morphel::tool
