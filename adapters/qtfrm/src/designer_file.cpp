/*
 * Turns a live window into the XML of a Qt Designer form. A Writer walks the widget tree from the
 * window down, writing for a widget what widgets have in common, then what its class adds, then
 * its children. Two things are gathered on the walk and used after it: the actions that menus and
 * tool bars refer to, defined at the end of the top widget, and the written names, which decide
 * what may be a tab stop. Pictures go through PictureFiles, whose returned name is what the XML
 * refers to; an empty name leaves the reference out.
 */
#include "morphel/qtfrm/designer_file.h"

#include <QAbstractButton>
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMetaEnum>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QSet>
#include <QSlider>
#include <QStatusBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QTextEdit>
#include <QToolBar>
#include <QTreeWidget>
#include <QXmlStreamWriter>

#include "designer_pictures.h"
#include "pictures.h"

namespace morphel::qtfrm {

namespace {

// The palette roles the window builder sets from ForeColor and BackColor.
constexpr QPalette::ColorRole kWrittenRoles[] = {
    QPalette::WindowText, QPalette::Window, QPalette::Base,
    QPalette::Text,       QPalette::Button, QPalette::ButtonText,
};

// Gets the key from Qt's meta-object data, so Enum must be registered with it (Q_ENUM or
// Q_ENUM_NS). Scope is only the text put in front: "Qt" with Qt::Horizontal gives
// "Qt::Horizontal". A value with no key leaves nothing after the "::".
template <class Enum>
QString EnumText(const char* scope, Enum value) {
  const QMetaEnum meta = QMetaEnum::fromType<Enum>();
  return QString::fromLatin1(scope) + QStringLiteral("::") +
         QString::fromLatin1(meta.valueToKey(static_cast<int>(value)));
}

// Picks one horizontal and one vertical flag, so the set always has two parts. Flags not tested
// for fall to left and top: Qt::AlignCenter gives "Qt::AlignHCenter|Qt::AlignVCenter", and no
// flags at all give "Qt::AlignLeft|Qt::AlignTop".
QString AlignmentText(Qt::Alignment alignment) {
  QStringList parts;
  if (alignment & Qt::AlignRight) {
    parts << QStringLiteral("Qt::AlignRight");
  } else if (alignment & Qt::AlignHCenter) {
    parts << QStringLiteral("Qt::AlignHCenter");
  } else {
    parts << QStringLiteral("Qt::AlignLeft");
  }
  if (alignment & Qt::AlignVCenter) {
    parts << QStringLiteral("Qt::AlignVCenter");
  } else if (alignment & Qt::AlignBottom) {
    parts << QStringLiteral("Qt::AlignBottom");
  } else {
    parts << QStringLiteral("Qt::AlignTop");
  }
  return parts.join(QLatin1Char('|'));
}

// Good for one Run: the gathered actions and names are not cleared between runs. It writes
// straight into the caller's string, which must outlive it.
class Writer {
 public:
  Writer(QString& out, PictureFiles pictures) : xml_(&out), pictures_(std::move(pictures)) {
    xml_.setAutoFormatting(true);
  }

  // The order matters: TabStops lists only names that Widget has recorded, so the tree has to be
  // written first. The class element and the top widget both carry the window's object name.
  void Run(const QWidget& window) {
    xml_.writeStartDocument();
    xml_.writeStartElement(QStringLiteral("ui"));
    xml_.writeAttribute(QStringLiteral("version"), QStringLiteral("4.0"));
    xml_.writeTextElement(QStringLiteral("class"), window.objectName());
    Widget(window, true);
    TabStops(window);
    xml_.writeEmptyElement(QStringLiteral("resources"));
    xml_.writeEmptyElement(QStringLiteral("connections"));
    xml_.writeEndElement();
    xml_.writeEndDocument();
  }

 private:
  void Start(const char* element) { xml_.writeStartElement(QString::fromLatin1(element)); }
  void End() { xml_.writeEndElement(); }

