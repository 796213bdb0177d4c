#pragma once

#include <QPointer>

#include "framework/Scheduler.h"
#include "framework/SkinnableComponent.h"

class AlphaFade;

// A skinnable component that fades itself out 3000 ms after fadeOut(), back
// in on fadeIn(), and hides the pointer while it is faded out (showing it
// again when it leaves the stage or is destroyed meanwhile). The mode is
// fixed when its creation completes, from two flags set before then:
//  - isVisibleOnMouseMove: full-screen hiding; while the window is in full
//    screen, 3000 ms without a press, move, wheel turn or key anywhere in the
//    application fade it out, and any such input shows it again;
//  - else willListenToMouseEvent (the default): roll-over; the pointer
//    entering calls fadeIn() and leaving fadeOut(), while autoHide is true;
//  - else manual: only its owner's fadeIn(), fadeOut() and autoHide.
// The fades animate Component::setAlpha on the Scheduler.
class FadingComponent : public SkinnableComponent {
  Q_OBJECT
 public:
  static constexpr int FADE_OUT_DELAY = 3000;
  static constexpr int FULL_SCREEN_HIDE_CONTROL_DELAY = 3000;
  static constexpr int FADE_DURATION = 250;
  enum class Mode { Undecided, FullScreenHiding, RollOver, Manual };

  explicit FadingComponent(QWidget* parent = nullptr);
  ~FadingComponent() override;

  void fadeIn();
  void fadeOut();
  void setAutoHide(bool on);
  void setIsVisibleOnMouseMove(bool on) { m_visibleOnMouseMove = on; }
  void setWillListenToMouseEvent(bool on) { m_listenToMouse = on; }

  Mode mode() const { return m_mode; }
  // Whether it counts as shown (_onStage).
  bool isShown() const { return m_shown; }
  bool isFadeOutPending() const { return m_fadeOutTimer != 0; }
  bool isFullScreenPeriod() const { return m_fullScreen; }
  // The two fade effects (_fadein, _fadeout).
  AlphaFade* fadeInEffect() const { return m_fadeIn; }
  AlphaFade* fadeOutEffect() const { return m_fadeOut; }
  // True while this component keeps the pointer hidden.
  bool hidesPointer() const { return m_pointerHidden; }

 protected:
  void initializationComplete() override;
  void onRemovedFromStage() override;
  void enterEvent(QEnterEvent* e) override;
  void leaveEvent(QEvent* e) override;
  bool eventFilter(QObject* watched, QEvent* e) override;

 private:
  void hideNow();
  void showNow();
  void hidePointer();
  void showPointer();
  void onFullScreenChanged(bool on);
  void restartFullScreenTimer();

  AlphaFade* m_fadeIn;
  AlphaFade* m_fadeOut;
  Mode m_mode = Mode::Undecided;
  bool m_shown = true;
  bool m_autoHide = false;
  bool m_visibleOnMouseMove = false;
  bool m_listenToMouse = true;
  bool m_listening = false;
  bool m_fullScreen = false;
  bool m_pointerHidden = false;
  QPointer<QWidget> m_window;
  Scheduler::TimerId m_fadeOutTimer = 0;
  Scheduler::TimerId m_fullScreenTimer = 0;
};
