/*
 * Turns a project file and the forms it names into a folder of generated sources. ConvertProject
 * checks the options and the output folder first, then plans each form under an offscreen
 * QApplication, and only then reads the project's own lines for its name, startup form and
 * unconverted parts. All of it gathers in one ProjectPlan, from which ProjectFiles makes the files
 * to write. A form that fails is noted in the plan and the others go on, so a run can write a
 * project and still return kBadInput.
 */
#include "project_convert.h"

#include <QApplication>
#include <cstdlib>
#include <filesystem>
#include <ostream>
#include <sstream>

#include "form_sources.h"
#include "morphel/host/names.h"
#include "option_values.h"
#include "output_file.h"
#include "posted_events.h"
#include "project_files.h"
#include "project_form.h"
#include "qt_notes.h"
#include "trimmed.h"

namespace morphel::tool {

namespace {

namespace fs = std::filesystem;

struct ProjectLines {
  std::string startup;  // as the project has it, quotes taken off
  std::string name;
  std::vector<std::string> not_forms;  // "modMain (modMain.bas)": code the tool does not convert
  std::vector<std::string> objects;    // "MSCOMCTL.OCX ({831FDD16-...}#2.0#0)"
};

// The project's Startup= and Name= lines (the forms come from FindForms).
ProjectLines ReadProjectLines(const std::string& project, std::uint64_t max_bytes) {
  // A project that cannot be read gives empty lines, not an error; the caller then falls back to
  // the file's stem as the name and to the first form as the startup.
  ProjectLines found;
  auto contents = frm::ReadFileBytes(project, max_bytes);
  if (!contents) return found;
  // Left in place, the mark would stick to the first line's key, which would then match none of
  // the names below.
  if (contents->starts_with("\xEF\xBB\xBF")) contents->erase(0, 3);  // as FindForms does
  std::istringstream in(std::move(*contents));
  std::string line;
  while (std::getline(in, line)) {
    const std::string_view text = Trimmed(line);
    const auto equals = text.find('=');
    if (equals == std::string_view::npos) continue;
    const std::string key = host::AsciiLower(Trimmed(text.substr(0, equals)));
    std::string value(Trimmed(text.substr(equals + 1)));
    // The size check keeps a lone quote from counting as both the opening and the closing one,
    // where size() - 2 would wrap around.
    if (value.size() >= 2 && value.front() == '"' && value.back() == '"') {
      value = value.substr(1, value.size() - 2);
    }
    // An ActiveX project without a startup object says "(None)".
    if (key == "startup" && found.startup.empty() && value != "(None)") found.startup = value;
    // Module=modMain; modMain.bas, Class=..., UserControl=ctlGauge.ctl, ...
    if (key == "module" || key == "class" || key == "usercontrol" || key == "userdocument" ||
        key == "propertypage" || key == "designer" || key == "relateddoc" || key == "resfile32") {
      found.not_forms.push_back(value);
    }
    if (key == "name" && found.name.empty()) found.name = value;
    // Object={831FDD16-0C5C-11D2-A9FC-0000F8754DA1}#2.0#0; MSCOMCTL.OCX
    if (key == "object" && !value.empty()) {
      // With a semicolon the file name goes first and the id into brackets: "{831FDD16-...}#2.0#0;
      // MSCOMCTL.OCX" becomes "MSCOMCTL.OCX ({831FDD16-...}#2.0#0)". Without one, substr(0, npos)
      // takes the whole value as the id, and it is kept alone.
      const auto semicolon = value.find(';');
      const std::string_view file = semicolon == std::string::npos
                                        ? std::string_view()
                                        : Trimmed(std::string_view(value).substr(semicolon + 1));
      const std::string_view id = Trimmed(std::string_view(value).substr(0, semicolon));
      found.objects.push_back(file.empty() ? std::string(id)
                                           : std::string(file) + " (" + std::string(id) + ")");
    }
  }
  return found;
}

// Refuses a folder that holds anything already, unless asked to write into it.
std::string OutputFolderProblem(const std::string& folder, bool force) {
  // An empty result means the folder may be used. One that does not exist yet passes, as
  // ConvertProject creates it when it writes; a path that is not a folder is refused even with
  // --force.
  std::error_code error;
  const fs::file_status status = fs::status(folder, error);
  if (!fs::exists(status)) return "";
  if (!fs::is_directory(status)) return folder + ": the output is not a folder";
  if (force) return "";
  // is_empty returns false when it fails, so a folder that cannot be listed is refused like a full
  // one.
  if (!fs::is_empty(folder, error) || error) {
    return folder + ": the output folder is not empty; --force writes into it";
  }
  return "";
}

// The form shown first: the project's Startup form, else the first; with why when not the
// project's own choice.
void ChooseStartup(ProjectPlan& plan, const std::string& startup) {
  // Needs at least one planned form, which ConvertProject makes sure of before the call. The first
  // form is set as the answer at once, so the paths below only replace it or add the note saying
  // why it stands.
  plan.startup = plan.forms.front().name;
  if (host::SameName(startup, "Sub Main")) {
    plan.startup_note =
        "The project starts in Sub Main, which is code: its first form is shown in its place; "
        "port Sub Main into main.cpp.";
    return;
  }
  for (const FormPlan& form : plan.forms) {
    // The project's spelling is compared with the name as written, but the plan gets form.name,
    // the one the generated code uses.
    if (!startup.empty() && host::SameName(form.written, startup)) {
      plan.startup = form.name;
      return;
    }
  }
  plan.startup_note = startup.empty()
                          ? "The project names no startup form: its first form is shown."
                          : "The project's startup form " + startup +
                                " was not converted: its first form is shown.";
}

}  // namespace

int ConvertProject(const Arguments& arguments, std::ostream& err) {
  const std::string project = arguments.operands().front();
  const std::string folder = *arguments.Value("--output");
  auto limits = ReadLimitsOption(arguments);
  if (!limits) return UsageError(err, limits.error());
  // Checked before any form is read, so a folder that may not be written to costs no conversion
  // work.
  if (const std::string problem = OutputFolderProblem(folder, arguments.Has("--force"));
      !problem.empty()) {
    return BadInput(err, problem);
  }
  const std::vector<FormSource> sources = FindForms({project}, limits->max_bytes);
  // A single source that is the project itself and carries an error means the project could not be
  // read, so this is a failure of the whole run and not one form left out.
  if (sources.size() == 1 && sources.front().path == project && !sources.front().error.empty()) {
    return BadInput(err, sources.front().error);
  }
  if (sources.empty()) return BadInput(err, project + ": the project names no form");

  // The widgets are built, never shown.
  if (std::getenv("QT_QPA_PLATFORM") == nullptr) qputenv("QT_QPA_PLATFORM", "offscreen");
  QuietQtNotes();
  int argc = 1;
  char program[] = "morphel";
  char* argv[] = {program, nullptr};
  // QApplication keeps references to argc and argv, so both are declared before it and outlive it.
  // The platform is set in the environment beforehand because the constructor is what reads it.
  QApplication app(argc, argv);

  ProjectPlan plan;
  plan.project = project;
  // One set serves all the forms, so that their class names are kept apart from each other. The
  // reserved names must go in before the first PlanForm call.
  IdentifierSet classes;
  // The generated program's own names, and files beside the forms'.
  for (const char* own : {"forms", "startup", "pictures"}) classes.Reserve(own);
  for (const FormSource& source : sources) {
    if (!source.error.empty()) {
      plan.left_out.push_back({source.path, source.error});
      continue;
    }
    auto form = PlanForm(source.path, *limits, classes);
    if (!form) {
      plan.left_out.push_back({source.path, form.error()});
      continue;
    }
    for (const std::string& note : form->read_notes) Warn(err, note);
    plan.forms.push_back(std::move(*form));
  }
  DeliverPostedEvents();
  // BadInput is used here for its message alone; the exit code is chosen by the code that calls
  // this.
  const auto report_left_out = [&] {
    for (const LeftOut& out : plan.left_out) BadInput(err, out.why);
  };
  if (plan.forms.empty()) {
    report_left_out();
    return BadInput(err, project + ": no form of the project could be read; nothing was written");
  }
  const ProjectLines lines = ReadProjectLines(project, limits->max_bytes);
  // A set apart from the classes: the project's name has to avoid CMake's targets, not the names
  // of its forms.
  IdentifierSet target;
  // The names CMake keeps for its own targets (a project called Install or Test, say) would
  // stop the generated project from configuring.
  for (const char* cmake : {"all", "clean", "help", "install", "test", "package", "package_source",
                            "edit_cache", "rebuild_cache", "list_install_components"}) {
    target.Reserve(cmake);
  }
  plan.name =
      target.Take(lines.name.empty() ? fs::path(project).stem().string() : lines.name, "App");
  ChooseStartup(plan, lines.startup);
  plan.not_converted = lines.not_forms;
  plan.activex = lines.objects;

  // The forms that were left out are listed as well, since they are still input files of this run.
  std::vector<std::string> inputs{project};
  for (const FormSource& source : sources) inputs.push_back(source.path);
  std::error_code error;
  for (const ProjectFile& file : ProjectFiles(plan)) {
    const fs::path parent = (fs::path(folder) / file.path).parent_path();
    // Called for each file, though many share a folder: a folder that already exists is no error.
    fs::create_directories(parent, error);
    if (error)
      return BadInput(err, parent.string() + ": cannot make the folder: " + ReasonOf(error));
    // The first failure ends the run, and files written before it stay in the folder.
    auto written =
        WriteOutputFile((fs::path(folder) / file.path).string(), file.contents, inputs, "the file");
    if (!written) return BadInput(err, written.error());
  }
  // The project has been written by now, but the exit code still tells a script that it is
  // incomplete.
  if (!plan.left_out.empty()) {
    report_left_out();
    return kBadInput;
  }
  return kDone;
}

}  // namespace morphel::tool
