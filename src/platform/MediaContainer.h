#pragma once

#include <QList>
#include <QPointer>
#include <QWidget>

#include "platform/MediaScaleMode.h"

class MediaElement;

// The surface that draws media elements: our own widget, meant for the
// application root's lowest layer (LayerHost::MediaDepth, full size, click
// through), beneath the whole user interface. While it holds an element it
// fills itself black and draws the element's current picture by the
// element's scale mode; each new picture repaints only the picture's
// rectangle, drawing the decoded image itself (no copy per paint).
class MediaContainer : public QWidget {
  Q_OBJECT
 public:
  explicit MediaContainer(QWidget* parent = nullptr);
  ~MediaContainer() override;

  void addMediaElement(MediaElement* element);
  void removeMediaElement(MediaElement* element);
  bool containsMediaElement(const MediaElement* element) const;
  QList<MediaElement*> mediaElements() const;

  // Where an element's picture is drawn now (empty without a picture).
  QRect pictureRect(const MediaElement* element) const;
  // Pictures drawn since the container was made (each new picture counts
  // once, however often it is painted).
  quint64 picturesShown() const { return m_picturesShown; }
  // Paint passes (for measurement).
  quint64 paintCount() const { return m_paints; }

  static QRect placePicture(const QSize& picture, const QRect& area, MediaScaleMode mode);

 signals:
  void pictureShown();

 protected:
  void paintEvent(QPaintEvent* e) override;

 private:
  struct Held {
    QPointer<MediaElement> element;
    quint64 lastDrawn = 0;
    QRect lastRect;
  };
  void onFrame(MediaElement* element);

  QList<Held> m_elements;
  quint64 m_picturesShown = 0;
  quint64 m_paints = 0;
};
