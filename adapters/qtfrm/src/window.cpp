#include "morphel/qtfrm/window.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QEvent>
#include <QIcon>
#include <QLabel>
#include <QMainWindow>
#include <QMenuBar>
#include <QScreen>
#include <QTabWidget>
#include <QVBoxLayout>
#include <QWidget>
#include <algorithm>
#include <optional>
#include <cmath>
#include <map>
#include <unordered_map>

#include "block_values.h"
#include "component_settings.h"
#include "control_looks.h"
#include "form_values.h"
#include "indicator_style.h"
#include "kind_widgets.h"
#include "menus.h"
#include "morphel/frm/form_layout.h"
#include "morphel/frm/model_builder.h"
#include "morphel/frm/reader.h"
#include "morphel/host/names.h"
#include "morphel/host/parking.h"
#include "morphel/qt/window_size.h"
#include "pictures.h"
#include "widget_kinds.h"

namespace morphel::qtfrm {

struct Window::State {
  // The window outlives its component: the attachment is declared after it and goes first.
  std::unique_ptr<QWidget> window;
  std::optional<qt::Attachment> attachment;
  int window_state = 0;
  double twips_per_pixel = 15;
};

Window::Window(std::unique_ptr<State> state) : state_(std::move(state)) {}
Window::Window(Window&&) noexcept = default;
Window& Window::operator=(Window&&) noexcept = default;
Window::~Window() = default;

QWidget* Window::widget() const {
  return state_->window.get();
}
qt::Attachment* Window::attachment() const {
  return state_->attachment ? &*state_->attachment : nullptr;
}
int Window::window_state() const {
  return state_->window_state;
}
double Window::twips_per_pixel() const {
  return state_->twips_per_pixel;
}

namespace {

class Builder {
 public:
  Builder(const frm::Document& document, const frm::FormModel& model, const frm::FormLayout& layout,
          double twips_per_pixel)
      : document_(document), model_(model), layout_(layout), tpp_(twips_per_pixel) {}

  std::unique_ptr<QWidget> Run(QWidget*& client) {
    const frm::Block& form_block = document_.form;
    std::unique_ptr<QWidget> window;
    const bool menus = HasMenuBar(form_block);
    QMenuBar* bar = nullptr;
    if (menus) {
      auto main = std::make_unique<QMainWindow>();
      bar = main->menuBar();
      bar->setObjectName(QStringLiteral("menubar"));
      client = new QWidget(main.get());
      client->setObjectName(QStringLiteral("centralwidget"));
      main->setCentralWidget(client);
      window = std::move(main);
    } else {
      window = std::make_unique<QWidget>();
      client = window.get();
    }
    window->setObjectName(QString::fromStdString(form_block.name));
    window->setWindowTitle(TextOf(form_block, "Caption").value_or(window->objectName()));
    if (const QPixmap icon = PixmapOf(form_block, "Icon"); !icon.isNull()) {
      window->setWindowIcon(QIcon(icon));
    }
    ShowBackground(*client, PixmapOf(form_block, "Picture"));
    ShowMouseIcon(form_block, *window);
    if (layout_.has_font) window->setFont(FontOf(model_.font));
    const bool mdi = model_.mdi;
    ApplyColors(*window, form_block, WidgetKind::Group);
    if (mdi && form_block.Find("BackColor") == nullptr) {
      QPalette palette = window->palette();
      palette.setColor(QPalette::Window, palette.color(QPalette::Dark));
      window->setPalette(palette);
    }
    if (form_block.Find("BackColor") != nullptr || mdi) window->setAutoFillBackground(true);
    if (IntOf(form_block, "BorderStyle", 2) == 0) {
      window->setWindowFlag(Qt::FramelessWindowHint);
    }

    window_ = window.get();
    for (const frm::Block& child : form_block.children) IndexBlocks(child);
    placed_.resize(model_.controls.size());
    for (std::size_t i = 0; i < model_.controls.size() && i < blocks_.size(); ++i) {
      AddControl(i, client);
    }
    if (bar != nullptr) BuildMenus(form_block, *bar, *window);
    OrderTabs();

    QSize inner(Pixels(layout_.inner_width), Pixels(layout_.inner_height));
    // An MDI form's scale leaves out its docked bars; the window holds them.
    if (mdi) {
      inner = QSize(Pixels(NumberOf(form_block, "ClientWidth", inner.width() * tpp_)),
                    Pixels(NumberOf(form_block, "ClientHeight", inner.height() * tpp_)));
    }
    const int bar_height = bar != nullptr ? bar->sizeHint().height() : 0;
    // As for any attached window: a form designed on a larger screen than this one keeps its
    // size and every control, while a damaged size asks Qt for no window of a million pixels.
    inner =
        inner.boundedTo(qt::LargestClient(*window) - QSize(0, bar_height)).expandedTo(QSize(1, 1));
    window->resize(inner.width(), inner.height() + bar_height);
    if (bar != nullptr) {
      // The bar is laid out on show; give it and the client their places now, so geometry reads
      // right before the window is shown (and in pictures taken without showing it).
      bar->setGeometry(0, 0, inner.width(), bar_height);
      client->setGeometry(0, bar_height, inner.width(), inner.height());
    }
    Place(*window, form_block);
    return window;
  }

