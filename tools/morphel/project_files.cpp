/*
 * Turns a finished ProjectPlan into the files of a buildable Qt program, returned as path and
 * contents pairs; nothing here writes to disk. ProjectFiles runs the helpers in turn and keeps no
 * state between them, so files that name each other agree because they ask the same questions of
 * the plan. For each form, Header and Source write the two halves of one class, and BaseClass and
 * InsideMdi settle its base and constructor for both. StartupSource then creates those classes,
 * and CMakeLists lists the same paths that ProjectFiles emits. A change to a name, a path or a
 * signature in one helper therefore has to be made in the others too.
 */
#include "project_files.h"

#include <algorithm>

#include "project_code.h"
#include "project_docs.h"
#include "terminal_text.h"

namespace morphel::tool {

namespace {

// Matches the class name (`name`, not `written`), letter case included. The result points into
// plan.forms, which lets StartupSource compare forms by address; null means no form has that name.
const FormPlan* FindForm(const ProjectPlan& plan, const std::string& name) {
  for (const FormPlan& form : plan.forms) {
    if (form.name == name) return &form;
  }
  return nullptr;
}

// The first MDI form in plan order is the one that hosts the child forms, even if the project
// holds a second.
const FormPlan* MdiForm(const ProjectPlan& plan) {
  for (const FormPlan& form : plan.forms) {
    if (form.mdi) return &form;
  }
  return nullptr;
}

// A child form needs the project's MDI form to live in; without one it is a window of its own.
bool InsideMdi(const ProjectPlan& plan, const FormPlan& form) {
  // The answer picks the constructor, QMdiArea* or QWidget*, in the header, the source and the
  // startup code alike. Asking it differently in one of them would give a program that does not
  // compile.
  return form.mdi_child && MdiForm(plan) != nullptr;
}

// An MDI form must be a QMainWindow because its constructor calls setCentralWidget, whatever class
// the root of its .ui has. Other forms derive from the root's own class, which is what setupUi
// takes.
std::string BaseClass(const FormPlan& form) {
  return form.mdi ? "QMainWindow" : form.ui_class;
}

std::string CMakeLists(const ProjectPlan& plan) {
  std::string sources;
  bool pictures = false;
  for (const FormPlan& form : plan.forms) {
    sources += "  forms/" + form.name + ".h\n  forms/" + form.name + ".cpp\n  forms/" + form.name +
               ".ui\n";
    pictures = pictures || !form.pictures.empty();
  }
  // Must hold in the same case as in ProjectFiles, which emits the .qrc only if some form has a
  // picture; CMake stops at a listed source that does not exist.
  if (pictures) sources += "  forms/pictures.qrc\n";
  // Goes in verbatim as the project name and the executable target, and as the stem of the
  // library: "Shop" gives Shop and Shop_forms. It has to be a valid CMake target name already.
  const std::string& name = plan.name;
  return "# Converted from " + Printable(plan.project) +
         " by morphel convert.\n"
         "cmake_minimum_required(VERSION 3.25)\n"
         "project(" +
         name +
         " LANGUAGES CXX)\n"
         "\n"
         "set(CMAKE_CXX_STANDARD 23)\n"
         "set(CMAKE_CXX_STANDARD_REQUIRED ON)\n"
         "set(CMAKE_AUTOMOC ON)\n"
         "set(CMAKE_AUTOUIC ON)\n"
         "set(CMAKE_AUTORCC ON)\n"
         "find_package(Qt6 REQUIRED COMPONENTS Widgets)\n"
         "# An installed Morphel; a tree that builds Morphel itself may provide the target.\n"
         "if(NOT TARGET morphel::qt)\n"
         "  find_package(morphel REQUIRED COMPONENTS qt)\n"
         "endif()\n"
         "\n"
         "# The forms, as a library of objects: the pictures' resources stay linked in.\n"
         "add_library(" +
         name + "_forms OBJECT\n" + sources +
         "  startup.h\n"
         "  startup.cpp)\n"
         "target_include_directories(" +
         name +
         "_forms PUBLIC ${CMAKE_CURRENT_SOURCE_DIR}\n"
         "                           ${CMAKE_CURRENT_SOURCE_DIR}/forms)\n"
         "target_link_libraries(" +
         name +
         "_forms PUBLIC Qt6::Widgets morphel::qt)\n"
         "# Every form reads the same headers: compiled once, they halve the build\n"
         "# (-DCMAKE_DISABLE_PRECOMPILE_HEADERS=ON does without).\n"
         "target_precompile_headers(" +
         name +
         "_forms PRIVATE <QtWidgets> <morphel/qt/attach.h>)\n"
         "\n"
         "add_executable(" +
         name +
         " main.cpp)\n"
         "target_link_libraries(" +
         name + " PRIVATE " + name + "_forms)\n";
}

std::string Header(const ProjectPlan& plan, const FormPlan& form) {
  const std::string base = BaseClass(form);
  std::string text = "#pragma once\n// " + Printable(form.written) + ", from " +
                     Printable(form.source) + ": the widgets of " + form.name +
                     ".ui with the Morphel component.\n\n"
                     "#include <" +
                     base +
                     ">\n#include <memory>\n#include <optional>\n\n"
                     "#include <morphel/qt/attach.h>\n\n"
                     "class QMdiArea;\n\nnamespace Ui {\nclass " +
                     form.name +
                     ";\n}\n\n"
                     "namespace forms {\n\n"
                     "class " +
                     form.name + " : public " + base + " {\n  Q_OBJECT\n\n public:\n";
  if (InsideMdi(plan, form)) {
    text +=
        "  // Shown in `area`, the MDI form's.\n  explicit " + form.name + "(QMdiArea* area);\n";
  } else {
    text += "  explicit " + form.name + "(QWidget* parent = nullptr);\n";
  }
  // Declared here and defined in the .cpp: Ui::X is only forward declared in the header, and
  // unique_ptr needs the complete type to delete it.
  text += "  ~" + form.name + "() override;\n";
  if (form.mdi) text += "  // Where the child forms are shown.\n  QMdiArea* area() const;\n";
  if (!form.handlers.empty()) {
    text +=
        "\n  // The form's event procedures: port each body from the code it holds.\n"
        " private Q_SLOTS:\n";
    for (const Handler& handler : form.handlers) {
      text += "  void " + handler.name + (handler.takes_index ? "(int Index);\n" : "();\n");
    }
  }
  // Members are destroyed in reverse order, so morphel_, written last, goes before ui_ and before
  // the base class deletes the widgets. Keep it last.
  text += "\n private:\n  std::unique_ptr<Ui::" + form.name + "> ui_;\n";
  // A plain pointer, since the area is created with the form as its parent and Qt deletes it.
  if (form.mdi) text += "  QMdiArea* area_ = nullptr;\n";
  text += "  std::optional<morphel::qt::Attachment> morphel_;\n};\n\n}  // namespace forms\n";
  return text;
}

// Timers are written first because they are locals of the constructor that the connect lines below
// name as senders. They are only configured here; Source starts them after the connections.
std::string Connections(const FormPlan& form) {
  std::string text;
  for (const TimerPlan& timer : form.timers) {
    text += "  auto* " + timer.name + " = new QTimer(this);\n  " + timer.name +
            "->setObjectName(QStringLiteral(\"" + timer.name + "\"));\n  " + timer.name +
            "->setInterval(" + std::to_string(timer.interval) + ");\n";
  }
  for (const Handler& handler : form.handlers) {
    for (const Connection& c : handler.connections) {
      // The lambda drops the signal's arguments and passes the control's index instead, so one
      // slot serves a whole control array. For sender ui_->cmdKey_3 with index 3, the call becomes
      // cmdKey_Click(3).
      text += "  connect(" + c.sender + ", " + c.signal + ", this, [this] { " + handler.name +
              (c.index ? "(" + std::to_string(*c.index) + ")" : "()") + "; });\n";
    }
  }
  return text;
}

std::string Source(const ProjectPlan& plan, const FormPlan& form) {
  const std::string base = BaseClass(form);
  const bool inside = InsideMdi(plan, form);
  std::string text = "#include \"" + form.name + ".h\"\n\n";
  if (form.mdi || inside) text += "#include <QMdiArea>\n#include <QMdiSubWindow>\n";
  if (!form.timers.empty()) text += "#include <QTimer>\n";
  if (form.mdi || inside || !form.timers.empty()) text += "\n";
  text += "#include \"ui_" + form.name + ".h\"\n\nnamespace forms {\n\n";
  if (inside) {
    text += form.name + "::" + form.name + "(QMdiArea* area)\n    : " + base +
            "(nullptr), ui_(std::make_unique<Ui::" + form.name + ">()) {\n";
  } else {
    text += form.name + "::" + form.name + "(QWidget* parent)\n    : " + base +
            "(parent), ui_(std::make_unique<Ui::" + form.name + ">()) {\n";
  }
  // Has to come first in the constructor body: until setupUi has run, the ui_ members used further
  // down point at nothing.
  text += "  ui_->setupUi(this);\n";
  if (form.mdi) {
    text +=
        "  // The MDI form's client is the area its child forms are shown in; it takes the place\n"
        "  // of the controls drawn on the form.\n";
    // With a main window as root, the drawn controls sit in the central widget and go with it;
    // takeCentralWidget hands over ownership, hence the delete. With another root they are deleted
    // one by one by name.
    if (form.ui_class == "QMainWindow") {
      text += "  delete takeCentralWidget();\n";
    } else {
      for (const std::string& name : form.mdi_dropped) text += "  delete ui_->" + name + ";\n";
    }
    text +=
        "  area_ = new QMdiArea(this);\n"
        "  area_->setObjectName(QStringLiteral(\"mdiArea\"));\n"
        "  setCentralWidget(area_);\n";
  }
  text += Connections(form);
  for (const TimerPlan& timer : form.timers) {
    // An interval of 0 keeps the timer stopped even if it is enabled, because a QTimer started
    // with 0 fires on each pass of the event loop. Enabled with 500 starts; enabled with 0 does
    // not.
    if (timer.enabled && timer.interval > 0) text += "  " + timer.name + "->start();\n";
  }
  if (inside) {
    // The designed size is read before addSubWindow, which may resize the form. The difference
    // between sub-window and form is the frame: with a frame of 16 by 39, a form designed at 400
    // by 300 asks for 416 by 339, or more if the size hint is larger.
    text +=
        "  // The sub-window frames the form at its designed size.\n"
        "  const QSize designed = size();\n"
        "  QMdiSubWindow* sub = area->addSubWindow(this);\n"
        "  sub->resize(sub->sizeHint().expandedTo(designed + (sub->size() - size())));\n"
        "  // Closing it hides it: the component goes with the form, not before it.\n"
        "  sub->setAttribute(Qt::WA_DeleteOnClose, false);\n"
        "  morphel_.emplace(morphel::qt::Attach(this));\n";
  } else {
    text += "  morphel_.emplace(morphel::qt::Attach(this));\n";
  }
  // Runs last in the constructor, with the widgets, connections and component in place, and before
  // the startup code shows the window.
  for (const Handler& handler : form.handlers) {
    if (handler.at_load) text += "  " + handler.name + "();\n";
  }
  text += "}\n\n" + form.name + "::~" + form.name + "() {\n";
  if (form.mdi) {
    text +=
        "  // Each child form goes before its sub-window, so its component detaches from a whole\n"
        "  // window.\n"
        "  for (QMdiSubWindow* sub : area_->subWindowList()) delete sub->widget();\n";
  }
  text += "}\n";
  if (form.mdi) text += "\nQMdiArea* " + form.name + "::area() const {\n  return area_;\n}\n";
  for (const Handler& handler : form.handlers) {
    // The signature must match the one Header declares, so both test takes_index. The (void)Index
    // line avoids an unused parameter warning while the body is still comments.
    text += "\nvoid " + form.name + "::" + handler.name +
            (handler.takes_index ? "(int Index) {\n  (void)Index;\n" : "() {\n");
    if (handler.at_load) text += "  // Called once the form is set up, as Form_Load was.\n";
    text += AsLineComments(handler.code, "  ");
    text += "}\n";
  }
  if (!form.other_code.empty()) {
    text += "\n// The rest of the form's code, as it was written:\n";
    text += AsLineComments(form.other_code, "");
  }
  text += "\n}  // namespace forms\n";
  return text;
}

// `variable` is the name of the pointer in the generated code. States other than 1 and 2 show the
// window normally.
std::string ShowCall(const FormPlan& form, const std::string& variable) {
  switch (form.window_state) {
    case 1:
      return "  " + variable + "->showMinimized();\n";
    case 2:
      return "  " + variable + "->showMaximized();\n";
    default:
      return "  " + variable + "->show();\n";
  }
}

std::string StartupHeader() {
  return "#pragma once\n// The windows the program opens as it starts.\n\n"
         "#include <QWidget>\n#include <memory>\n#include <vector>\n\n"
         "// Opens and shows them, the startup form first; they close when they go.\n"
         "std::vector<std::unique_ptr<QWidget>> OpenStartupForms();\n";
}

std::string StartupSource(const ProjectPlan& plan) {
  const FormPlan* startup = FindForm(plan, plan.startup);
  const FormPlan* mdi = MdiForm(plan);
  std::string includes = "#include \"startup.h\"\n\n";
  std::string body;
  // A second MDI form (a project may hold one) opens as a window of its own, no child inside.
  if (startup != nullptr && startup->mdi && startup != mdi) {
    includes += "#include \"" + startup->name + ".h\"\n";
    body += "  auto startup = std::make_unique<forms::" + startup->name + ">();\n" +
            ShowCall(*startup, "startup") + "  windows.push_back(std::move(startup));\n";
  } else if (startup != nullptr && (startup->mdi || InsideMdi(plan, *startup))) {
    // The MDI form shows its child forms inside its area: the startup one, or all of them.
    includes += "#include \"" + mdi->name + ".h\"\n";
    body += "  auto mdi = std::make_unique<forms::" + mdi->name + ">();\n";
    for (const FormPlan& form : plan.forms) {
      // If the startup form is the MDI form, all its children open; if it is a child, that one
      // alone does. With children frmA and frmB, starting with frmB opens the MDI form holding
      // just frmB.
      if (!InsideMdi(plan, form) || (!startup->mdi && &form != startup)) continue;
      includes += "#include \"" + form.name + ".h\"\n";
      body += "  new forms::" + form.name + "(mdi->area());  // its sub-window owns it\n";
    }
    // The show call has to precede the push_back, since std::move leaves the local pointer null.
    body += ShowCall(*mdi, "mdi") + "  windows.push_back(std::move(mdi));\n";
  } else if (startup != nullptr) {
    includes += "#include \"" + startup->name + ".h\"\n";
    body += "  auto startup = std::make_unique<forms::" + startup->name + ">();\n" +
            ShowCall(*startup, "startup") + "  windows.push_back(std::move(startup));\n";
  }
  // With no startup form found, body is empty and the generated function returns an empty vector.
  return includes +
         "\nstd::vector<std::unique_ptr<QWidget>> OpenStartupForms() {\n"
         "  std::vector<std::unique_ptr<QWidget>> windows;\n" +
         body + "  return windows;\n}\n";
}

// The QApplication is declared before the windows because widgets need one to exist, and so that
// it is destroyed after them.
std::string MainSource() {
  return "#include <QApplication>\n\n#include \"startup.h\"\n\n"
         "int main(int argc, char** argv) {\n"
         "  QApplication app(argc, argv);\n"
         "  const auto windows = OpenStartupForms();\n"
         "  return app.exec();\n"
         "}\n";
}

std::string Resources(const ProjectPlan& plan) {
  std::string text = "<!DOCTYPE RCC>\n<RCC version=\"1.0\">\n  <qresource prefix=\"/\">\n";
  for (const FormPlan& form : plan.forms) {
    for (const FilePicture& picture : form.pictures) {
      // Paths are relative to forms/, where the .qrc lies, and double as resource names under the
      // "/" prefix: frmMain/a.png is loaded as :/frmMain/a.png.
      text += "    <file>" + picture.file_name + "</file>\n";
    }
  }
  return text + "  </qresource>\n</RCC>\n";
}

}  // namespace

std::vector<ProjectFile> ProjectFiles(const ProjectPlan& plan) {
  std::vector<ProjectFile> files;
  files.push_back({"CMakeLists.txt", CMakeLists(plan)});
  files.push_back({"main.cpp", MainSource()});
  files.push_back({"startup.h", StartupHeader()});
  files.push_back({"startup.cpp", StartupSource(plan)});
  bool pictures = false;
  for (const FormPlan& form : plan.forms) {
    files.push_back({"forms/" + form.name + ".ui", form.designer});
    files.push_back({"forms/" + form.name + ".h", Header(plan, form)});
    files.push_back({"forms/" + form.name + ".cpp", Source(plan, form)});
    for (const FilePicture& picture : form.pictures) {
      // These contents are PNG bytes, not text, so whoever writes the files must not translate
      // line ends.
      files.push_back({"forms/" + picture.file_name, picture.png});
      pictures = true;
    }
  }
  // Goes into forms/ beside the .ui files, which include it by its bare name.
  if (pictures) files.push_back({"forms/pictures.qrc", Resources(plan)});
  files.push_back({"README.md", ReadmeText(plan)});
  files.push_back({"MIGRATION.md", MigrationText(plan)});
  return files;
}

}  // namespace morphel::tool