  // A property element with one typed value inside. With stdset off it is marked stdset="0", which
  // tells Qt's form tools to set it by name as a dynamic property instead of calling a setter the
  // class would have to declare.
  void Property(const char* name, const char* type, const QString& text, bool stdset = true) {
    Start("property");
    xml_.writeAttribute(QStringLiteral("name"), QString::fromLatin1(name));
    if (!stdset) xml_.writeAttribute(QStringLiteral("stdset"), QStringLiteral("0"));
    xml_.writeTextElement(QString::fromLatin1(type), text);
    End();
  }
  void String(const char* name, const QString& text, bool stdset = true) {
    Property(name, "string", text, stdset);
  }
  void Bool(const char* name, bool value, bool stdset = true) {
    Property(name, "bool", value ? QStringLiteral("true") : QStringLiteral("false"), stdset);
  }
  void Number(const char* name, int value) { Property(name, "number", QString::number(value)); }
  void Enum(const char* name, const QString& value) { Property(name, "enum", value); }

  // The rectangle takes nested elements, so it can't go through Property, which writes a single
  // text value.
  void Geometry(const QRect& r) {
    Start("property");
    xml_.writeAttribute(QStringLiteral("name"), QStringLiteral("geometry"));
    Start("rect");
    xml_.writeTextElement(QStringLiteral("x"), QString::number(r.x()));
    xml_.writeTextElement(QStringLiteral("y"), QString::number(r.y()));
    xml_.writeTextElement(QStringLiteral("width"), QString::number(r.width()));
    xml_.writeTextElement(QStringLiteral("height"), QString::number(r.height()));
    End();
    End();
  }

  // The size is written in whole points and at least 1: 8.25 becomes 8, and a font sized in
  // pixels, for which Qt reports -1 points, becomes 1. Of the style flags, those that are off are
  // left out.
  void Font(const QFont& font) {
    Start("property");
    xml_.writeAttribute(QStringLiteral("name"), QStringLiteral("font"));
    Start("font");
    xml_.writeTextElement(QStringLiteral("family"), font.family());
    xml_.writeTextElement(QStringLiteral("pointsize"),
                          QString::number(std::max(1, qRound(font.pointSizeF()))));
    for (const auto& [tag, on] :
         {std::pair{"bold", font.bold()}, std::pair{"italic", font.italic()},
          std::pair{"underline", font.underline()}, std::pair{"strikeout", font.strikeOut()}}) {
      if (on) xml_.writeTextElement(QString::fromLatin1(tag), QStringLiteral("true"));
    }
    End();
    End();
  }

  // Writes the six roles of kWrittenRoles for the active and inactive groups, twelve entries in
  // all, and an empty disabled group.
  void Palette(const QWidget& widget) {
    const QPalette& palette = widget.palette();
    Start("property");
    xml_.writeAttribute(QStringLiteral("name"), QStringLiteral("palette"));
    Start("palette");
    for (const char* group : {"active", "inactive"}) {
      Start(group);
      for (QPalette::ColorRole role : kWrittenRoles) {
        // Read from the active group for both, so the window keeps its colours when it loses the
        // focus.
        const QColor c = palette.color(QPalette::Active, role);
        Start("colorrole");
        xml_.writeAttribute(
            QStringLiteral("role"),
            QString::fromLatin1(QMetaEnum::fromType<QPalette::ColorRole>().valueToKey(role)));
        Start("brush");
        xml_.writeAttribute(QStringLiteral("brushstyle"), QStringLiteral("SolidPattern"));
        Start("color");
        xml_.writeAttribute(QStringLiteral("alpha"), QString::number(c.alpha()));
        xml_.writeTextElement(QStringLiteral("red"), QString::number(c.red()));
        xml_.writeTextElement(QStringLiteral("green"), QString::number(c.green()));
        xml_.writeTextElement(QStringLiteral("blue"), QString::number(c.blue()));
        End();
        End();
        End();
      }
      End();
    }
    Start("disabled");
    End();
    End();
    End();
  }

