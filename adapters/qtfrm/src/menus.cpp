/*
 * Turns the nested menu blocks of a form into a tree of QMenus on a menu bar. BuildMenus makes a
 * menu for each top block, and AddItems fills it, calling itself for an item that has menu items
 * of its own. Decorate applies name, state and shortcut to plain actions and to the action behind
 * a menu alike. Blocks of other classes are skipped at each level.
 */
#include "menus.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>

#include "block_values.h"
#include "form_values.h"
#include "morphel/host/names.h"

namespace morphel::qtfrm {

namespace {

bool IsMenu(const frm::Block& block) {
  return host::SameName(block.class_name, "VB.Menu");
}

void Decorate(QAction& action, const frm::Block& item) {
  action.setObjectName(ObjectNameOf(item));
  action.setEnabled(FlagOf(item, "Enabled", true));
  action.setVisible(FlagOf(item, "Visible", true));
  if (FlagOf(item, "Checked", false)) {
    action.setCheckable(true);
    action.setChecked(true);
  }
  if (const frm::Property* shortcut = item.Find("Shortcut")) {
    // A quoted shortcut has its text in `text`; a bare token such as ^S is taken from `raw`.
    const std::string& raw =
        shortcut->value.form == frm::ValueForm::String ? shortcut->value.text : shortcut->value.raw;
    action.setShortcut(ShortcutOf(raw));
  }
}

void AddItems(const frm::Block& parent, QMenu& menu, QWidget& window) {
  for (const frm::Block& item : parent.children) {
    if (!IsMenu(item)) continue;
    const QString caption = TextOf(item, "Caption").value_or(QString());
    if (caption == QLatin1String("-")) {
      QAction* separator = menu.addSeparator();
      separator->setObjectName(ObjectNameOf(item));
      separator->setVisible(FlagOf(item, "Visible", true));
      continue;
    }
    // A menu block among the children makes the item a submenu; without one it is a plain action.
    const bool has_items = std::any_of(item.children.begin(), item.children.end(), IsMenu);
    if (has_items) {
      auto* sub = new QMenu(caption, &menu);
      sub->setObjectName(ObjectNameOf(item));
      Decorate(*sub->menuAction(), item);
      // Decorate has just given the action the submenu's own name. Clearing it leaves one object
      // to be found under that name.
      sub->menuAction()->setObjectName(QString());
      menu.addMenu(sub);
      AddItems(item, *sub, window);
    } else {
      auto* action = new QAction(caption, &window);
      Decorate(*action, item);
      menu.addAction(action);
    }
  }
}

}  // namespace

QString ObjectNameOf(const frm::Block& block) {
  QString name = QString::fromStdString(block.name);
  if (const frm::Property* index = block.Find("Index");
      index != nullptr && index->value.form == frm::ValueForm::Number) {
    // The cast prints the index as a whole number: "mnuRecent" with Index 2 becomes "mnuRecent_2".
    name += QStringLiteral("_%1").arg(static_cast<qlonglong>(index->value.number));
  }
  return name;
}

bool HasMenuBar(const frm::Block& form) {
  return std::any_of(form.children.begin(), form.children.end(),
                     [](const frm::Block& b) { return IsMenu(b) && FlagOf(b, "Visible", true); });
}

void BuildMenus(const frm::Block& form, QMenuBar& bar, QWidget& window) {
  for (const frm::Block& top : form.children) {
    if (!IsMenu(top)) continue;
    auto* menu = new QMenu(TextOf(top, "Caption").value_or(QString()), &bar);
    menu->setObjectName(ObjectNameOf(top));
    Decorate(*menu->menuAction(), top);
    // Cleared after Decorate, as for submenus, so that the name belongs to the QMenu alone.
    menu->menuAction()->setObjectName(QString());
    bar.addMenu(menu);
    AddItems(top, *menu, window);
  }
}

}  // namespace morphel::qtfrm
