/*
 * Fades a component out and in and hides the pointer along with it. When creation completes, the
 * mode is chosen from the two flags; from then on roll-over events, full-screen inactivity or the
 * owner's calls lead to hideNow and showNow, which keep the fades, the pointer and m_shown in
 * step. Two separate timers end in hideNow, one started by fadeOut and one by full screen.
 */
#include "player/FadingComponent.h"

#include <QApplication>
#include <QEvent>
#include <QGuiApplication>

#include "kit/AlphaFade.h"

FadingComponent::FadingComponent(QWidget* parent)
    : SkinnableComponent(parent),
      m_fadeIn(new AlphaFade(this, 1.0, FADE_DURATION, this)),
      m_fadeOut(new AlphaFade(this, 0.0, FADE_DURATION, this)) {}

FadingComponent::~FadingComponent() {
  Scheduler::instance().cancel(m_fadeOutTimer);
  Scheduler::instance().cancel(m_fullScreenTimer);
  if (m_fullScreen) qApp->removeEventFilter(this);
  // The override cursor belongs to the whole application, so a pointer hidden here would stay
  // hidden after this component is gone.
  showPointer();
}

void FadingComponent::initializationComplete() {
  SkinnableComponent::initializationComplete();
  m_listening = true;
  if (m_visibleOnMouseMove) {
    m_mode = Mode::FullScreenHiding;
    m_shown = isVisible() || !isHidden();
    m_window = window();
    if (m_window) {
      m_window->installEventFilter(this);
      // A window that is already in full screen sends no state change, so the period is started by
      // hand.
      if (m_window->isFullScreen()) onFullScreenChanged(true);
    }
  } else if (m_listenToMouse) {
    m_mode = Mode::RollOver;
  } else {
    m_mode = Mode::Manual;
  }
}

void FadingComponent::onRemovedFromStage() {
  SkinnableComponent::onRemovedFromStage();
  // The mode's listeners go; so does a hidden pointer.
  m_listening = false;
  if (m_window) m_window->removeEventFilter(this);
  showPointer();
}

void FadingComponent::fadeIn() {
  if (!m_shown) {
    showNow();
    return;
  }
  // While shown, fading in just takes back a pending fade-out; the full-screen timer runs on.
  if (m_fadeOutTimer) {
    Scheduler::instance().cancel(m_fadeOutTimer);
    m_fadeOutTimer = 0;
  }
}

void FadingComponent::fadeOut() {
  if (!m_shown) return;
  // Restarts the delay: calls at 0 and 1000 ms lead to one hide, at 4000 ms.
  Scheduler::instance().cancel(m_fadeOutTimer);
  m_fadeOutTimer = Scheduler::instance().after(FADE_OUT_DELAY, [this] {
    m_fadeOutTimer = 0;
    hideNow();
  }, this);
}

void FadingComponent::setAutoHide(bool on) {
  m_autoHide = on;
  if (on) fadeOut();
  else fadeIn();
}

void FadingComponent::hideNow() {
  hidePointer();
  m_fadeIn->stop();
  m_fadeOut->play();
  // False from the start of the fade, not its end, so input during its 250 ms already calls
  // showNow and turns it round.
  m_shown = false;
}

void FadingComponent::showNow() {
  showPointer();
  m_fadeOut->stop();
  m_fadeIn->play();
  m_shown = true;
}

void FadingComponent::hidePointer() {
  // Qt stacks override cursors; the flag pairs one set with one restore, so repeated hides leave
  // no extra entry behind.
  if (m_pointerHidden) return;
  m_pointerHidden = true;
  QGuiApplication::setOverrideCursor(Qt::BlankCursor);
}

void FadingComponent::showPointer() {
  if (!m_pointerHidden) return;
  m_pointerHidden = false;
  QGuiApplication::restoreOverrideCursor();
}

void FadingComponent::enterEvent(QEnterEvent* e) {
  SkinnableComponent::enterEvent(e);
  if (m_listening && m_mode == Mode::RollOver && m_autoHide) fadeIn();
}

void FadingComponent::leaveEvent(QEvent* e) {
  SkinnableComponent::leaveEvent(e);
  if (m_listening && m_mode == Mode::RollOver && m_autoHide) fadeOut();
}

void FadingComponent::onFullScreenChanged(bool on) {
  if (on == m_fullScreen) return;
  m_fullScreen = on;
  if (on) {
    qApp->installEventFilter(this);
    restartFullScreenTimer();
    return;
  }
  qApp->removeEventFilter(this);
  Scheduler::instance().cancel(m_fullScreenTimer);
  m_fullScreenTimer = 0;
  if (!m_shown) showNow();
}

void FadingComponent::restartFullScreenTimer() {
  Scheduler::instance().cancel(m_fullScreenTimer);
  m_fullScreenTimer = Scheduler::instance().after(FULL_SCREEN_HIDE_CONTROL_DELAY, [this] {
    m_fullScreenTimer = 0;
    hideNow();
  }, this);
}

bool FadingComponent::eventFilter(QObject* watched, QEvent* e) {
  if (watched == m_window && e->type() == QEvent::WindowStateChange && m_listening &&
      m_mode == Mode::FullScreenHiding) {
    onFullScreenChanged(m_window->isFullScreen());
  } else if (m_fullScreen) {
    switch (e->type()) {
      case QEvent::MouseButtonPress:
      case QEvent::MouseMove:
      case QEvent::Wheel:
      case QEvent::KeyPress:
        // Each input arrives at several objects on its way: count it once.
        if (watched->isWidgetType() && static_cast<QWidget*>(watched)->window() == m_window) {
          if (!m_shown) showNow();
          restartFullScreenTimer();
        }
        break;
      default: break;
    }
  }
  // Input is watched and passed on, so the widgets beneath still get it.
  return SkinnableComponent::eventFilter(watched, e);
}
