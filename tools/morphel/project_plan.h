#pragma once
// What a converted project is made of, form by form: the Designer file and its pictures, the
// class's slots for the event procedures, and what the conversion could not carry. Planned from
// the form files with Qt; written out as text without it.

#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace morphel::tool {

// One connection of a signal to a slot: `ui_->cmdOK` or `tmrClock` (a timer of the class),
// `&QClass::signal`.
struct Connection {
  std::string sender;
  std::string signal;
  std::optional<int> index;  // the control array's Index handed to the slot
};

// An event procedure of the form's code, as a slot whose body is the procedure as a comment.
struct Handler {
  std::string name;     // the slot: a C++ identifier
  std::string written;  // the procedure's name as the code has it
  bool takes_index = false;
  bool at_load = false;  // Form_Load: called once the form is set up
  std::vector<std::string> code;
  std::vector<Connection> connections;
};

// A Timer of the form, which has no window: a QTimer of the class.
struct TimerPlan {
  std::string name;  // an identifier, unique among the form's names
  int interval = 0;  // milliseconds; 0 never fires
  bool enabled = true;
};

struct FilePicture {
  std::string file_name;  // beside the Designer file
  std::string png;
};

struct FormPlan {
  std::string source;    // the form file as the project names it
  std::string written;   // the form's name as the file has it
  std::string name;      // its class, its Designer file's and its files' stem
  std::string ui_class;  // QMainWindow or QWidget: what the Designer file's top widget is
  bool mdi = false;
  bool mdi_child = false;
  int window_state = 0;  // 0 normal, 1 minimized, 2 maximized
  std::string designer;  // the .ui text
  std::vector<FilePicture> pictures;
  std::vector<Handler> handlers;
  std::vector<TimerPlan> timers;
  std::vector<std::string> other_code;   // declarations and general procedures, as written
  std::vector<std::string> mdi_dropped;  // an MDI form's controls, which its area replaces

  // What was not carried, each entry naming the control (and its class or the property's).
  std::vector<std::string> placeholders;  // "grdData (MSFlexGridLib.MSFlexGrid)"
  std::vector<std::string> windowless;    // "dlgOpen (MSComDlg.CommonDialog)"
  std::map<std::string, std::vector<std::string>> dropped_properties;  // property -> controls
  std::vector<std::string> unconnected;                      // procedures without a signal
  std::vector<std::pair<std::string, std::string>> renamed;  // as written -> identifier
  std::vector<std::string> data_notes;                       // what the .frx could not give
  std::vector<std::string> read_notes;  // what the reader left out of the form file
};

struct LeftOut {
  std::string source;
  std::string why;  // one line, naming the file
};

struct ProjectPlan {
  std::string project;       // the .vbp as given
  std::string name;          // the program's target: a C++ identifier
  std::string startup;       // the class shown first
  std::string startup_note;  // why that form starts (Sub Main, no Startup line), or empty
  std::vector<FormPlan> forms;
  std::vector<LeftOut> left_out;
  std::vector<std::string> not_converted;  // the project's other files: modules, classes ...
  // The ActiveX controls its Object= lines reference: "MSCOMCTL.OCX ({831FDD16-...}#2.0#0)".
  std::vector<std::string> activex;
};

}  // namespace morphel::tool
