// 'morphel check': every form of a project read, previewed at a few scales, and reported on one
// line each, on as many threads as there are cores it may run on.

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <charconv>
#include <chrono>
#include <condition_variable>
#include <iostream>
#include <mutex>
#include <thread>

#include <sched.h>

#include "builtin_commands.h"
#include "check_findings.h"
#include "form_sources.h"
#include "json_output.h"
#include "morphel/frm/reader.h"
#include "morphel/host/variant.h"
#include "preview.h"
#include "progress_bar.h"
#include "terminal_text.h"

namespace morphel::tool {

namespace {

// Parses the options, collects the forms and has a pool of threads preview them, then prints the
// outcome as lines of text or as one JSON document. Workers take forms by index and run CheckForm,
// which measures a form at design size first and compares the requested scales with that. Results
// go into slots guarded by one mutex, and the calling thread waits on a condition variable to
// print them in input order. The options are fixed before the threads start, because workers read
// them without a lock and reports point into them.
constexpr std::size_t kNamesShown = 3;
constexpr int kMostJobs = 1024;

// The cores this process may run on: a process pinned to two (taskset, a container's cpuset)
// gains nothing from more threads, and hardware_concurrency counts the whole machine.
unsigned UsableCores() {
  // The mask grows fourfold while the kernel answers EINVAL. With the usual CPU_SETSIZE of 1024,
  // the sizes tried are 1024, 4096, 16384 and 65536.
  for (int cpus = CPU_SETSIZE; cpus <= (1 << 16); cpus *= 4) {
    cpu_set_t* set = CPU_ALLOC(cpus);
    if (set == nullptr) break;
    // CPU_ALLOC takes a number of cores, but sched_getaffinity and CPU_COUNT_S take bytes.
    // CPU_ALLOC_SIZE gives the rounded size that both must be passed.
    const std::size_t size = CPU_ALLOC_SIZE(cpus);
    const bool read = sched_getaffinity(0, size, set) == 0;
    const int count = read ? CPU_COUNT_S(size, set) : 0;
    CPU_FREE(set);
    if (read) return static_cast<unsigned>(std::max(count, 1));
    if (errno != EINVAL) break;  // EINVAL: the kernel's mask is wider than this one
  }
  // hardware_concurrency may return 0 when the count is unknown, so the result is held to at least
  // 1.
  return std::max(std::thread::hardware_concurrency(), 1u);
}

struct Scale {
  SizeRequest request;
  std::string label;  // "50%", "150% x 120%"
};

// Filled by ReadCheckOptions and constant afterwards. It must outlive the reports, since every
// ScaleReport keeps a pointer to an element of `scales`.
struct CheckOptions {
  std::vector<Scale> scales;
  std::optional<PixelSize> screen, design_screen;
  unsigned jobs = 1;
  bool json = false;
  frm::ReadLimits limits;
};

struct ScaleReport {
  // Not owned: points into CheckOptions::scales, so that vector must not grow or move while
  // reports are in use.
  const Scale* scale = nullptr;
  // The percentages the window really reached, which can differ from those asked for in `scale`.
  // Without a value they are shown as "?" in text and null in JSON.
  std::optional<int> width_percent, height_percent;
  std::vector<std::string> clamps;
  Findings findings;
};

// What one form gave. `error` doubles as the state: an empty text means the form was read, so a
// refusal has to carry a message that is not empty.
struct FormReport {
  std::string file;
  std::string error;  // why it was refused; empty: read
  std::string form;
  frm::CodePageChoice code_page;
  std::size_t controls = 0;
  std::optional<int> width_percent, height_percent;  // at design size
  std::vector<ScaleReport> scales;
  std::vector<std::string> notes;  // what the .frx files could not give

