#pragma once

#include <QImage>
#include <QList>
#include <QString>

#include "framework/Component.h"
#include "framework/Scheduler.h"

// Plays an embedded movie (an EmbeddedMovie class named by its source) in a
// loop while it is visible; the frames step on the application's scheduler.
class MovieLoader : public Component {
  Q_OBJECT
 public:
  explicit MovieLoader(QWidget* parent = nullptr);
  ~MovieLoader() override;

  QString source() const { return m_source; }
  // The class name of the movie; an unknown name shows nothing.
  void setSource(const QString& source);
  bool isLoaded() const { return !m_frames.isEmpty(); }
  bool isPlaying() const { return m_timer != 0; }
  int currentFrame() const { return m_frame; }
  int frameCount() const { return int(m_frames.size()); }
  QSize sizeHint() const override;

 protected:
  void showEvent(QShowEvent* e) override;
  void hideEvent(QHideEvent* e) override;
  void paintEvent(QPaintEvent* e) override;

 private:
  void play();
  void stop();

  QString m_source;
  QList<QImage> m_frames;
  QSize m_nominal;
  int m_interval = 100;
  int m_frame = 0;
  Scheduler::TimerId m_timer = 0;
};