  // Within the coordinates Qt gives a widget, so that sums and differences of them hold in an
  // int whatever the file says (a line from -4e10 to 4e10 twips).
  int Pixels(double twips) const { return PixelsOf(twips, tpp_); }

 private:
  // The model holds the file's blocks in the order they are written, depth first.
  void IndexBlocks(const frm::Block& block) {
    blocks_.push_back(&block);
    for (const frm::Block& child : block.children) IndexBlocks(child);
  }

  struct Placed {
    QWidget* widget = nullptr;
    WidgetKind kind = WidgetKind::Placeholder;
  };

  void AddControl(std::size_t at, QWidget* client) {
    const frm::ControlModel& control = model_.controls[at];
    const frm::PlacedControl& place = layout_.controls[at];
    const frm::Block& block = *blocks_[at];
    const WidgetKind kind = KindOf(block.class_name);
    if (kind == WidgetKind::Invisible || kind == WidgetKind::Menu) return;
    if (!place.has_size && kind != WidgetKind::Line) return;  // nothing to show

    QWidget* parent = client;
    WidgetKind container_kind = WidgetKind::Group;
    if (control.container) {
      const std::optional<Placed>& container = placed_[*control.container];
      if (!container) return;  // inside a control that shows nothing
      parent = ChildParent(container->widget, container->kind, place.tab);
      container_kind = container->kind;
    }
    // The container's units: the form's scale, a picture box's, twips for any other.
    const double unit =
        control.container ? layout_.controls[*control.container].child_unit_x : layout_.unit_x;
    ControlSource source{block,
                         control,
                         kind,
                         [this, unit](double units) { return Pixels(units * unit); },
                         [this](double twips) { return Pixels(twips); },
                         unit};
    QWidget* widget = CreateWidget(source, parent);
    if (widget == nullptr) return;
    placed_[at] = Placed{widget, kind};

    widget->setObjectName(ObjectNameOf(block));
    if (place.has_font) widget->setFont(FontOf(place.font));
    UseDesignerIndicator(*widget);
    ApplyColors(*widget, block, kind);
    ShowMouseIcon(block, *widget);
    widget->setEnabled(FlagOf(block, "Enabled", true));
    widget->setHidden(!control.visible);
    if (const auto tip = TextOf(block, "ToolTipText"); tip && !tip->isEmpty()) {
      widget->setToolTip(PlainToolTip(*tip));
    }
    widget->setProperty("tag", QString::fromStdString(control.tag));
    if (control.index) widget->setProperty("index", *control.index);
    if (const frm::Property* tab_index = block.Find("TabIndex")) {
      if (tab_index->value.form == frm::ValueForm::Number) {
        tab_order_.emplace_back(tab_index->value.number, widget);
      }
      if (!FlagOf(block, "TabStop", true)) widget->setFocusPolicy(Qt::ClickFocus);
    }

    if (kind == WidgetKind::Line) {
      PlaceLine(place, block, *widget);
    } else {
      PlaceBox(control, place, *widget, container_kind);
    }
    if (kind == WidgetKind::Label) labels_.emplace_back(static_cast<QLabel*>(widget), &block);
    if (kind == WidgetKind::Button && FlagOf(block, "Cancel", false)) {
      // The host presses the Cancel button for Escape anywhere on the form.
      auto* escape = new QAction(window_);
      escape->setShortcut(QKeySequence(Qt::Key_Escape));
      escape->setShortcutContext(Qt::WindowShortcut);
      auto* button = static_cast<QAbstractButton*>(widget);
      QObject::connect(escape, &QAction::triggered, button, [button] {
        if (button->isEnabled() && button->isVisible()) button->animateClick();
      });
      window_->addAction(escape);
    }
  }