  bool read() const { return error.empty(); }
  bool has_findings() const {
    return std::any_of(scales.begin(), scales.end(),
                       [](const ScaleReport& s) { return !s.findings.empty(); });
  }
  // An optional without a value compares unequal to 100, so a form whose percentages are unknown
  // counts as not at design size.
  bool at_design_size() const { return width_percent == 100 && height_percent == 100; }
};

// Turns the command line into options, or into the text of the first mistake found, which Check
// reports as a usage error.
std::expected<CheckOptions, std::string> ReadCheckOptions(const Arguments& arguments) {
  CheckOptions options;
  const std::string scales = arguments.Value("--scale").value_or("50,150");
  // A view into `scales`, which therefore has to stay alive and unchanged through the loop.
  std::string_view list = scales;
  while (true) {
    const auto comma = list.find(',');
    // With "50,150" the first comma is at 2: the item is "50" and three characters are dropped.
    // The next search finds no comma, so substr takes the whole rest, "150", and the loop ends.
    const std::string_view item = list.substr(0, comma);
    auto request = ParseScale(item, "--scale");
    if (!request) return std::unexpected(request.error());
    const std::string width = host::NumberText(*request->width_percent);
    const std::string height = host::NumberText(*request->height_percent);
    // Equal percentages are shortened to one: 50 by 50 gives "50%", while 150 by 120 gives "150% x
    // 120%".
    options.scales.push_back(
        {*request, width == height ? width + "%" : width + "% x " + height + "%"});
    if (comma == std::string_view::npos) break;
    list.remove_prefix(comma + 1);
  }
  auto screens = ScreensOption(arguments);
  if (!screens) return std::unexpected(screens.error());
  options.screen = screens->screen;
  options.design_screen = screens->design_screen;
  // The default stops at 64 threads even on a larger machine; an explicit --jobs may go up to
  // kMostJobs.
  options.jobs = std::clamp(UsableCores(), 1u, 64u);
  if (const auto jobs = arguments.Value("--jobs")) {
    int value = 0;
    const auto [end, ec] = std::from_chars(jobs->data(), jobs->data() + jobs->size(), value);
    // from_chars stops at the first character that is not part of the number, so the end is
    // compared as well: "4x" parses as 4 but is refused. A number too large for an int is reported
    // through `ec`.
    if (ec != std::errc{} || end != jobs->data() + jobs->size() || value < 1 || value > kMostJobs) {
      return std::unexpected("option --jobs needs a whole number from 1 to " +
                             std::to_string(kMostJobs) + ", got '" + *jobs + "'");
    }
    options.jobs = static_cast<unsigned>(value);
  }
  options.json = arguments.Has("--json");
  auto limits = ReadLimitsOption(arguments);
  if (!limits) return std::unexpected(limits.error());
  options.limits = *limits;
  return options;
}

// Opens one session per form and resizes it step by step: design size first, then the scales in
// the order given. The first step that fails turns the whole form into a refused one.
FormReport CheckForm(const FormSource& source, const CheckOptions& options) {
  FormReport report;
  report.file = source.path;
  if (!source.error.empty()) {
    report.error = source.error;
    return report;
  }
  // Scales measured before the failure are dropped, so a refused form lists none. What was filled
  // in earlier, such as notes, stays in the report.
  const auto fail = [&](std::string message) {
    report.error = std::move(message);
    report.scales.clear();
    return report;
  };
  auto document = frm::ReadDocument(source.path, options.limits);
  if (!document) return fail(document.error().Message());
  // The notes and the code page are copied out here because the document is moved into the session
  // below.
  report.notes = document->read_notes;
  report.notes.insert(report.notes.end(), document->data_notes.begin(), document->data_notes.end());
  report.code_page = document->code_page;
  PreviewOptions preview{source.path, options.screen, options.design_screen, {}, options.limits};
  preview.design_controls = false;
  auto session = FormSession::Open(std::move(*document), preview);
  if (!session) return fail(session.error());
  if (auto shown = (*session)->Show(); !shown) return fail(shown.error());
  SizeRequest design_size;
  design_size.width_percent = design_size.height_percent = 100;
  // The baseline for FindingsAt: each scale is compared with this result, so that only what
  // scaling changed is reported.
  auto design = (*session)->SizeTo(design_size);
  if (!design) return fail(design.error());
  report.form = design->name;
  report.controls = design->controls.size();
  report.width_percent = design->width_percent;
  report.height_percent = design->height_percent;
  for (const Scale& scale : options.scales) {
    auto scaled = (*session)->SizeTo(scale.request);
    if (!scaled) return fail(scaled.error());
    report.scales.push_back({&scale, scaled->width_percent, scaled->height_percent, scaled->clamps,
                             FindingsAt(*design, *scaled)});
  }
  return report;
}

// Nothing a form does stops the others.
FormReport CheckFormSafely(const FormSource& source, const CheckOptions& options) {
  // An exception that leaves a thread's function ends the whole process, so it becomes a refusal
  // of this form here. The report CheckForm was filling is lost with it, hence the new one with
  // the path set again.
  try {
    return CheckForm(source, options);
  } catch (const std::exception& error) {
    FormReport report;
    report.file = source.path;
    report.error = source.path + ": stopped: " + error.what();
    return report;
  }
}

std::string Percentages(std::optional<int> width, std::optional<int> height) {
  const auto text = [](std::optional<int> v) { return v ? std::to_string(*v) + "%" : "?"; };
  return text(width) + " x " + text(height);
}

// "2 at size 0 (lblA, lblB)".
std::string Counted(const std::vector<std::string>& names, std::string_view one,
                    std::string_view many) {
  // Names beyond kNamesShown are only counted: five names a to e at size 0 give "5 at size 0 (a,
  // b, c, 2 more)".
  std::string out =
      std::to_string(names.size()) + " " + std::string(names.size() == 1 ? one : many) + " (";
  for (std::size_t i = 0; i < names.size() && i < kNamesShown; ++i) {
    if (i > 0) out += ", ";
    out += names[i];
  }
  if (names.size() > kNamesShown)
    out += ", " + std::to_string(names.size() - kNamesShown) + " more";
  return out + ")";
}

// The text for one form. It can span several lines, since each note follows on an indented line of
// its own.
std::string FormLine(const FormReport& report, std::size_t path_width) {
  if (!report.read()) return "refused  " + Printable(report.error);
  std::string path = Printable(report.file);
  // Pads only: the max keeps a path longer than the column whole instead of cutting it.
  path.resize(std::max(path.size(), path_width), ' ');
  std::string line =
      "read     " + path + "  " + Percentages(report.width_percent, report.height_percent) + "  " +
      std::to_string(report.controls) + (report.controls == 1 ? " control" : " controls");
  for (const ScaleReport& s : report.scales) {
    if (s.findings.empty()) continue;
    std::vector<std::string> parts;
    if (!s.findings.zero_size.empty()) {
      parts.push_back(Counted(s.findings.zero_size, "at size 0", "at size 0"));
    }
    if (!s.findings.outside.empty()) {
      parts.push_back(
          Counted(s.findings.outside, "outside its container", "outside their containers"));
    }
    if (!s.findings.small_fonts.empty()) {
      parts.push_back(
          Counted(s.findings.small_fonts, "font below 4 points", "fonts below 4 points"));
    }
    line += "  at " + s.scale->label + ": ";
    for (std::size_t i = 0; i < parts.size(); ++i)
      line += (i > 0 ? ", " : "") + Printable(parts[i]);
  }
  for (const std::string& note : report.notes) line += "\n         note: " + Printable(note);
  return line;
}

// `read` and `refused` add up to the number of reports. `findings` and `off_design` count forms,
// not single findings, and only forms that were read; one form can be in both.
struct Totals {
  std::size_t read = 0, refused = 0, findings = 0, off_design = 0;
};

Totals Count(const std::vector<FormReport>& reports) {
  Totals totals;
  for (const FormReport& r : reports) {
    if (!r.read()) {
      ++totals.refused;
      continue;
    }
    ++totals.read;
    if (r.has_findings()) ++totals.findings;
    if (!r.at_design_size()) ++totals.off_design;
  }
  return totals;
}

// Gives, for example, "2 forms: 1 read, 1 refused; 1 with findings at 50%, 150%; 0 not at 100% x
// 100% at design size (0.12 s, 2 threads)".
std::string Summary(const std::vector<FormReport>& reports, const CheckOptions& options,
                    double seconds, unsigned threads) {
  const Totals totals = Count(reports);
  std::string scales;
  for (const Scale& s : options.scales) scales += (scales.empty() ? "" : ", ") + s.label;
  char time[32];
  std::snprintf(time, sizeof time, "%.2f", seconds);
  return std::to_string(reports.size()) + (reports.size() == 1 ? " form: " : " forms: ") +
         std::to_string(totals.read) + " read, " + std::to_string(totals.refused) + " refused; " +
         std::to_string(totals.findings) + " with findings at " + scales + "; " +
         std::to_string(totals.off_design) + " not at 100% x 100% at design size (" + time +
         " s, " + std::to_string(threads) + (threads == 1 ? " thread)" : " threads)");
}

std::string JsonList(const std::vector<std::string>& items) {
  std::string out = "[";
  for (std::size_t i = 0; i < items.size(); ++i) out += (i > 0 ? ", " : "") + JsonString(items[i]);
  return out + "]";
}

std::string JsonNumber(std::optional<int> value) {
  return value ? std::to_string(*value) : std::string("null");
}

// Builds the document as text. Read and refused forms have the same keys, with null where a
// refused form has no value, so a consumer need not test for missing ones.
std::string Json(const std::vector<FormReport>& reports, double seconds, unsigned threads) {
  std::string out = "{\"forms\": [";
  for (std::size_t i = 0; i < reports.size(); ++i) {
    const FormReport& r = reports[i];
    out += i > 0 ? ",\n  {" : "\n  {";
    out += "\"file\": " + JsonString(r.file);
    out += ", \"read\": " + std::string(r.read() ? "true" : "false");
    out += ", \"error\": " + (r.read() ? std::string("null") : JsonString(r.error));
    out += ", \"form\": " + (r.read() ? JsonString(r.form) : std::string("null"));
    out += ", " + (r.read() ? CodePageJson(r.code_page)
                            : std::string("\"code_page\": null, \"code_page_reason\": null"));
    out += ", \"controls\": " + std::to_string(r.controls);
    out += ", \"width_percent\": " + JsonNumber(r.width_percent);
    out += ", \"height_percent\": " + JsonNumber(r.height_percent);
    out += ", \"scales\": [";
    for (std::size_t k = 0; k < r.scales.size(); ++k) {
      const ScaleReport& s = r.scales[k];
      out += k > 0 ? ", {" : "{";
      // The scale pair is what was asked for, the percent pair below what the window reached. Both
      // optionals are dereferenced unchecked, as ReadCheckOptions already did when it made the
      // label.
      out += "\"width_scale\": " + host::NumberText(*s.scale->request.width_percent);
      out += ", \"height_scale\": " + host::NumberText(*s.scale->request.height_percent);
      out += ", \"width_percent\": " + JsonNumber(s.width_percent);
      out += ", \"height_percent\": " + JsonNumber(s.height_percent);
      out += ", \"clamped\": " + JsonList(s.clamps);
      out += ", \"zero_size\": " + JsonList(s.findings.zero_size);
      out += ", \"outside\": " + JsonList(s.findings.outside);
      out += ", \"small_fonts\": " + JsonList(s.findings.small_fonts);
      out += "}";
    }
    out += "], \"notes\": " + JsonList(r.notes) + "}";
  }
  const Totals totals = Count(reports);
  char time[32];
  std::snprintf(time, sizeof time, "%.3f", seconds);
  out += reports.empty() ? "]" : "\n]";
  out += ", \"summary\": {\"forms\": " + std::to_string(reports.size()) +
         ", \"read\": " + std::to_string(totals.read) +
         ", \"refused\": " + std::to_string(totals.refused) +
         ", \"with_findings\": " + std::to_string(totals.findings) +
         ", \"not_at_design_size\": " + std::to_string(totals.off_design) +
         ", \"seconds\": " + time + ", \"threads\": " + std::to_string(threads) + "}}\n";
  return out;
}

// Returns kDone only if no form was refused; findings alone do not change the exit code. The time
// measured starts after the forms have been found.
int Check(const Arguments& arguments, std::ostream& out, std::ostream& err) {
  auto options = ReadCheckOptions(arguments);
  if (!options) return UsageError(err, options.error());
  const std::vector<FormSource> sources =
      FindForms(arguments.operands(), options->limits.max_bytes);
  if (sources.empty()) return BadInput(err, "no form files found");
  const auto start = std::chrono::steady_clock::now();

  const std::size_t count = sources.size();
  // Never more threads than forms. Both numbers are at least 1 here, so at least one worker runs
  // and the printing loop below cannot wait for nobody.
  const unsigned threads = static_cast<unsigned>(std::min<std::size_t>(options->jobs, count));
  // Sized once and not resized while the workers run, so an index stays valid as a form's slot.
  std::vector<FormReport> reports(count);
  // vector<bool> packs its elements into shared bytes, so even writes to different indexes need
  // the mutex.
  std::vector<bool> ready(count, false);
  std::size_t done = 0;
  std::mutex mutex;
  std::condition_variable finished;
  std::atomic<std::size_t> next{0};
  const auto work = [&] {
    // The atomic increment hands each index to exactly one worker. A worker ends when it draws an
    // index at or past `count`.
    for (std::size_t i = next++; i < count; i = next++) {
      // The slow part runs without the lock; only storing the result is serialized.
      FormReport report = CheckFormSafely(sources[i], *options);
      {
        std::lock_guard lock(mutex);
        reports[i] = std::move(report);
        ready[i] = true;
        ++done;
      }
      // One waiter is enough to wake: only the calling thread waits on this.
      finished.notify_one();
    }
  };
  // Declared after the state the workers use, so it is destroyed first. Its jthreads are then
  // joined before that state goes away, also when an exception leaves this function.
  std::vector<std::jthread> pool;
  for (unsigned t = 0; t < threads; ++t) pool.emplace_back(work);

  // Lines in the order the forms were named, each as soon as it and those before it are done.
  std::size_t path_width = 0;
  for (const FormSource& s : sources) {
    // Measured on the printable text, as FormLine pads that. The cap of 60 keeps one very long
    // path from widening the column for all.
    path_width = std::max(path_width, std::min<std::size_t>(Printable(s.path).size(), 60));
  }
  // The bar is drawn only if `err` is the real error stream and a terminal, not when a caller
  // passes another stream.
  ProgressBar bar(err, &err == &std::cerr && ErrorStreamIsTerminal(), count, "forms");
  std::size_t printed = 0;
  while (printed < count) {
    std::vector<std::string> lines;
    std::size_t now_done = 0;
    {
      std::unique_lock lock(mutex);
      const std::size_t seen = done;
      // Wakes for the next form to print or for any newly finished one. If form 1 ends before form
      // 0, no line is printed but the bar moves on; once form 0 ends, both lines come out
      // together.
      finished.wait(lock, [&] { return ready[printed] || done != seen; });
      for (; printed < count && ready[printed]; ++printed) {
        if (!options->json) lines.push_back(FormLine(reports[printed], path_width));
      }
      now_done = done;
    }
    if (!lines.empty()) {
      // The bar is taken off before the lines are written, as both may appear on the same
      // terminal.
      bar.Clear();
      for (const std::string& line : lines) out << line << "\n";
      out << std::flush;
    }
    bar.Update(now_done);
  }
  // Clearing joins the threads, so from here on the reports are read without the lock.
  pool.clear();
  bar.Clear();
  const double seconds =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  if (options->json) {
    out << Json(reports, seconds, threads);
  } else {
    out << Summary(reports, *options, seconds, threads) << "\n";
  }
  return Count(reports).refused == 0 ? kDone : kBadInput;
}

}  // namespace

// Describes the command to the tool and names Check as the function to run. The defaults in the
// help text are plain words: change them together with ReadCheckOptions. The largest size_t as
// `max_operands` leaves the number of operands practically unlimited.
Command CheckCommand() {
  return Command{
      .name = "check",
      .usage =
          "FORM.frm... | FOLDER | PROJECT.vbp [--scale PCT,PCT...]\n"
          "[--screen WxH] [--design-screen WxH] [--jobs N] [--json]\n"
          "[--max-file-size MB] [--code-page N]",
      .summary =
          "check    reads every form (a folder's .frm files, a project's Form= lines), previews "
          "each\n"
          "         at its design size and at each scale, and prints one line per form: read "
          "or\n"
          "         refused with its line, the percentages at design size, and what scaling "
          "did that\n"
          "         the design did not: controls at width or height 0, outside their container, "
          "fonts\n"
          "         below 4 points. Then a summary. Exit code 1 when a form was refused.",
      .options =
          {
              {"--scale", "LIST",
               "percentages to preview at, PCT or WPCTxHPCT, comma-separated\n(default: 50,150)"},
              {"--screen", "WxH", "the screen they run on, in pixels (default: the design screen)"},
              {"--design-screen", "WxH", "the screen they were designed on"},
              {"--jobs", "N", "forms read at once (default: one per core)"},
              {"--json", "", "print the results as JSON instead of lines"},
              MaxFileSizeOption(),
              CodePageOption(),
          },
      .operand = "form file, folder or project",
      .min_operands = 1,
      .max_operands = static_cast<std::size_t>(-1),
      .run = Check,
  };
}

}  // namespace morphel::tool
