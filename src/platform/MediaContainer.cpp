/*
 * Paints the current frame of each held element, centred over black by its scale mode. A new frame
 * leads through onFrame() to a repaint request, and paintEvent() then fetches the frame, draws it
 * and records where it went. That recorded place lets the next frame repaint only the picture's
 * area. Elements can leave by removal or by being destroyed, so the list is swept in both cases.
 */
#include "platform/MediaContainer.h"

#include <QPaintEvent>
#include <QPainter>

#include "platform/MediaElement.h"

MediaContainer::MediaContainer(QWidget* parent) : QWidget(parent) {
  setAttribute(Qt::WA_TransparentForMouseEvents);
  setObjectName(QStringLiteral("mediaContainer"));
}

// Without the disconnect, their destroyed signal would run the handler from addMediaElement() on a
// list that no longer exists.
MediaContainer::~MediaContainer() {
  // Elements may be children of the container: they go after this body.
  for (const Held& h : m_elements)
    if (h.element) disconnect(h.element, nullptr, this, nullptr);
  m_elements.clear();
}

void MediaContainer::addMediaElement(MediaElement* element) {
  // Adding an element twice would connect its signals twice and paint it twice.
  if (!element || containsMediaElement(element)) return;
  m_elements.append(Held{element, 0, {}});
  connect(element, &MediaElement::frameChanged, this, [this, element] { onFrame(element); });
  connect(element, &MediaElement::scaleModeChanged, this, qOverload<>(&QWidget::update));
  // The held pointer already reads as null when this arrives, so the sweep looks for null entries
  // and not for the element.
  connect(element, &QObject::destroyed, this, [this] {
    m_elements.removeIf([](const Held& h) { return !h.element; });
    update();
  });
  update();
}

void MediaContainer::removeMediaElement(MediaElement* element) {
  if (!element) return;
  const qsizetype before = m_elements.size();
  m_elements.removeIf([element](const Held& h) { return h.element == element || !h.element; });
  if (m_elements.size() == before) return;
  disconnect(element, nullptr, this, nullptr);
  update();
}

bool MediaContainer::containsMediaElement(const MediaElement* element) const {
  for (const Held& h : m_elements)
    if (h.element == element) return true;
  return false;
}

QList<MediaElement*> MediaContainer::mediaElements() const {
  QList<MediaElement*> out;
  for (const Held& h : m_elements)
    if (h.element) out << h.element.data();
  return out;
}

// For a 1600x900 picture in an 800x600 area at 0,0, Letterbox gives 800x450 at y 75, Zoom 1066x600
// at x -133, and None the full size at -400,-150, cut off by the edges. No picture gives an empty
// rectangle.
QRect MediaContainer::placePicture(const QSize& picture, const QRect& area, MediaScaleMode mode) {
  if (picture.isEmpty() || area.isEmpty()) return {};
  QSize size = picture;
  switch (mode) {
    case MediaScaleMode::None: break;
    case MediaScaleMode::Stretch: return area;
    case MediaScaleMode::Letterbox: size = picture.scaled(area.size(), Qt::KeepAspectRatio); break;
    case MediaScaleMode::Zoom: size = picture.scaled(area.size(), Qt::KeepAspectRatioByExpanding); break;
  }
  QRect r(QPoint(0, 0), size);
  // Centre on whole pixels the same way for both sides.
  r.moveTopLeft(QPoint(area.x() + (area.width() - size.width()) / 2, area.y() + (area.height() - size.height()) / 2));
  return r;
}

QRect MediaContainer::pictureRect(const MediaElement* element) const {
  if (!element) return {};
  const QImage frame = element->currentFrame();
  return placePicture(frame.size(), rect(), element->scaleMode());
}

// The rectangle is compared with the one last painted; if it moved or changed size, the whole
// widget is repainted so that the bars cover the old place.
void MediaContainer::onFrame(MediaElement* element) {
  for (Held& h : m_elements) {
    if (h.element != element) continue;
    const QRect r = pictureRect(element);
    // Only the picture's area changes, unless its place moved.
    if (r != h.lastRect) update();
    else update(r);
  }
}

void MediaContainer::paintEvent(QPaintEvent* e) {
  if (m_elements.isEmpty()) return;
  ++m_paints;
  QPainter p(this);
  // Elements paint in the order they were added, and the bars of a later one cover what earlier
  // ones drew around its picture.
  for (Held& h : m_elements) {
    if (!h.element) continue;
    const QImage frame = h.element->currentFrame();
    const QRect r = placePicture(frame.size(), rect(), h.element->scaleMode());
    // The bars around the picture (and everything while there is none).
    const QRegion bars = QRegion(e->rect()) - QRegion(r);
    for (const QRect& b : bars) p.fillRect(b, Qt::black);
    if (r.isEmpty()) continue;
    // At equal size the frame is drawn without scaling.
    if (r.size() == frame.size()) p.drawImage(r.topLeft(), frame);
    else p.drawImage(r, frame);
    h.lastRect = r;
    const quint64 n = h.element->frameNumber();
    // A repaint of the same frame, as after the widget was uncovered, is not counted: frame 7
    // painted twice emits pictureShown once.
    if (n != h.lastDrawn) {
      h.lastDrawn = n;
      ++m_picturesShown;
      emit pictureShown();
    }
  }
}