  // Writes mostly what differs from a plain widget, to keep the file small. The top widget differs
  // from the others: it has a title, an icon and the component's properties, and its geometry and
  // visibility are treated apart.
  void Common(const QWidget& widget, bool top) {
    if (!top) Geometry(widget.geometry());
    if (top) {
      // Only the size counts for the window; where it stood on the screen is replaced by 0, 0.
      Geometry(QRect(QPoint(), widget.size()));
      String("windowTitle", widget.windowTitle());
    }
    // Qt sets these two attributes when a font or palette is given to the widget itself. Testing
    // them keeps a font merely inherited from the parent from being repeated on every child.
    if (widget.testAttribute(Qt::WA_SetFont)) Font(widget.font());
    if (widget.testAttribute(Qt::WA_SetPalette)) Palette(widget);
    if (widget.autoFillBackground()) Bool("autoFillBackground", true);
    if (!widget.isEnabled()) Bool("enabled", false);
    // isHidden tells of a widget hidden on its own account; isVisible would also be false for
    // children of a window not yet shown. The top window is left out because before its first show
    // it counts as hidden itself.
    if (!top && widget.isHidden()) Bool("visible", false);
    if (!widget.toolTip().isEmpty()) String("toolTip", widget.toolTip());
    if (widget.focusPolicy() == Qt::ClickFocus)
      Enum("focusPolicy", QStringLiteral("Qt::ClickFocus"));
    // What the Qt adapter reads as Tag and Index, and a label's AutoSize.
    const QVariant tag = widget.property("tag");
    if (tag.isValid()) String("tag", tag.toString(), false);
    const QVariant index = widget.property("index");
    // Tests for presence, not for the value, because 0 is an index like any other and must be
    // written.
    if (index.isValid()) {
      Start("property");
      xml_.writeAttribute(QStringLiteral("name"), QStringLiteral("index"));
      xml_.writeAttribute(QStringLiteral("stdset"), QStringLiteral("0"));
      xml_.writeTextElement(QStringLiteral("number"), QString::number(index.toInt()));
      End();
    }
    // An absent property reads as false here, so absent and false are written alike, as nothing.
    if (widget.property("autoSize").toBool()) Bool("autoSize", true, false);
    if (widget.property("cancel").toBool()) Bool("cancel", true, false);
    // The invalid size makes IconSet take the first size the icon offers.
    if (top) IconSet("windowIcon", widget, widget.windowIcon(), QSize());
    // The component's properties the window carries: Attach reads them back from the loaded
    // window.
    if (top) {
      for (const QByteArray& name : widget.dynamicPropertyNames()) {
        if (!name.startsWith("morphel_")) continue;
        const QVariant value = widget.property(name.constData());
        // Bools keep their type; any other value is written as a whole number.
        if (value.typeId() == QMetaType::Bool) {
          Bool(name.constData(), value.toBool(), false);
        } else {
          Property(name.constData(), "number", QString::number(value.toLongLong()), false);
        }
      }
    }
    Background(widget);
  }

  // A form's or a picture box's picture, in the top left corner over its colour.
  void Background(const QWidget& widget) {
    // A widget without the property gives an invalid variant, which doesn't convert, so most
    // widgets stop here.
    const QVariant picture = widget.property(kPictureProperty);
    if (!picture.canConvert<QPixmap>()) return;
    const QString file = pictures_.Add(widget.objectName(), "", picture.value<QPixmap>());
    if (file.isEmpty()) return;
    // The colour has to be part of the rule, since a style sheet's background takes the place of
    // the one drawn from the palette.
    const QString colour = widget.palette().color(QPalette::Window).name();
    // A style sheet is no text to translate.
    Start("property");
    xml_.writeAttribute(QStringLiteral("name"), QStringLiteral("styleSheet"));
    Start("string");
    xml_.writeAttribute(QStringLiteral("notr"), QStringLiteral("true"));
    // The selector names this one widget, so its children don't take on the picture. For a widget
    // Form1 in white with a file a.png this gives "#Form1 { background: #ffffff url(a.png)
    // no-repeat top left; }". The three texts go into a single arg call, so a "%2" inside a name
    // isn't replaced in turn.
    xml_.writeCharacters(QStringLiteral("#%1 { background: %2 url(%3) no-repeat top left; }")
                             .arg(widget.objectName(), colour, file));
    End();
    End();
  }

