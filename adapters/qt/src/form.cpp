#include "morphel/qt/form.h"

#include <QEvent>
#include <QGuiApplication>
#include <QMdiSubWindow>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <algorithm>
#include <optional>

#include "control_list.h"
#include "form_members.h"
#include "frame.h"
#include "geometry_batch.h"
#include "mdi.h"
#include "morphel/engine/on_screen.h"
#include "qt_values.h"
#include "widget_port.h"

namespace morphel::qt {

namespace {

bool FrameKnownOf(const QWidget& window) {
  return ToldFrame(window).has_value();
}

QSize SizeOf(const QMargins& frame) {
  return {frame.left() + frame.right(), frame.top() + frame.bottom()};
}

}  // namespace

// Turns the widget's events into the host's Load and Resize.
class FormEventPump final : public QObject {
 public:
  explicit FormEventPump(Form::State& state) : state_(state) {}
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  Form::State& state_;
};

struct Form::State {
  Form* owner = nullptr;
  QPointer<QWidget> widget;
  std::unique_ptr<FormEventPump> pump;
  // Holds the controls' geometry while a Resize is dispatched.
  std::shared_ptr<GeometryBatch> batch;
  std::unique_ptr<ControlList> list;
  // The controls by name for ControlFor().
  engine::PortObjects objects;
  // The outer geometry last given while the frame was unknown: it went to the client geometry,
  // and goes to the frame once the window system tells the frame.
  std::optional<QRect> pending_frame;
  QSize frame_size{0, 0};  // the last frame measured
  // The window system tells a frame without an event to the widget: it is looked for a while.
  QTimer frame_watch;
  int watch_ticks = 0;
  int stable_ticks = 0;
  engine::WindowSize min_outer, max_outer;

  void NoteOuterWrite();
  void TrackFrame();
  void WatchFrame();
  void ApplyLimits();

