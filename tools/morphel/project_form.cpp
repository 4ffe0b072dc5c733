#include "project_form.h"

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QWidget>
#include <algorithm>
#include <map>
#include <set>

#include "morphel/frm/code_page.h"
#include "morphel/host/names.h"
#include "morphel/qtfrm/designer_file.h"
#include "morphel/qtfrm/window.h"
#include "project_code.h"
#include "project_signals.h"

namespace morphel::tool {

namespace {

bool IsComponent(const frm::Block& block) {
  return host::SameName(block.class_name, "MorphelCtl.Morphel");
}

std::optional<int> IndexOf(const frm::Block& block) {
  const frm::Property* index = block.Find("Index");
  if (index == nullptr || index->value.form != frm::ValueForm::Number) return std::nullopt;
  return static_cast<int>(index->value.number);
}

// What the window was given its object names from (the builder's rule): "cmd" or "cmd_3".
std::string ObjectName(const frm::Block& block) {
  const auto index = IndexOf(block);
  return index ? block.name + "_" + std::to_string(*index) : block.name;
}

// The properties the window and its Designer file carry, and those that mean nothing at run
// time; every other property of the file is reported as dropped.
bool Carried(std::string_view property) {
  static const std::vector<std::string_view> kCarriedNames = {
      "Align", "Alignment", "Appearance", "AutoSize", "BackColor", "BackStyle", "BorderColor",
      "BorderStyle", "BorderWidth", "Cancel", "Caption", "Checked", "ClientHeight", "ClientLeft",
      "ClientTop", "ClientWidth", "Cols", "ColumnCount", "ColumnHeaders", "ColumnWidth", "Default",
      "DisabledPicture", "DownPicture", "Enabled", "FillStyle", "FixedRows", "Font", "FontSize",
      "ForeColor", "FormatString", "Height", "Icon", "Index", "Interval", "ItemData", "Key", "Left",
      "List", "Locked", "Mask", "Max", "MaxLength", "MDIChild", "Min", "MouseIcon", "MousePointer",
      "MultiLine", "Name", "Orientation", "Panels", "PasswordChar", "Picture", "RowDividerStyle",
      "Rows", "ScaleHeight", "ScaleLeft", "ScaleMode", "ScaleTop", "ScaleWidth", "ScrollBars",
      "Shape", "Shortcut", "SimpleText", "Stretch", "Style", "Tab", "TabIndex", "TabStop", "Tabs",
      "Tag", "Text", "TextSave", "ToolTipText", "Top", "UseMnemonic", "Value", "View", "Visible",
      "WindowState", "WordWrap", "Width", "X1", "X2", "Y1", "Y2", "StartUpPosition", "Weight",
      "Size", "Bold", "Italic", "Underline", "Strikethrough", "Charset", "Name",
      // The designer's own records.
      "_ExtentX", "_ExtentY", "_Version", "_StockProps", "_cx", "_cy"};
  // One look-up per property: a form may hold a hundred thousand controls.
  static const std::set<std::string> kCarried = [] {
    std::set<std::string> lower;
    for (std::string_view name : kCarriedNames) lower.insert(host::AsciiLower(name));
    return lower;
  }();
  // Tab(0).Caption, Panel1.Text: the part before the first dot or parenthesis names it.
  return kCarried.contains(host::AsciiLower(property.substr(0, property.find_first_of(".("))));
}

class Planner {
 public:
  Planner(const frm::Document& document, QWidget& window, FormPlan& plan)
      : document_(document), window_(window), plan_(plan) {}

  void Run(IdentifierSet& classes, const std::string& text) {
    const frm::Block& form = document_.form;
    plan_.written = form.name;
    plan_.mdi = host::SameName(form.class_name, "VB.MDIForm");
    if (const frm::Property* child = form.Find("MDIChild");
        child != nullptr && child->value.form == frm::ValueForm::Number) {
      plan_.mdi_child = child->value.number != 0 && !plan_.mdi;
    }
    plan_.ui_class = window_.metaObject()->className();
    // forms/ui_frmMain.h would stand in front of the header uic writes for frmMain.
    plan_.name =
        classes.Take(host::AsciiLower(form.name).starts_with("ui_") ? "x_" + form.name : form.name);
    Rename();
    for (const frm::Block& child : form.children) Walk(child);
    for (const frm::Property& p : form.properties) {
      if (!Carried(p.name)) plan_.dropped_properties[p.name].push_back(form.name);
    }
    if (plan_.mdi) {
      for (QWidget* child : window_.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        const QString name = child->objectName();
        if (name.isEmpty() || name.startsWith(QLatin1String("qt_")) ||
            name == QLatin1String("menubar")) {
          continue;
        }
        if (name == QLatin1String("centralwidget")) {
          for (QWidget* inner : child->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            if (!inner->objectName().isEmpty() &&
                !inner->objectName().startsWith(QLatin1String("qt_"))) {
              plan_.mdi_dropped.push_back(inner->objectName().toStdString());
            }
          }
          continue;
        }
        plan_.mdi_dropped.push_back(name.toStdString());
      }
    }
    Handlers(ReadCodeSection(text));
    plan_.data_notes = document_.data_notes;
    plan_.read_notes = document_.read_notes;
  }