  // Writes nothing for an icon that is null, has no sizes or gets no file name, so no empty
  // iconset appears.
  void IconSet(const char* name, const QWidget& widget, const QIcon& icon, QSize size) {
    if (icon.isNull()) return;
    const QList<QSize> sizes = icon.availableSizes();
    if (sizes.isEmpty()) return;
    if (!size.isValid()) size = sizes.front();
    // The window's icon and its background picture are both filed under the window's object name;
    // the suffix tells them apart.
    const std::string_view suffix = std::string_view(name) == "windowIcon" ? "_icon" : "";
    const QString normal = pictures_.Add(widget.objectName(), suffix, icon.pixmap(size));
    if (normal.isEmpty()) return;
    Start("property");
    xml_.writeAttribute(QStringLiteral("name"), QString::fromLatin1(name));
    Start("iconset");
    xml_.writeTextElement(QStringLiteral("normaloff"), normal);
    // What a button shows pressed in or checked, and disabled, where the file gives it.
    const auto state = [&](const char* element, std::string_view file_suffix, QIcon::Mode mode,
                           QIcon::State on) {
      const QPixmap other = icon.pixmap(size, mode, on);
      // QIcon makes up a pixmap for a state it wasn't given, often the normal one. Comparing the
      // pixels leaves out a state that looks no different.
      if (other.toImage() == icon.pixmap(size).toImage()) return;
      const QString file = pictures_.Add(widget.objectName(), file_suffix, other);
      if (!file.isEmpty()) xml_.writeTextElement(QString::fromLatin1(element), file);
    };
    if (std::string_view(name) == "icon") {
      state("normalon", "_down", QIcon::Normal, QIcon::On);
      state("activeoff", "_down", QIcon::Active, QIcon::Off);
    }
    End();
    End();
  }

  void Frame(const QFrame& frame) {
    if (frame.frameShape() != QFrame::NoFrame) {
      Enum("frameShape", EnumText("QFrame", frame.frameShape()));
      Enum("frameShadow", EnumText("QFrame", frame.frameShadow()));
    }
  }