  void PlaceBox(const frm::ControlModel& control, const frm::PlacedControl& place, QWidget& widget,
                WidgetKind container_kind) {
    double left = place.left;
    if (container_kind == WidgetKind::TabbedBox && place.tab >= 0 && left < host::kParkedBelow) {
      left += host::kParkingShift;
    }
    QPoint origin;
    if (container_kind == WidgetKind::TabbedBox) {
      // The file places a tab's controls from the tabbed box's corner; Qt from the page's.
      origin = static_cast<const PageTabs*>(placed_[*control.container]->widget)->PageOrigin();
    }
    // A control is held to the largest window: it is never seen past one, and painting it whole
    // costs what its size says (a damaged file's height of billions of twips asks for gigabytes).
    if (!largest_) largest_ = qt::LargestClient(*window_);
    const QSize largest = *largest_;
    widget.setGeometry(Pixels(left) - origin.x(), Pixels(place.top) - origin.y(),
                       std::clamp(Pixels(place.width), 0, largest.width()),
                       std::clamp(Pixels(place.height), 0, largest.height()));
  }

  void PlaceLine(const frm::PlacedControl& place, const frm::Block& block, QWidget& widget) {
    auto& line = static_cast<QFrame&>(widget);
    const int x1 = Pixels(place.x1);
    const int y1 = Pixels(place.y1);
    const int x2 = Pixels(place.x2);
    const int y2 = Pixels(place.y2);
    const int thickness = std::clamp(IntOf(block, "BorderWidth", 1), 1, 64);
    if (y1 == y2) {
      line.setFrameShape(QFrame::HLine);
      line.setGeometry(std::min(x1, x2), y1 - thickness / 2, std::abs(x2 - x1), thickness);
    } else if (x1 == x2) {
      line.setFrameShape(QFrame::VLine);
      line.setGeometry(x1 - thickness / 2, std::min(y1, y2), thickness, std::abs(y2 - y1));
    } else {
      line.setFrameShape(QFrame::NoFrame);
      line.setGeometry(std::min(x1, x2), std::min(y1, y2), std::abs(x2 - x1) + 1,
                       std::abs(y2 - y1) + 1);
    }
  }