  // Raises Resize for a change of the size or of being minimized (Qt repeats sizes: a show
  // after a hide, the window system's confirmation of a state), holding the controls' geometry.
  void RaiseResize() {
    const GeometryBatch::Scope holding(*batch);
    owner->RaiseResizeIfChanged(widget->width(), widget->height(), widget->isMinimized() ? 1 : 0);
  }
};

void Form::State::NoteOuterWrite() {
  if (FrameKnownOf(*widget)) {
    pending_frame.reset();
  } else {
    pending_frame = OuterGeometry(*widget);
    stable_ticks = 0;
    WatchFrame();
  }
}

void Form::State::WatchFrame() {
  constexpr int kTickMs = 10;
  constexpr int kTicks = 500;  // a window system that has not framed a window in 5 s never does
  if (!widget->isVisible() || (FrameKnownOf(*widget) && !pending_frame)) return;
  watch_ticks = kTicks;
  if (!frame_watch.isActive()) frame_watch.start(kTickMs);
}

void Form::State::TrackFrame() {
  QWidget& window = *widget;
  const auto frame = ToldFrame(window);
  if (!frame) return;
  const QMdiSubWindow* sub = qobject_cast<QMdiSubWindow*>(&window);
  const QSize measured = sub != nullptr ? SubWindowFrame(*sub) : SizeOf(*frame);
  if (measured != frame_size) {
    frame_size = measured;
    ApplyLimits();
  }
  if (!pending_frame) return;
  if (WindowStateOf(window) != host::kWindowNormal) {
    pending_frame.reset();
    return;
  }
  // While the window manager settles the frame it may still answer older requests, and Qt may
  // report the frame changing: the geometry is set again until the window has stayed where it was
  // asked to be for a second without a word from the window system.
  constexpr int kStableTicks = 100;
  const QRect target = *pending_frame;
  const QRect client = target.marginsRemoved(*frame);
  // QWidget may believe a size that the window system has since changed back: both must agree.
  QWindow* handle = window.windowHandle();
  if (window.geometry() == client && handle->geometry() == client) {
    if (++stable_ticks >= kStableTicks) pending_frame.reset();
    return;
  }
  stable_ticks = 0;
  window.setGeometry(client);
  if (handle->geometry() != client) handle->setGeometry(client);
}

void Form::State::ApplyLimits() {
  QWidget& window = *widget;
  const QSize cap = LargestClient(window);
  const engine::SizeLimits limits =
      engine::ClientLimits(min_outer, max_outer, {frame_size.width(), frame_size.height()},
                           {cap.width(), cap.height()}, QWIDGETSIZE_MAX);
  const QSize minimum(limits.minimum.width, limits.minimum.height);
  const QSize maximum(limits.maximum.width, limits.maximum.height);
  if (window.minimumSize() != minimum) window.setMinimumSize(minimum);
  if (window.maximumSize() != maximum) window.setMaximumSize(maximum);
}

bool FormEventPump::eventFilter(QObject* watched, QEvent* event) {
  if (watched != state_.widget) return false;
  const auto type = event->type();
  if (type != QEvent::Show && type != QEvent::Resize && type != QEvent::WindowStateChange &&
      type != QEvent::Move) {
    return false;
  }
  // A handler may drop the last reference to the form (an application that detaches Morphel
  // from its ResizeComplete): the form, and this filter, then go when the dispatch is over.
  const auto keep_alive = state_.owner->weak_from_this().lock();
  if (type == QEvent::Move || type == QEvent::Resize) state_.stable_ticks = 0;
  state_.TrackFrame();
  if (type == QEvent::Show) state_.WatchFrame();
  if (type == QEvent::Move) return false;
  // Qt delivers the first size before the first Show; the host raises Load first and then
  // the Resize that every shown form gets. Minimizing and restoring keep the size, so Qt sends
  // no Resize; the host raises one.
  if (type == QEvent::Show && !state_.owner->loaded()) state_.owner->RaiseLoad();
  if (state_.owner->loaded()) state_.RaiseResize();
  return false;
}

Form::Form(QWidget* widget) : state_(std::make_unique<State>()) {
  // A child form is its sub-window, which frames the widget designed for it.
  if (QMdiSubWindow* sub = SubWindowFor(widget)) widget = sub;
  state_->owner = this;
  state_->widget = widget;
  state_->pump = std::make_unique<FormEventPump>(*state_);
  state_->batch = std::make_shared<GeometryBatch>(widget);
  state_->list = std::make_unique<ControlList>(*this, state_->batch);
  if (widget == nullptr) return;
  widget->installEventFilter(state_->pump.get());
  QObject::connect(&state_->frame_watch, &QTimer::timeout, [this] {
    const auto keep_alive = weak_from_this().lock();
    if (!state_->widget || --state_->watch_ticks <= 0) {
      state_->frame_watch.stop();
      return;
    }
    state_->TrackFrame();
    if (!state_->widget || (FrameKnownOf(*state_->widget) && !state_->pending_frame)) {
      state_->frame_watch.stop();
    }
  });
  // A window shown before it became a form has had its Load.
  if (widget->isVisible()) MarkLoaded(widget->width(), widget->height(), widget->isMinimized());
}

Form::~Form() {
  if (state_->widget) state_->widget->removeEventFilter(state_->pump.get());
}

QWidget* Form::widget() const {
  return state_->widget.data();
}

bool Form::Alive() const {
  return state_->widget != nullptr;
}

bool Form::IsMDI() const {
  return state_->widget && MdiAreaOf(*state_->widget);
}

void Form::HandlerFailed(std::string_view what) {
  qWarning("morphel: a form event handler failed: %.*s", static_cast<int>(what.size()),
           what.data());
}

QWidget* Form::client() const {
  return state_->widget ? &ClientOf(*state_->widget) : nullptr;
}

host::Status Form::SetOuter(const engine::WindowRect& rect, bool move) {
  QWidget& form = *state_->widget;
  const QRect outer = ToQRect(rect);
  if (move && BelowTheWindowsMinimum(form, outer)) return host::Fail(host::kInvalidPropertyValue);
  SetOuterGeometry(form, outer);
  state_->NoteOuterWrite();
  return {};
}

engine::WindowSize Form::ClientSize() const {
  const QWidget* inner = client();
  return inner != nullptr ? engine::WindowSize{inner->width(), inner->height()}
                          : engine::WindowSize{};
}

// As measured, or, while the window system has not told it yet (a window system that frames a
// window after its show), the last one measured.
engine::WindowFrame Form::Frame() const {
  QSize size = state_->frame_size;
  const bool known = !state_->widget || FrameKnownOf(*state_->widget);
  if (const auto* sub = qobject_cast<QMdiSubWindow*>(state_->widget.data())) {
    size = SubWindowFrame(*sub);
  } else if (const auto frame = state_->widget ? ToldFrame(*state_->widget) : std::nullopt) {
    size = SizeOf(*frame);
  }
  return {size.width(), size.height(), known};
}

bool Form::Shown() const {
  return state_->widget && state_->widget->isVisible();
}

void Form::KeepClientGeometry() {
  state_->pending_frame.reset();
}

void Form::SetOuterLimits(engine::WindowSize minimum, engine::WindowSize maximum) {
  state_->min_outer = minimum;
  state_->max_outer = maximum;
  if (!state_->widget) return;
  if (FrameKnownOf(*state_->widget)) {
    const engine::WindowFrame frame = Frame();
    state_->frame_size = {frame.width, frame.height};
  }
  state_->ApplyLimits();
}

void Form::ApplyHeldGeometry() {
  state_->batch->Apply();
}

host::ObjectPtr Form::ControlFor(QWidget* child) {
  if (child == nullptr) return nullptr;
  return state_->objects.For(state_->list->PortFor(child));
}

std::vector<std::shared_ptr<engine::ControlPort>> Form::ControlPorts() {
  if (!state_->widget) return {};
  return state_->list->Of(ClientOf(*state_->widget));
}

std::shared_ptr<Form> MakeForm(QWidget* widget) {
  return std::make_shared<Form>(widget);
}

}  // namespace morphel::qt