 private:
  // Every name uic makes a member of becomes an identifier, unique on the form; a name that is
  // one already stays as it is.
  void Rename() {
    IdentifierSet& names = names_;
    names.Reserve(plan_.name);
    for (const char* kept : {"centralwidget", "menubar", "separator", "mdiArea"}) {
      names.Reserve(kept);
    }
    if (window_.objectName().toStdString() != plan_.name) {
      plan_.renamed.emplace_back(window_.objectName().toStdString(), plan_.name);
    }
    window_.setObjectName(QString::fromStdString(plan_.name));
    // Names that are identifiers already keep them; the others are made so around them.
    std::vector<QObject*> to_rename;
    for (QObject* object : window_.findChildren<QObject*>()) {
      // What the Designer file writes, and uic makes members of: widgets, menus' actions.
      if (!object->isWidgetType() && qobject_cast<QAction*>(object) == nullptr) continue;
      const std::string name = object->objectName().toStdString();
      if (name.empty() || name.starts_with("qt_") || name == "centralwidget" || name == "menubar") {
        continue;
      }
      objects_.try_emplace(name, object);
      if (IsPlainIdentifier(name) && names.Take(name) == name) continue;
      to_rename.push_back(object);
    }
    for (QObject* object : to_rename) {
      const std::string name = object->objectName().toStdString();
      const std::string identifier = names.Take(name, "control");
      plan_.renamed.emplace_back(name, identifier);
      object->setObjectName(QString::fromStdString(identifier));
    }
  }

  void Walk(const frm::Block& block) {
    const std::string object_name = ObjectName(block);
    if (!IsComponent(block)) {
      const auto found = objects_.find(object_name);
      if (host::SameName(block.class_name, "VB.Timer")) {
        AddTimer(block, object_name);
      } else if (found == objects_.end()) {
        plan_.windowless.push_back(object_name + " (" + block.class_name + ")");
      } else if (auto* widget = qobject_cast<QWidget*>(found->second);
                 widget != nullptr &&
                 widget->findChild<QLabel*>(
                     QStringLiteral("qt_placeholder_") + QString::fromStdString(block.name),
                     Qt::FindDirectChildrenOnly) != nullptr) {
        plan_.placeholders.push_back(object_name + " (" + block.class_name + ")");
      }
      for (const frm::Property& p : block.properties) {
        if (!Carried(p.name)) plan_.dropped_properties[p.name].push_back(object_name);
      }
      for (const frm::PropertyGroup& g : block.groups) {
        if (!Carried(g.name)) plan_.dropped_properties[g.name].push_back(object_name);
      }
    }
    auto& members = arrays_[host::AsciiLower(block.name)];
    members.push_back({&block, object_name});
    for (const frm::Block& child : block.children) Walk(child);
  }

  // A timer becomes a QTimer of the class, with the Interval and Enabled of the file.
  void AddTimer(const frm::Block& block, const std::string& object_name) {
    TimerPlan timer;
    timer.name = names_.Take(object_name, "timer");
    // The timer is a local of the constructor, beside these.
    for (std::string_view local : {"parent", "area", "designed", "sub"}) {
      if (timer.name == local) timer.name = names_.Take(object_name + "_timer", "timer");
    }
    if (timer.name != object_name) plan_.renamed.emplace_back(object_name, timer.name);
    if (const frm::Property* interval = block.Find("Interval");
        interval != nullptr && interval->value.form == frm::ValueForm::Number) {
      timer.interval = static_cast<int>(std::clamp(interval->value.number, 0.0, 65535.0));
    }
    if (const frm::Property* enabled = block.Find("Enabled");
        enabled != nullptr && enabled->value.form == frm::ValueForm::Number) {
      timer.enabled = enabled->value.number != 0;
    }
    timers_[object_name] = timer.name;
    plan_.timers.push_back(std::move(timer));
  }