  // Adds what the widget's class has, by the first cast that fits, so the order of the tests
  // counts. Labels, text edits, lists, tables and trees are all QFrames too; QFrame must stay last
  // or it would take them all. The icon is handled ahead of the chain because several button
  // classes share it. A class that fits no test gets no more than Common wrote.
  void Specific(const QWidget& w) {
    if (auto* shown = qobject_cast<const QAbstractButton*>(&w); shown && !shown->icon().isNull()) {
      IconSet("icon", w, shown->icon(), shown->iconSize());
      Start("property");
      xml_.writeAttribute(QStringLiteral("name"), QStringLiteral("iconSize"));
      Start("size");
      xml_.writeTextElement(QStringLiteral("width"), QString::number(shown->iconSize().width()));
      xml_.writeTextElement(QStringLiteral("height"), QString::number(shown->iconSize().height()));
      End();
      End();
    }
    if (auto* button = qobject_cast<const QPushButton*>(&w)) {
      String("text", button->text());
      // Written outright because a push button in a dialog has autoDefault on unless told
      // otherwise, and Enter would then press whichever button has the focus.
      Bool("autoDefault", false);
      if (button->isDefault()) Bool("default", true);
    } else if (auto* check = qobject_cast<const QCheckBox*>(&w)) {
      String("text", check->text());
      if (check->isTristate()) Bool("tristate", true);
      if (check->isChecked()) Bool("checked", true);
    } else if (auto* radio = qobject_cast<const QRadioButton*>(&w)) {
      String("text", radio->text());
      if (radio->isChecked()) Bool("checked", true);
    } else if (auto* edit = qobject_cast<const QLineEdit*>(&w)) {
      // The mask comes before the text, so that the text is set in a line edit that already has
      // its mask.
      if (!edit->inputMask().isEmpty()) String("inputMask", edit->inputMask());
      String("text", edit->text());
      Property("alignment", "set", AlignmentText(edit->alignment()));
      if (edit->isReadOnly()) Bool("readOnly", true);
      // 32767 is QLineEdit's own default, so only a limit that was set is written.
      if (edit->maxLength() != 32767) Number("maxLength", edit->maxLength());
      if (edit->echoMode() == QLineEdit::Password)
        Enum("echoMode", QStringLiteral("QLineEdit::Password"));
    } else if (auto* plain = qobject_cast<const QPlainTextEdit*>(&w)) {
      String("plainText", plain->toPlainText());
      if (plain->isReadOnly()) Bool("readOnly", true);
      Enum("horizontalScrollBarPolicy", EnumText("Qt", plain->horizontalScrollBarPolicy()));
      Enum("verticalScrollBarPolicy", EnumText("Qt", plain->verticalScrollBarPolicy()));
      Enum("lineWrapMode", EnumText("QPlainTextEdit", plain->lineWrapMode()));
    } else if (auto* text = qobject_cast<const QTextEdit*>(&w)) {
      // The content is saved as plain text, and the loaded widget is told to take no other on
      // paste.
      Bool("acceptRichText", false);
      String("plainText", text->toPlainText());
      if (text->isReadOnly()) Bool("readOnly", true);
    } else if (auto* label = qobject_cast<const QLabel*>(&w)) {
      Frame(*label);
      String("text", label->text());
      // Keeps a caption such as "<b>" as those characters; by default a label guesses whether its
      // text is rich.
      Enum("textFormat", QStringLiteral("Qt::PlainText"));
      Property("alignment", "set", AlignmentText(label->alignment()));
      if (label->wordWrap()) Bool("wordWrap", true);
      // Given by name, since the buddy may come later in the file than its label.
      if (label->buddy() != nullptr) Property("buddy", "cstring", label->buddy()->objectName());
      if (const QPixmap pixmap = label->pixmap(); !pixmap.isNull()) {
        const QString file = pictures_.Add(label->objectName(), "", pixmap);
        if (!file.isEmpty()) Property("pixmap", "pixmap", file);
        if (label->hasScaledContents()) Bool("scaledContents", true);
      }
    } else if (auto* group = qobject_cast<const QGroupBox*>(&w)) {
      String("title", group->title());
    } else if (auto* combo = qobject_cast<const QComboBox*>(&w)) {
      Bool("editable", combo->isEditable());
      // Only the texts of the items are written, in their order in the list.
      for (int i = 0; i < combo->count(); ++i) {
        Start("item");
        String("text", combo->itemText(i));
        End();
      }
    } else if (auto* slider = qobject_cast<const QAbstractSlider*>(&w)) {
      // The range goes before the value, because a slider clamps its value to the range it has at
      // that moment. With the default range of 0 to 99, a value of 500 out of 1000 set first would
      // end up as 99.
      Number("minimum", slider->minimum());
      Number("maximum", slider->maximum());
      Number("value", slider->value());
      Number("singleStep", slider->singleStep());
      Number("pageStep", slider->pageStep());
      Enum("orientation", EnumText("Qt", slider->orientation()));
      if (slider->invertedAppearance()) Bool("invertedAppearance", true);
      // Nested here because the branch above also takes scroll bars, which have no tick marks.
      if (auto* ticks = qobject_cast<const QSlider*>(&w)) {
        Enum("tickPosition", EnumText("QSlider", ticks->tickPosition()));
      }
    } else if (auto* progress = qobject_cast<const QProgressBar*>(&w)) {
      // Range before value here too: a progress bar starts at 0 to 100 and ignores a value outside
      // its range, so 150 out of 200 would be lost.
      Number("minimum", progress->minimum());
      Number("maximum", progress->maximum());
      Number("value", progress->value());
      Enum("orientation", EnumText("Qt", progress->orientation()));
    } else if (auto* date = qobject_cast<const QDateTimeEdit*>(&w)) {
      Bool("calendarPopup", date->calendarPopup());
    } else if (auto* tabs = qobject_cast<const QTabWidget*>(&w)) {
      // The pages themselves follow as child widgets, written by Widget.
      Number("currentIndex", tabs->currentIndex());
    } else if (auto* table = qobject_cast<const QTableWidget*>(&w)) {
      Number("rowCount", table->rowCount());
      // Asks isHidden, not isVisible, so the answer is right for a window that hasn't been shown.
      Attribute("horizontalHeaderVisible", !table->horizontalHeader()->isHidden());
      Attribute("verticalHeaderVisible", !table->verticalHeader()->isHidden());
      for (int i = 0; i < table->columnCount(); ++i) {
        Start("column");
        const QTableWidgetItem* item = table->horizontalHeaderItem(i);
        // A column without a header item still gets its element, with an empty text, because the
        // number of columns is told only by these elements.
        String("text", item != nullptr ? item->text() : QString());
        End();
      }
    } else if (auto* tree = qobject_cast<const QTreeWidget*>(&w)) {
      Bool("rootIsDecorated", tree->rootIsDecorated());
      Attribute("headerVisible", !tree->isHeaderHidden());
      const QTreeWidgetItem* header = tree->headerItem();
      for (int i = 0; i < tree->columnCount(); ++i) {
        Start("column");
        String("text", header != nullptr ? header->text(i) : QString());
        End();
      }
    } else if (auto* bar = qobject_cast<const QStatusBar*>(&w)) {
      Bool("sizeGripEnabled", bar->isSizeGripEnabled());
    } else if (auto* tools = qobject_cast<const QToolBar*>(&w)) {
      Bool("movable", false);
      Bool("floatable", false);
      Enum("toolButtonStyle", EnumText("Qt", tools->toolButtonStyle()));
      // Writes the buttons as references and queues their actions for the end of the file.
      AddActions(*tools);
    } else if (auto* list = qobject_cast<const QListWidget*>(&w)) {
      for (int i = 0; i < list->count(); ++i) {
        Start("item");
        String("text", list->item(i)->text());
        End();
      }
    } else if (auto* frame = qobject_cast<const QFrame*>(&w)) {
      Frame(*frame);
    }
  }

