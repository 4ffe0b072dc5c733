#pragma once
// Qt's queue of posted events, kept short while a window of many widgets is built, shown and
// destroyed: Qt walks the whole queue to merge a layout request into one already queued and to
// drop the events of a widget destroyed with events still queued, so a long queue makes those
// steps cost the number of widgets each.

class QWidget;

namespace morphel::tool {

// Delivers what Qt has posted so far (each new widget posts its polish request).
void DeliverPostedEvents();

// Delivers them also when `window` is shown or resized, before its component's pass: each child
// shown posts a request to paint it, and each font the pass changes a layout request.
void DeliverPostedEventsBeforePasses(QWidget& window);

}  // namespace morphel::tool
