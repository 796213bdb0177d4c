#pragma once

#include <QImage>
#include <QList>
#include <QObject>
#include <QSize>

// A small looping animation packaged with the application: its frames, the
// time between them and its nominal size. Subclasses are named by style
// (registered with SkinRegistry) and played by MovieLoader.
class EmbeddedMovie : public QObject {
  Q_OBJECT
 public:
  using QObject::QObject;

  virtual QList<QImage> frames() const = 0;
  virtual int frameInterval() const = 0;
  virtual QSize nominalSize() const = 0;
};
