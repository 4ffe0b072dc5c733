#pragma once
// The form-file classes and the Qt widgets that stand for them: one table, looked up by class.

#include <string_view>

namespace morphel::qtfrm {

enum class WidgetKind {
  Button,       // QPushButton
  Text,         // QLineEdit, QPlainTextEdit when MultiLine
  Label,        // QLabel
  Check,        // QCheckBox
  Option,       // QRadioButton
  Group,        // QGroupBox (container)
  Picture,      // QFrame (container)
  List,         // QListWidget
  Combo,        // QComboBox
  HScroll,      // QScrollBar, horizontal
  VScroll,      // QScrollBar, vertical
  Line,         // a QFrame drawing X1,Y1 -> X2,Y2
  Shape,        // a QFrame painting a rectangle, oval ...
  Image,        // a placeholder box: the picture is in the .frx file
  Menu,         // QMenuBar, QMenu, QAction
  TabStrip,     // QTabWidget without children
  TabbedBox,    // QTabWidget with each child on its tab (container)
  ListView,     // QTreeWidget with column headers
  TreeView,     // QTreeWidget
  FlexGrid,     // QTableWidget, columns and widths from Cols and ColWidth(i)
  DataGrid,     // QTableWidget, columns from Column00 ...
  ToolBar,      // QToolBar with its buttons
  StatusBar,    // QStatusBar with its panels
  Progress,     // QProgressBar
  Slider,       // QSlider
  MaskEdit,     // QLineEdit with an input mask
  RichText,     // QTextEdit
  DatePicker,   // QDateTimeEdit
  MonthView,    // QCalendarWidget
  Invisible,    // shows nothing at run time: no widget
  Placeholder,  // a labelled frame of the control's size, children inside
};

// The widget for a class as the file writes it ("VB.TextBox"), letter case ignored; Placeholder
// for a class the table does not know.
WidgetKind KindOf(std::string_view class_name);

// Whether the widget holds the control's children.
bool IsContainerKind(WidgetKind kind);

}  // namespace morphel::qtfrm
