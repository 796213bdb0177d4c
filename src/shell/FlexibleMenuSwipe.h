#pragma once

#include <QObject>
#include <QPointF>
#include <QPointer>

class QWidget;

// Our own swipe recogniser: a press and release (mouse or touch) on a window,
// travelling mostly sideways by at least MIN_DISTANCE, is a swipe with the
// horizontal offset 1 (towards the right) or -1 (towards the left).
// It listens only between start() and stop().
class FlexibleMenuSwipe : public QObject {
  Q_OBJECT
 public:
  static constexpr int MIN_DISTANCE = 30;

  explicit FlexibleMenuSwipe(QObject* parent = nullptr);
  ~FlexibleMenuSwipe() override;

  // Listens for swipes on the window of stage.
  void start(QWidget* stage);
  void stop();
  bool isListening() const { return m_listening; }

 signals:
  void swipe(int offsetX);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void pressAt(const QPointF& global);
  void releaseAt(const QPointF& global);

  QPointer<QWidget> m_stage;
  QPointF m_pressAt;
  bool m_pressed = false;
  bool m_listening = false;
};
