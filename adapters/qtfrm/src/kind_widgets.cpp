/*
 * Builds the Qt widget that stands for one control of a form file. CreateWidget switches on the
 * control's kind and either makes the widget on the spot or hands over to a Make function, which
 * reads the block's properties, falls back to a default where one is missing, and sets them on the
 * new widget. The parent passed in owns the result. Position and size are not set here, only
 * column widths inside lists and grids. For a tabbed box the work goes on after creation:
 * ChildParent picks the page a child control belongs on, and PageOrigin tells where the pages
 * begin.
 */
#include "kind_widgets.h"

#include "morphel/frm/form_layout.h"

#include <QCalendarWidget>
#include <QCheckBox>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QSlider>
#include <QStatusBar>
#include <QStyleOptionTabWidgetFrame>
#include <QTabWidget>
#include <QTableWidget>
#include <QTextEdit>
#include <QToolBar>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <algorithm>
#include <limits>
#include <type_traits>

#include "block_values.h"
#include "form_values.h"
#include "morphel/host/names.h"
#include "painted.h"
#include "pictures.h"
#include "status_panels.h"

namespace morphel::qtfrm {

namespace {

// Rows, columns and tabs a widget is given at most: a file may declare millions.
constexpr int kMostItems = 1000;

QString Caption(const frm::Block& block) {
  return TextOf(block, "Caption").value_or(QString());
}

// Gives the horizontal half only; callers add the vertical flag where they need one. Any number
// other than 1 and 2 aligns left.
Qt::Alignment HorizontalAlignment(int alignment) {
  switch (alignment) {
    case 1:
      return Qt::AlignRight;
    case 2:
      return Qt::AlignHCenter;
    default:
      return Qt::AlignLeft;
  }
}

// Groups named PREFIX1, PREFIX2 ... inside the group `outer` (Buttons, Panels, Tabs).
std::vector<const frm::PropertyGroup*> Numbered(const frm::Block& block, std::string_view outer,
                                                std::string_view prefix) {
  // The pointers lead into the block's own groups, so they are good only while the block lives and
  // its groups stay unchanged. They come in file order, not sorted by their number.
  std::vector<const frm::PropertyGroup*> found;
  const frm::PropertyGroup* group = block.FindGroup(outer);
  if (group == nullptr) return found;
  for (const frm::PropertyGroup& inner : group->groups) {
    // The name has to be longer than the prefix: with "Button", the group "Button1" is found and a
    // bare "Button" is passed over. Case follows SameName.
    if (inner.name.size() > prefix.size() &&
        host::SameName(std::string_view(inner.name).substr(0, prefix.size()), prefix)) {
      found.push_back(&inner);
    }
    // Groups after the thousandth find are dropped, which bounds the widgets and actions that
    // callers make from the result.
    if (found.size() >= static_cast<std::size_t>(kMostItems)) break;
  }
  return found;
}

// One control becomes one of two Qt classes, because QLineEdit holds a single line: MultiLine
// gives a QPlainTextEdit, everything else a QLineEdit.
QWidget* MakeText(const ControlSource& s, QWidget* parent) {
  const frm::Block& b = s.block;
  const QString text = TextOf(b, "Text").value_or(QString());
  const Qt::Alignment align = HorizontalAlignment(IntOf(b, "Alignment"));
  if (FlagOf(b, "MultiLine", false)) {
    auto* edit = new QPlainTextEdit(parent);
    edit->setPlainText(text);
    edit->setReadOnly(FlagOf(b, "Locked", false));
    // ScrollBars is read as two bits, 1 for horizontal and 2 for vertical, so 3 shows both. A bar
    // is either there all the time or not at all; it does not come and go with the text.
    const int bars = IntOf(b, "ScrollBars");
    edit->setHorizontalScrollBarPolicy((bars & 1) != 0 ? Qt::ScrollBarAlwaysOn
                                                       : Qt::ScrollBarAlwaysOff);
    edit->setVerticalScrollBarPolicy((bars & 2) != 0 ? Qt::ScrollBarAlwaysOn
                                                     : Qt::ScrollBarAlwaysOff);
    // Without a horizontal scroll bar the host wraps words.
    edit->setLineWrapMode((bars & 1) != 0 ? QPlainTextEdit::NoWrap : QPlainTextEdit::WidgetWidth);
    return edit;
  }
  auto* edit = new QLineEdit(parent);
  edit->setText(text);
  edit->setAlignment(align | Qt::AlignVCenter);
  edit->setReadOnly(FlagOf(b, "Locked", false));
  // QLineEdit cuts a text that is already longer than the limit. Zero or a missing MaxLength
  // leaves Qt's own limit in force.
  if (const int length = IntOf(b, "MaxLength"); length > 0) edit->setMaxLength(length);
  // Only whether a character is given counts: Qt hides the text with the mask character of its
  // style, not with the one in the file.
  if (const auto password = TextOf(b, "PasswordChar"); password && !password->isEmpty()) {
    edit->setEchoMode(QLineEdit::Password);
  }
  return edit;
}

QWidget* MakeLabel(const ControlSource& s, QWidget* parent) {
  const frm::Block& b = s.block;
  auto* label = new QLabel(parent);
  // A caption is text, never markup.
  label->setTextFormat(Qt::PlainText);
  label->setText(Caption(b));
  label->setAlignment(HorizontalAlignment(IntOf(b, "Alignment")) | Qt::AlignTop);
  // Wrapping is off in one case only, AutoSize without WordWrap, where the label is to grow with
  // its caption. A label of fixed size wraps, or a long caption would be cut off at its right
  // edge.
  label->setWordWrap(FlagOf(b, "WordWrap", false) || !FlagOf(b, "AutoSize", false));
  // QLabel has no such setting, so the flag travels with the widget as a dynamic property.
  label->setProperty("autoSize", FlagOf(b, "AutoSize", false));
  if (IntOf(b, "BorderStyle") == 1) {
    label->setFrameShape(QFrame::Panel);
    label->setFrameShadow(QFrame::Sunken);
  }
  // An opaque label shows the colour it was given; without one it shows its container's.
  label->setAutoFillBackground(IntOf(b, "BackStyle", 1) != 0 && b.Find("BackColor") != nullptr);
  return label;
}

QWidget* MakeButton(const ControlSource& s, QWidget* parent) {
  auto* button = new QPushButton(Caption(s.block), parent);
  // In a dialog Qt makes push buttons auto-default, and Enter could then press one that the file
  // never marked. With this off, only the Default flag decides.
  button->setAutoDefault(false);
  button->setDefault(FlagOf(s.block, "Default", false));
  // QPushButton knows no cancel role, so the flag is kept as a dynamic property for whoever
  // handles Escape.
  button->setProperty("cancel", FlagOf(s.block, "Cancel", false));
  // A graphical button shows its own colours.
  if (IntOf(s.block, "Style") == 1) button->setAutoFillBackground(true);
  ShowButtonPictures(s.block, *button);
  return button;
}

// The items of a list or combo box, from the .frx, each with its ItemData.
template <class Widget>
void AddItems(const frm::Block& block, Widget& widget) {
  // A control without stored items keeps an empty list; that is not an error.
  const frm::FileData* list = block.DataOf("List");
  if (list == nullptr) return;
  const frm::FileData* data = block.DataOf("ItemData");
  for (std::size_t i = 0; i < list->items.size(); ++i) {
    const QString text = QString::fromStdString(list->items[i]);
    // ItemData may be missing or shorter than the list. Items past its end get an invalid
    // QVariant, which stands for no data, rather than a zero that could pass for a real value.
    const QVariant value =
        data != nullptr && i < data->item_data.size() ? QVariant(data->item_data[i]) : QVariant();
    if constexpr (std::is_same_v<Widget, QComboBox>) {
      widget.addItem(text, value);
    } else {
      // Giving the list as parent both appends the item and makes the list its owner, so no
      // addItem call follows.
      auto* item = new QListWidgetItem(text, &widget);
      if (value.isValid()) item->setData(Qt::UserRole, value);
    }
  }
}

QWidget* MakeCombo(const ControlSource& s, QWidget* parent) {
  auto* combo = new QComboBox(parent);
  const bool drive = host::SameName(s.block.class_name, "VB.DriveListBox");
  // The user can type into the box unless it lists drives or has Style 2.
  combo->setEditable(!drive && IntOf(s.block, "Style") != 2);
  AddItems(s.block, *combo);
  // Nothing is chosen until the program chooses (ListIndex -1).
  combo->setCurrentIndex(-1);
  // The text has to come after the index: moving an editable combo box to index -1 clears its edit
  // field.
  if (combo->isEditable()) {
    combo->setEditText(TextOf(s.block, "Text").value_or(QString()));
  } else if (drive) {
    // A fixed entry; no drives are looked up. A combo box that was empty makes its first added
    // item current, so adding it after the reset to -1 lets it show.
    combo->addItem(QStringLiteral("c: [local disk]"));
  }
  return combo;
}

// A scroll bar's values are Integers; Qt's style divides by the range plus a page, which a
// file's Long values would overflow.
int ScrollValue(const frm::Block& block, std::string_view name, int fallback, int low = -32768) {
  // The default lower bound admits the whole Integer range. The two step sizes pass 1 instead, so
  // a change of 0 or less becomes 1 and the bar still moves.
  return std::clamp(IntOf(block, name, fallback), low, 32767);
}

QWidget* MakeScrollBar(const ControlSource& s, QWidget* parent, Qt::Orientation orientation) {
  auto* bar = new QScrollBar(orientation, parent);
  const int low = ScrollValue(s.block, "Min", 0);
  const int high = ScrollValue(s.block, "Max", 32767);
  // A file may put Min above Max to turn the bar round, but Qt needs an ascending range. Min 100
  // and Max 0 become the range 0 to 100 with the appearance inverted, so 100 is at the end where
  // the file's Min belongs.
  bar->setRange(std::min(low, high), std::max(low, high));
  bar->setInvertedAppearance(low > high);
  bar->setSingleStep(ScrollValue(s.block, "SmallChange", 1, 1));
  bar->setPageStep(ScrollValue(s.block, "LargeChange", 1, 1));
  // Set after the range, because Qt bounds a value by the range in force at the time. Without a
  // Value the bar starts at the file's Min, even when that is the larger end.
  bar->setValue(ScrollValue(s.block, "Value", low));
  return bar;
}

// A range a slider or progress bar can draw: Qt's styles take the span as an int.
std::pair<int, int> LongRange(const frm::Block& block, int default_max) {
  // Half of int's maximum on either side keeps the span within an int: 1073741823 - (-1073741823)
  // = 2147483646.
  constexpr int kMost = std::numeric_limits<int>::max() / 2;
  const int low = std::clamp(IntOf(block, "Min"), -kMost, kMost);
  // Max is never let below Min: Min 50 with Max 10 gives 50 to 50, an empty span instead of a
  // negative one.
  return {low, std::clamp(IntOf(block, "Max", default_max), low, kMost)};
}

// The tick interval grows with the span: 5000 gives 5000 / 1000 + 1 = 6, so some 830 ticks are
// drawn instead of 5000. Up to a span of 1000 Qt chooses the interval itself.
QWidget* MakeSlider(const ControlSource& s, QWidget* parent) {
  const frm::Block& b = s.block;
  auto* slider = new QSlider(IntOf(b, "Orientation") == 1 ? Qt::Vertical : Qt::Horizontal, parent);
  const auto [low, high] = LongRange(b, 10);
  slider->setRange(low, high);
  slider->setValue(IntOf(b, "Value"));
  slider->setTickPosition(QSlider::TicksBelow);
  // Qt draws every tick, one by one: a wide range keeps to as many as a list has items.
  if (const int span = high - low; span > kMostItems)
    slider->setTickInterval(span / kMostItems + 1);
  return slider;
}

QWidget* MakeTabs(const ControlSource& s, QWidget* parent) {
  auto* tabs = new PageTabs(parent);
  const frm::Block& b = s.block;
  if (s.kind == WidgetKind::TabbedBox) {
    // At least one tab, whatever the file says; the clamp of the current tab below and the one in
    // ChildParent both need a valid upper bound.
    const int count = std::clamp(IntOf(b, "Tabs", 3), 1, kMostItems);
    for (int i = 0; i < count; ++i) {
      // Made without a parent, since addTab takes the page over.
      auto* page = new QWidget;
      page->setObjectName(QString::fromStdString(b.name) + QStringLiteral("_tab%1").arg(i));
      // Captions are looked up by an index from 0, as in "TabCaption(0)"; a tab without one is
      // called "Tab 0", "Tab 1" and so on.
      const std::string key = "TabCaption(" + std::to_string(i) + ")";
      tabs->addTab(page, TextOf(b, key).value_or(QStringLiteral("Tab %1").arg(i)));
    }
    // A Tab outside the pages picks the nearest one: with 3 tabs, 7 selects index 2.
    tabs->setCurrentIndex(std::clamp(IntOf(b, "Tab"), 0, count - 1));
  } else {
    int i = 0;
    // Page names count from 0 in the order the groups are found, so the group Tab1 usually becomes
    // the page ending in "_tab0".
    for (const frm::PropertyGroup* tab : Numbered(b, "Tabs", "Tab")) {
      auto* page = new QWidget;
      page->setObjectName(QString::fromStdString(b.name) + QStringLiteral("_tab%1").arg(i++));
      tabs->addTab(page, TextOf(*tab, "Caption").value_or(QString()));
    }
    // Without any tab groups one blank page is added, so the widget is not left without pages.
    if (tabs->count() == 0) {
      auto* page = new QWidget;
      page->setObjectName(QString::fromStdString(b.name) + QStringLiteral("_tab0"));
      tabs->addTab(page, QString());
    }
  }
  return tabs;
}

QWidget* MakeListView(const ControlSource& s, QWidget* parent) {
  auto* tree = new QTreeWidget(parent);
  tree->setRootIsDecorated(s.kind == WidgetKind::TreeView);
  // A tree has a single column and no header, so it leaves before the column work.
  if (s.kind == WidgetKind::TreeView) {
    tree->setHeaderHidden(true);
    return tree;
  }
  QStringList captions;
  const frm::PropertyGroup* wrapper = s.block.FindGroup("ColumnHeaders");
  // The headers may sit in a ColumnHeaders group or directly in the block; the wrapper wins when
  // it exists.
  for (const frm::PropertyGroup& group : wrapper != nullptr ? wrapper->groups : s.block.groups) {
    // The prefix is 13 characters long with its bracket. A shorter name is compared whole and
    // simply fails to match.
    if (host::SameName(std::string_view(group.name).substr(0, 13), "ColumnHeader(")) {
      captions << TextOf(group, "Text").value_or(QString());
    }
  }
  const std::vector<double> widths =
      frm::ListViewColumnWidths(s.control.columns, frm::kDefaultColumnWidth * s.container_unit);
  // A tree widget with no columns shows no items, so one column stays even when the file names
  // none.
  const int columns = static_cast<int>(std::max(captions.size(), qsizetype{1}));
  tree->setColumnCount(std::min(columns, kMostItems));
  tree->setHeaderLabels(captions);
  for (std::size_t i = 0; i < widths.size() && i < static_cast<std::size_t>(kMostItems); ++i) {
    tree->setColumnWidth(static_cast<int>(i), s.twips_to_px(widths[i]));
  }
  // Only the report view shows the headers.
  tree->setHeaderHidden(IntOf(s.block, "View") != 3);
  return tree;
}

QWidget* MakeFlexGrid(const ControlSource& s, QWidget* parent) {
  auto* table = new QTableWidget(parent);
  const std::vector<double> widths = frm::FlexGridColumnWidths(s.control.columns);
  // The number of columns follows from the list of widths, which is why each index below cols has
  // a width in the last loop.
  const int cols = std::clamp(static_cast<int>(widths.size()), 0, kMostItems);
  const int rows = std::clamp(IntOf(s.block, "Rows", 2), 0, kMostItems);
  // Bounded by the row count, so the subtraction below cannot go negative. With the defaults, 2
  // rows of which 1 is fixed leave one body row.
  const int fixed_rows = std::clamp(IntOf(s.block, "FixedRows", 1), 0, rows);
  table->setColumnCount(cols);
  table->setRowCount(rows - fixed_rows);
  // The fixed columns stay columns of the table, so ColWidth(i) and section i are the same.
  table->verticalHeader()->setVisible(false);
  // All fixed rows together are shown as the one header row; with none, the header is hidden.
  table->horizontalHeader()->setVisible(fixed_rows > 0);
  QStringList captions;
  if (const auto format = TextOf(s.block, "FormatString")) {
    for (QString cell : format->split(QLatin1Char('|'))) {
      // A leading <, ^ or > is an alignment mark and not part of the caption: "<Name |>Price"
      // gives "Name" and "Price". The empty test comes first because front() needs a character.
      if (!cell.isEmpty() && QStringLiteral("<^>").contains(cell.front())) cell.remove(0, 1);
      captions << cell.trimmed();
    }
  }
  while (captions.size() < cols) captions << QString();
  // After the padding and this cut there is exactly one label per column. A column without a label
  // would show its number instead of a blank header.
  table->setHorizontalHeaderLabels(captions.mid(0, cols));
  for (int i = 0; i < cols; ++i) {
    table->setColumnWidth(i, s.twips_to_px(widths[static_cast<std::size_t>(i)]));
  }
  return table;
}

QWidget* MakeDataGrid(const ControlSource& s, QWidget* parent) {
  auto* table = new QTableWidget(parent);
  const std::vector<double> widths =
      frm::DataGridColumnWidths(s.control.columns, frm::kDefaultColumnWidth * s.container_unit);
  QStringList captions;
  for (const frm::PropertyGroup& group : s.block.groups) {
    if (group.name.size() > 6 &&
        host::SameName(std::string_view(group.name).substr(0, 6), "Column")) {
      captions << TextOf(group, "Caption").value_or(QString());
    }
  }
  // Widths and captions come from different places and may differ in number; the larger one
  // counts, up to 1000. With 3 widths and 5 captions there are 5 columns, and the last two keep
  // Qt's default width.
  const int cols = static_cast<int>(std::min<std::size_t>(
      std::max<std::size_t>(widths.size(), static_cast<std::size_t>(captions.size())), kMostItems));
  table->setColumnCount(cols);
  while (captions.size() < cols) captions << QString();
  table->setHorizontalHeaderLabels(captions.mid(0, cols));
  for (int i = 0; i < cols && i < static_cast<int>(widths.size()); ++i) {
    table->setColumnWidth(i, s.twips_to_px(widths[static_cast<std::size_t>(i)]));
  }
  table->verticalHeader()->setVisible(FlagOf(s.block, "RowDividerStyle", true));
  return table;
}

QWidget* MakeToolBar(const ControlSource& s, QWidget* parent) {
  auto* bar = new QToolBar(parent);
  bar->setMovable(false);
  bar->setFloatable(false);
  bar->setToolButtonStyle(Qt::ToolButtonTextOnly);
  int number = 0;
  for (const frm::PropertyGroup* button : Numbered(s.block, "Buttons", "Button")) {
    // Separators are counted too, so the action names follow the position in the group list: a
    // button after one button and one separator ends in "_button3".
    ++number;
    if (NumberOf(*button, "Style") == 3) {
      bar->addSeparator();
      continue;
    }
    QString text = TextOf(*button, "Caption").value_or(QString());
    // The bar shows text only, so a button without a caption falls back to its Key rather than
    // being blank.
    if (text.isEmpty()) text = TextOf(*button, "Key").value_or(QString());
    QAction* action = bar->addAction(text);
    action->setObjectName(QString::fromStdString(s.block.name) +
                          QStringLiteral("_button%1").arg(number));
    action->setToolTip(TextOf(*button, "Object.ToolTipText").value_or(QString()));
    // Here and for Visible a missing property reads as -1, which is true; only an explicit 0 turns
    // it off.
    action->setEnabled(NumberOf(*button, "Enabled", -1) != 0);
    action->setVisible(NumberOf(*button, "Visible", -1) != 0);
    // Must come before setChecked, as only a checkable action can be checked. A Value on a button
    // of another style therefore does not show.
    action->setCheckable(NumberOf(*button, "Style") == 1 || NumberOf(*button, "Style") == 2);
    action->setChecked(NumberOf(*button, "Value") != 0);
  }
  return bar;
}

QWidget* MakeStatusBar(const ControlSource& s, QWidget* parent) {
  auto* bar = new QStatusBar(parent);
  bar->setSizeGripEnabled(false);
  // SimpleText is shown only when AddPanels reports no panels.
  if (AddPanels(s.block, *bar, s.container_units_to_px) == 0)
    bar->showMessage(TextOf(s.block, "SimpleText").value_or(QString()));
  return bar;
}

// Stands in for a control that cannot be drawn, as a plain box with a greyed text in the middle.
// The caller chooses the text: the class name for an unsupported control, the control's own name
// for an image without a picture.
QWidget* MakePlaceholder(const ControlSource& s, QWidget* parent, const QString& text) {
  auto* frame = new QFrame(parent);
  frame->setFrameShape(QFrame::Box);
  frame->setFrameShadow(QFrame::Plain);
  auto* label = new QLabel(text, frame);
  // "qt_" keeps the label out of the form's controls, as Qt's own parts are.
  label->setObjectName(QStringLiteral("qt_placeholder_") + QString::fromStdString(s.block.name));
  label->setTextFormat(Qt::PlainText);
  label->setAlignment(Qt::AlignCenter);
  label->setEnabled(false);
  // The label fills the frame at any size; the controls inside stay where the file puts them.
  auto* layout = new QVBoxLayout(frame);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(label);
  return frame;
}

QWidget* MakeLine(const ControlSource& s, QWidget* parent) {
  const double x1 = NumberOf(s.block, "X1"), x2 = NumberOf(s.block, "X2");
  const double y1 = NumberOf(s.block, "Y1"), y2 = NumberOf(s.block, "Y2");
  // The default is &H80000008&, the system's window text colour. The parent's palette is used
  // because the line widget does not exist yet; a number that is no colour draws black.
  const auto color = ColorOf(NumberOf(s.block, "BorderColor", -2147483640), parent->palette());
  // The last argument tells which diagonal is drawn: true when x and y grow together. (0,0) to
  // (100,50) gives true, and so does the same line from its other end, as both comparisons turn
  // false; (0,50) to (100,0) gives false.
  auto* line =
      new LineWidget(parent,
                     BorderPen(IntOf(s.block, "BorderStyle", 1), IntOf(s.block, "BorderWidth", 1),
                               color ? color->color : QColor(Qt::black)),
                     (x1 <= x2) == (y1 <= y2));
  return line;
}

QWidget* MakeShape(const ControlSource& s, QWidget* parent) {
  const QPalette& palette = parent->palette();
  // The same rule for each of the three colours: the file's number, else the default, and black
  // when the number is no colour.
  const auto color = [&](std::string_view name, double fallback) {
    auto c = ColorOf(NumberOf(s.block, name, fallback), palette);
    return c ? c->color : QColor(Qt::black);
  };
  ShapeStyle style;
  style.shape = IntOf(s.block, "Shape");
  style.border = BorderPen(IntOf(s.block, "BorderStyle", 1), IntOf(s.block, "BorderWidth", 1),
                           color("BorderColor", -2147483640));
  style.fill = FillBrush(IntOf(s.block, "FillStyle", 1), color("FillColor", 0));
  // The default is &H80000005&, the window background. With any other BackStyle the background
  // keeps its initial value from ShapeStyle.
  if (IntOf(s.block, "BackStyle") == 1) style.background = color("BackColor", -2147483643);
  return new ShapeWidget(parent, style);
}

}  // namespace

// Returns null for menus and invisible controls, so the caller has to test the result. The parent
// must not be null for lines and shapes, which read its palette.
QWidget* CreateWidget(const ControlSource& s, QWidget* parent) {
  const frm::Block& b = s.block;
  switch (s.kind) {
    case WidgetKind::Button:
      return MakeButton(s, parent);
    case WidgetKind::Text:
      return MakeText(s, parent);
    case WidgetKind::Label:
      return MakeLabel(s, parent);
    case WidgetKind::Check: {
      auto* check = new QCheckBox(Caption(b), parent);
      const int value = IntOf(b, "Value");
      // Only a box that starts out grey gets the third state; the others switch between on and off
      // when clicked.
      check->setTristate(value == 2);
      check->setCheckState(value == 1   ? Qt::Checked
                           : value == 2 ? Qt::PartiallyChecked
                                        : Qt::Unchecked);
      ShowButtonPictures(b, *check);
      return check;
    }
    case WidgetKind::Option: {
      auto* option = new QRadioButton(Caption(b), parent);
      option->setChecked(FlagOf(b, "Value", false));
      ShowButtonPictures(b, *option);
      return option;
    }
    case WidgetKind::Group:
      return new QGroupBox(Caption(b), parent);
    case WidgetKind::Picture: {
      auto* frame = new QFrame(parent);
      // A picture box without the property has a border, since the default is 1.
      if (IntOf(b, "BorderStyle", 1) != 0) {
        frame->setFrameShape(QFrame::Panel);
        frame->setFrameShadow(QFrame::Sunken);
      }
      // Without this a child frame lets its parent show through instead of painting its own
      // background.
      frame->setAutoFillBackground(true);
      ShowBackground(*frame, PixmapOf(b, "Picture"));
      return frame;
    }
    case WidgetKind::List: {
      auto* list = new QListWidget(parent);
      AddItems(b, *list);
      return list;
    }
    case WidgetKind::Combo:
      return MakeCombo(s, parent);
    case WidgetKind::HScroll:
      return MakeScrollBar(s, parent, Qt::Horizontal);
    case WidgetKind::VScroll:
      return MakeScrollBar(s, parent, Qt::Vertical);
    case WidgetKind::Line:
      return MakeLine(s, parent);
    case WidgetKind::Shape:
      return MakeShape(s, parent);
    case WidgetKind::Image:
      // MakeImage may give null; the placeholder then keeps the control's place visible.
      if (QWidget* image = MakeImage(b, parent)) return image;
      return MakePlaceholder(s, parent, QString::fromStdString(b.name));
    case WidgetKind::TabStrip:
    case WidgetKind::TabbedBox:
      return MakeTabs(s, parent);
    case WidgetKind::ListView:
    case WidgetKind::TreeView:
      return MakeListView(s, parent);
    case WidgetKind::FlexGrid:
      return MakeFlexGrid(s, parent);
    case WidgetKind::DataGrid:
      return MakeDataGrid(s, parent);
    case WidgetKind::ToolBar:
      return MakeToolBar(s, parent);
    case WidgetKind::StatusBar:
      return MakeStatusBar(s, parent);
    case WidgetKind::Progress: {
      auto* bar = new QProgressBar(parent);
      const auto [low, high] = LongRange(b, 100);
      // The range goes first, because QProgressBar ignores a value outside it: under Qt's initial
      // 0 to 100, a Value of 500 with Max 1000 would be lost.
      bar->setRange(low, high);
      bar->setValue(IntOf(b, "Value"));
      bar->setOrientation(IntOf(b, "Orientation") == 1 ? Qt::Vertical : Qt::Horizontal);
      return bar;
    }
    case WidgetKind::Slider:
      return MakeSlider(s, parent);
    case WidgetKind::MaskEdit: {
      auto* edit = new QLineEdit(parent);
      if (const auto mask = TextOf(b, "Mask"); mask && !mask->isEmpty()) {
        edit->setInputMask(InputMaskOf(mask->toStdString()));
      }
      // The mask is already in place here, so the text is fitted into its positions.
      edit->setText(TextOf(b, "Text").value_or(QString()));
      if (const int length = IntOf(b, "MaxLength"); length > 0) edit->setMaxLength(length);
      return edit;
    }
    case WidgetKind::RichText: {
      auto* edit = new QTextEdit(parent);
      // Pasted text loses its formatting, and the file's text goes in as plain text even where it
      // looks like markup.
      edit->setAcceptRichText(false);
      edit->setPlainText(TextOf(b, "Text").value_or(QString()));
      edit->setReadOnly(FlagOf(b, "Locked", false));
      return edit;
    }
    case WidgetKind::DatePicker: {
      // Starts at today's date; no date is read from the block.
      auto* edit = new QDateTimeEdit(QDate::currentDate(), parent);
      edit->setCalendarPopup(true);
      return edit;
    }
    case WidgetKind::MonthView:
      return new QCalendarWidget(parent);
    case WidgetKind::Placeholder:
      return MakePlaceholder(s, parent, QString::fromStdString(b.class_name));
    case WidgetKind::Menu:
    case WidgetKind::Invisible:
      return nullptr;
  }
  // The switch has no default, so a compiler can warn about a kind without a case; this line
  // answers for a value that matches none.
  return nullptr;
}

// Asks the style where the page area begins, in the tab widget's own coordinates, which is below
// the tabs when they are on top. It is a member because initStyleOption is protected in
// QTabWidget. The answer depends on the style and the tab bar of the moment.
QPoint PageTabs::PageOrigin() const {
  QStyleOptionTabWidgetFrame option;
  initStyleOption(&option);
  return style()->subElementRect(QStyle::SE_TabWidgetTabContents, &option, this).topLeft();
}

// Only a TabbedBox keeps its controls on pages; a tab strip's container is returned as it is. For
// a TabbedBox the container must be the widget CreateWidget made, as the cast is unchecked.
QWidget* ChildParent(QWidget* container, WidgetKind kind, int tab) {
  if (kind != WidgetKind::TabbedBox) return container;
  auto* tabs = static_cast<QTabWidget*>(container);
  // A tab of -1 goes to the first page and one past the end to the last, so each child gets a
  // parent. This relies on there being at least one page.
  return tabs->widget(std::clamp(tab, 0, tabs->count() - 1));
}

}  // namespace morphel::qtfrm
