#pragma once

#include <QPointer>

#include "player/VideoPlayerControlBar_Core.h"

// The mobile player's bar: it seeks only when the seek thumb is let go at
// another value than where it was pressed, and keeps the thumb still while
// it is held (a press on the track alone does not seek; the next time
// update puts the thumb back). Its skin may hold a group castButtonHolder
// for the cast button and a factory castButtonFactory that makes one.
class OptimisedVideoPlayerControlBar : public VideoPlayerControlBar_Core {
  Q_OBJECT
 public:
  explicit OptimisedVideoPlayerControlBar(QWidget* parent = nullptr);

  bool isOnThumbPress() const { return _isOnThumbPress; }
  double lastValueBeforePress() const { return _lastValueBeforePress; }
  QWidget* castButtonHolder() const;
  // The cast button, made once from castButtonFactory into castButtonHolder
  // (id "castButton"); nullptr when the skin lacks either.
  QWidget* addCastDeviceButton();
  QWidget* castButton() const { return m_castButton; }

 protected:
  void partAdded(const QString& name, QObject* instance) override;
  void onCurrentTimeChange(double seconds) override;
  void onSeek() override;

 private:
  bool _isOnThumbPress = false;
  double _lastValueBeforePress = 0;
  QPointer<QWidget> m_castButton;
};