  // Unlike Property, for settings the form format keeps apart from the widget's own properties,
  // such as whether a header shows.
  void Attribute(const char* name, bool value) {
    Start("attribute");
    xml_.writeAttribute(QStringLiteral("name"), QString::fromLatin1(name));
    xml_.writeTextElement(QStringLiteral("bool"),
                          value ? QStringLiteral("true") : QStringLiteral("false"));
    End();
  }

  // Writes only references, in the order shown: "separator" for a separator, the menu's name for
  // an action that opens one, else the action's own name. Only that last kind is queued for
  // Action, as a submenu is defined by its own widget element.
  void AddActions(const QWidget& owner) {
    for (QAction* action : owner.actions()) {
      Start("addaction");
      if (action->isSeparator()) {
        xml_.writeAttribute(QStringLiteral("name"), QStringLiteral("separator"));
      } else if (action->menu() != nullptr) {
        xml_.writeAttribute(QStringLiteral("name"), action->menu()->objectName());
      } else {
        xml_.writeAttribute(QStringLiteral("name"), action->objectName());
        actions_.push_back(action);
      }
      End();
    }
  }

  // Submenus are written in full first, as nested widgets, and only then the list of entries. A
  // menu with Open, a separator and a submenu Recent gives the widget for Recent, then references
  // to Open, the separator and Recent.
  void Menu(const QMenu& menu) {
    Start("widget");
    xml_.writeAttribute(QStringLiteral("class"), QStringLiteral("QMenu"));
    xml_.writeAttribute(QStringLiteral("name"), menu.objectName());
    String("title", menu.title());
    // Whether a menu can be opened is held by the action that stands for it in its parent, not by
    // the QMenu.
    if (!menu.menuAction()->isEnabled()) Bool("enabled", false);
    for (QAction* action : menu.actions()) {
      if (action->menu() != nullptr) Menu(*action->menu());
    }
    AddActions(menu);
    End();
  }