  // Tab order follows TabIndex; a label's mnemonic gives the focus to the control after it.
  void OrderTabs() {
    std::stable_sort(tab_order_.begin(), tab_order_.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    QWidget* previous = nullptr;
    for (const auto& [index, widget] : tab_order_) {
      if (widget->focusPolicy() == Qt::NoFocus) continue;
      if (previous != nullptr) QWidget::setTabOrder(previous, widget);
      previous = widget;
    }
    // For each place in the tab order, the first control after it that takes the focus: found
    // in one walk from the end, as a form may hold thousands of labels.
    std::vector<QWidget*> focus_after(tab_order_.size() + 1, nullptr);
    std::unordered_map<const QWidget*, std::size_t> place;
    for (std::size_t i = tab_order_.size(); i-- > 0;) {
      QWidget* widget = tab_order_[i].second;
      focus_after[i] = widget->focusPolicy() != Qt::NoFocus ? widget : focus_after[i + 1];
      place[widget] = i;
    }
    for (const auto& [label, block] : labels_) {
      if (!label->text().contains(QLatin1Char('&'))) continue;
      if (!FlagOf(*block, "UseMnemonic", true)) continue;  // every '&' is shown
      const auto self = place.find(label);
      if (self != place.end() && focus_after[self->second + 1] != nullptr) {
        label->setBuddy(focus_after[self->second + 1]);
      }
      // Without a control to focus Qt shows the caption as written: the host shows "&&" as
      // "&" and underlines nothing.
      if (label->buddy() == nullptr) label->setText(WithoutMnemonics(label->text()));
    }
  }

  void Place(QWidget& window, const frm::Block& form_block) {
    const int position = IntOf(form_block, "StartUpPosition", 3);
    QScreen* screen = QGuiApplication::primaryScreen();
    if ((position == 1 || position == 2) && screen != nullptr) {
      const QRect area = screen->availableGeometry();
      window.move(area.center() - QPoint(window.width() / 2, window.height() / 2));
    } else if (position == 0) {
      window.move(Pixels(NumberOf(form_block, "ClientLeft")),
                  Pixels(NumberOf(form_block, "ClientTop")));
    }
  }

  const frm::Document& document_;
  const frm::FormModel& model_;
  const frm::FormLayout& layout_;
  double tpp_;
  QWidget* window_ = nullptr;
  std::optional<QSize> largest_;  // of the window's desktop, read at the first control
  std::vector<const frm::Block*> blocks_;      // beside the model's controls
  std::vector<std::optional<Placed>> placed_;  // beside the model's controls; unset: no widget
  std::vector<std::pair<double, QWidget*>> tab_order_;
  std::vector<std::pair<QLabel*, const frm::Block*>> labels_;
};

double TwipsPerPixel(const WindowOptions& options) {
  double dpi = 96;
  if (options.dpi && *options.dpi > 0) {
    dpi = *options.dpi;
  } else if (QScreen* screen = QGuiApplication::primaryScreen()) {
    dpi = screen->logicalDotsPerInchX();
  }
  return 1440.0 / std::clamp(dpi, 24.0, 1440.0);
}

}  // namespace

std::expected<Window, std::string> BuildWindow(const frm::Document& document,
                                               std::string_view file_name,
                                               const WindowOptions& options) {
  if (QApplication::instance() == nullptr) {
    return std::unexpected(std::string(file_name) + ": a QApplication is needed for a window");
  }
  auto model = frm::BuildModel(document, file_name);
  if (!model) return std::unexpected(model.error().Message());
  // The controls take the places the host gives them at Load (docked bars, labels and combo
  // boxes that size themselves, grid columns), on the screen the in-memory runtime has. A form
  // saved minimized is built at the size it is restored to, and window_state() tells the
  // caller to show it minimized.
  const frm::FormLayout layout = frm::LayOutForm(*model);
  const frm::ScreenPixels design = DesignScreenOf(*model, options);
  auto stored = model->component_properties ? ReadStored(*model->component_properties, file_name)
                                            : DesignedProperties(*model, layout);
  if (!stored) return std::unexpected(stored.error());

  auto state = std::make_unique<Window::State>();
  state->twips_per_pixel = TwipsPerPixel(options);
  Builder builder(document, *model, layout, state->twips_per_pixel);
  QWidget* client = nullptr;
  state->window = builder.Run(client);
  state->window_state = model->window_state;
  const int extra_height = state->window->height() - client->height();
  const QSize largest = qt::LargestClient(*state->window);
  const OuterSizes outer = OuterSizesOf(*stored, *model, layout, state->twips_per_pixel, largest);
  const qt::MorphelSettings settings =
      SettingsOf(*stored, layout, extra_height, state->twips_per_pixel, design, outer, largest);
  // The window carries its component's properties, so a Designer file of it keeps them and
  // Attach on the loaded window gives the same layout.
  qt::StoreSettings(*state->window, settings, true);
  if (options.attach) {
    qt::AttachOptions attach;
    attach.settings = settings;
    // The outer sizes are the design's inner ones here: Attach gives them Qt's frame.
    attach.outer_sizes_are_inner = true;
    attach.store = options.store;
    attach.module = options.module;
    attach.product_name = options.product_name;
    state->attachment.emplace(qt::Attach(state->window.get(), std::move(attach)));
  }
  return Window(std::move(state));
}

std::expected<Window, std::string> BuildWindow(const std::filesystem::path& path,
                                               const WindowOptions& options) {
  auto document = frm::ReadDocument(path);
  if (!document) return std::unexpected(document.error().Message());
  return BuildWindow(*document, path.string(), options);
}

}  // namespace morphel::qtfrm