  void Handlers(CodeSection code) {
    IdentifierSet slots_taken;
    for (const char* own : {"ui_", "morphel_", "area_", "area", "d_ptr"}) slots_taken.Reserve(own);
    // A slot may not be the constructor, nor hide a timer from the constructor's code.
    slots_taken.Reserve(plan_.name);
    for (const TimerPlan& timer : plan_.timers) slots_taken.Reserve(timer.name);
    plan_.other_code = std::move(code.rest);
    for (Procedure& procedure : code.procedures) {
      auto [object, event] = SplitEventName(procedure.name);
      const bool on_form = host::SameName(object, "Form") || host::SameName(object, "MDIForm");
      const auto members = arrays_.find(host::AsciiLower(object));
      if (object.empty() || (!on_form && members == arrays_.end())) {
        // A general procedure: kept with the rest of the code.
        if (!plan_.other_code.empty()) plan_.other_code.emplace_back();
        plan_.other_code.insert(plan_.other_code.end(), procedure.lines.begin(),
                                procedure.lines.end());
        continue;
      }
      Handler handler;
      handler.written = procedure.name;
      // A control named in letters C++ has no use for (確認_Click) gives its slot the name the
      // control became (control_Click), not the event's alone.
      std::string slot = procedure.name;
      if (!on_form && members->second.size() == 1) {
        if (const auto found = objects_.find(members->second.front().second);
            found != objects_.end() && !IsPlainIdentifier(object)) {
          slot = found->second->objectName().toStdString() + "_" + event;
        }
      }
      handler.name = slots_taken.Take(slot, "Event");
      handler.code = std::move(procedure.lines);
      if (on_form) {
        handler.at_load = host::SameName(event, "Load");
      } else {
        for (const auto& [block, object_name] : members->second) {
          handler.takes_index = handler.takes_index || IndexOf(*block).has_value();
          if (const auto timer = timers_.find(object_name); timer != timers_.end()) {
            if (host::SameName(event, "Timer")) {
              handler.connections.push_back({timer->second, "&QTimer::timeout", IndexOf(*block)});
            }
            continue;
          }
          const auto found = objects_.find(object_name);
          if (found == objects_.end()) continue;
          const std::string signal = SignalFor(*found->second, event);
          if (signal.empty()) continue;
          handler.connections.push_back(
              {"ui_->" + found->second->objectName().toStdString(), signal, IndexOf(*block)});
        }
      }
      if (!handler.at_load && handler.connections.empty()) {
        plan_.unconnected.push_back(procedure.name);
      }
      plan_.handlers.push_back(std::move(handler));
    }
  }

  const frm::Document& document_;
  QWidget& window_;
  FormPlan& plan_;
  // Object names as the builder gave them, before any became an identifier.
  std::map<std::string, QObject*> objects_;
  // The names on the form, identifiers all, and the timers' by the file's names.
  IdentifierSet names_;
  std::map<std::string, std::string> timers_;
  // Each control name's blocks (one, or a control array's), by its lower-case spelling.
  std::map<std::string, std::vector<std::pair<const frm::Block*, std::string>>> arrays_;
};

}  // namespace

std::expected<FormPlan, std::string> PlanForm(const std::string& path,
                                              const frm::ReadLimits& limits,
                                              IdentifierSet& classes) {
  auto document = frm::ReadDocument(path, limits);
  if (!document) return std::unexpected(document.error().Message());
  qtfrm::WindowOptions options;
  options.attach = false;
  auto window = qtfrm::BuildWindow(*document, path, options);
  if (!window) return std::unexpected(window.error());
  // The code is read in the code page of the file's texts.
  auto bytes = frm::ReadFileBytes(path, limits.max_bytes);
  if (!bytes) return std::unexpected(bytes.error().Message());
  frm::CodePageConverter converter;
  const std::string text = converter.ToUtf8(*bytes, document->code_page.code_page);

  FormPlan plan;
  plan.source = path;
  plan.window_state = window->window_state();
  Planner(*document, *window->widget(), plan).Run(classes, text);
  // Pictures come from the program's resources, so it finds them wherever it runs.
  std::vector<qtfrm::DesignerPicture> pictures;
  // Each form's pictures in a folder of its own: no two forms' names can meet.
  plan.designer = qtfrm::DesignerFile(*window->widget(), ":/" + plan.name + "/", pictures);
  const std::string empty = "<resources/>";
  if (const auto at = plan.designer.find(empty); at != std::string::npos && !pictures.empty()) {
    plan.designer.replace(at, empty.size(),
                          "<resources>\n  <include location=\"pictures.qrc\"/>\n </resources>");
  }
  for (qtfrm::DesignerPicture& picture : pictures) {
    plan.pictures.push_back({picture.file_name.substr(2), std::move(picture.png)});
  }
  return plan;
}

}  // namespace morphel::tool