  // Goes over the bar twice: first each menu is defined, hidden ones included, then the visible
  // ones are placed on the bar. Actions of the bar that open no menu are passed over both times.
  void MenuBar(const QMenuBar& bar) {
    Start("widget");
    xml_.writeAttribute(QStringLiteral("class"), QStringLiteral("QMenuBar"));
    xml_.writeAttribute(QStringLiteral("name"), bar.objectName());
    Geometry(bar.geometry());
    for (QAction* action : bar.actions()) {
      if (action->menu() != nullptr) Menu(*action->menu());
    }
    // A menu the file hides is a pop-up menu: it stays a menu of the bar, not on it.
    for (QAction* action : bar.actions()) {
      if (action->menu() == nullptr || !action->isVisible()) continue;
      Start("addaction");
      xml_.writeAttribute(QStringLiteral("name"), action->menu()->objectName());
      End();
    }
    End();
  }

  void Action(const QAction& action) {
    Start("action");
    xml_.writeAttribute(QStringLiteral("name"), action.objectName());
    String("text", action.text());
    // QAction answers with a tooltip made from its text when none was set, so one equal to the
    // text is left out.
    if (!action.toolTip().isEmpty() && action.toolTip() != action.text()) {
      String("toolTip", action.toolTip());
    }
    // toString gives the portable form, such as "Ctrl+S", which doesn't depend on the user's
    // language.
    if (!action.shortcut().isEmpty()) String("shortcut", action.shortcut().toString());
    // Goes before checked, which has no effect on an action that can't be checked.
    if (action.isCheckable()) Bool("checkable", true);
    if (action.isChecked()) Bool("checked", true);
    if (!action.isEnabled()) Bool("enabled", false);
    if (!action.isVisible()) Bool("visible", false);
    End();
  }

  // The widgets a container holds in the design: Qt's own parts of other widgets are theirs.
  static QList<QWidget*> DesignChildren(const QWidget& w) {
    QList<QWidget*> children;
    // The pages are children of a stack inside the tab widget, so children() would miss them;
    // going by index also keeps the order of the tabs.
    if (auto* tabs = qobject_cast<const QTabWidget*>(&w)) {
      for (int i = 0; i < tabs->count(); ++i) children << tabs->widget(i);
      return children;
    }
    // Compares the exact class name, because a cast to QFrame would also accept a list or a text
    // edit, and their scroll bars and viewports would be written as controls.
    const QByteArray cls = w.metaObject()->className();
    const bool container =
        cls == "QWidget" || cls == "QFrame" || cls == "QGroupBox" || cls == "QStatusBar";
    if (!container) return children;
    // Qt keeps children in stacking order, bottom first, so writing them in this order keeps which
    // of two overlapping controls lies on top.
    for (QObject* child : w.children()) {
      auto* widget = qobject_cast<QWidget*>(child);
      // A child that is a window of its own, such as a menu or a dialog, isn't part of the
      // container's area.
      if (widget == nullptr || widget->isWindow()) continue;
      // The status bar's own parts (its size grip, its message label) are not named.
      if (cls == "QStatusBar" && widget->objectName().isEmpty()) continue;
      children << widget;
    }
    return children;
  }

  // Writes one widget and, by recursion, those inside it. A tab page gets a name and a title but
  // no properties, as the tab widget lays it out.
  void Widget(const QWidget& w, bool top = false, bool page = false) {
    Start("widget");
    xml_.writeAttribute(QStringLiteral("class"), QString::fromLatin1(w.metaObject()->className()));
    xml_.writeAttribute(QStringLiteral("name"), w.objectName());
    // Recorded for TabStops, which must not name a widget the file doesn't hold.
    written_.insert(w.objectName());
    if (page) {
      // Two steps up: a page's parent is the tab widget's inner stack, and the stack's parent is
      // the tab widget.
      auto* tabs = qobject_cast<const QTabWidget*>(w.parentWidget()->parentWidget());
      Start("attribute");
      xml_.writeAttribute(QStringLiteral("name"), QStringLiteral("title"));
      xml_.writeTextElement(QStringLiteral("string"), tabs->tabText(tabs->indexOf(&w)));
      End();
    } else {
      Common(w, top);
      Specific(w);
    }
    if (auto* main = qobject_cast<const QMainWindow*>(&w)) {
      if (main->centralWidget() != nullptr) {
        // Written by hand instead of through Widget: the main window sizes its central widget, so
        // no geometry or other common properties go with it, only its picture and children.
        Start("widget");
        xml_.writeAttribute(QStringLiteral("class"), QStringLiteral("QWidget"));
        xml_.writeAttribute(QStringLiteral("name"), main->centralWidget()->objectName());
        Background(*main->centralWidget());
        for (QWidget* child : DesignChildren(*main->centralWidget())) Widget(*child);
        End();
      }
      // The cast relies on the window's menu widget being a QMenuBar; any other widget set there
      // would break it.
      if (main->menuWidget() != nullptr) MenuBar(*static_cast<QMenuBar*>(main->menuWidget()));
    } else {
      const bool tabs = qobject_cast<const QTabWidget*>(&w) != nullptr;
      for (QWidget* child : DesignChildren(w)) Widget(*child, false, tabs);
    }
    // The queue is complete only now that every menu and tool bar below has been walked, and the
    // definitions must still fall inside the top widget's element.
    if (top) {
      for (const QAction* action : actions_) Action(*action);
    }
    End();
  }

  // Follows Qt's focus chain, a ring that leads back to the window, and keeps the named stops in
  // that order. The chain also runs through Qt's inner widgets, which the test on written names
  // drops.
  void TabStops(const QWidget& window) {
    QStringList stops;
    QSet<QString> seen;
    const QWidget* w = window.nextInFocusChain();
    // The count bounds the walk should the chain not come back to the window.
    for (int guard = 0; w != &window && w != nullptr && guard < 100000; ++guard) {
      const QString name = w->objectName();
      // The bit test leaves out controls that take the focus by click alone; a name already listed
      // isn't listed again.
      if ((w->focusPolicy() & Qt::TabFocus) && written_.contains(name) && !seen.contains(name) &&
          !qobject_cast<const QTabWidget*>(w->parentWidget())) {
        stops << name;
        seen.insert(name);
      }
      w = w->nextInFocusChain();
    }
    // A single stop has no order to record.
    if (stops.size() < 2) return;
    Start("tabstops");
    for (const QString& stop : stops) xml_.writeTextElement(QStringLiteral("tabstop"), stop);
    End();
  }

  QXmlStreamWriter xml_;
  PictureFiles pictures_;
  // Not owned: they belong to the window, which must stay unchanged until Run returns.
  std::vector<const QAction*> actions_;
  QSet<QString> written_;
};

}  // namespace

// Works without a list to collect pictures in; PictureFiles gets a null pointer for it. The result
// is UTF-8.
std::string DesignerFile(const QWidget& window) {
  QString out;
  Writer(out, PictureFiles({}, nullptr)).Run(window);
  return out.toStdString();
}

// The same XML walk, with the prefix and the caller's list handed to PictureFiles. The list is
// held by pointer only while this call runs.
std::string DesignerFile(const QWidget& window, std::string_view prefix,
                         std::vector<DesignerPicture>& pictures) {
  QString out;
  Writer(out, PictureFiles(prefix, &pictures)).Run(window);
  return out.toStdString();
}

}  // namespace morphel::qtfrm
