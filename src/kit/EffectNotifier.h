#pragma once

#include <QObject>
#include <QPointer>

class QWidget;

// Where animations and view transitions announce themselves to what floats
// above the application (the native text inputs), and the view navigator's
// shared switch that holds its transitions back.
//
// An effect (a fade, a slide, a move of a widget) reports its start and end
// with its target widget; the view navigator reports that it is about to
// animate a change of view (viewTransitionPrepare) and that the transition
// ended, and consults transitionsSuspended() before it starts animating.
class EffectNotifier : public QObject {
  Q_OBJECT

 public:
  static EffectNotifier& instance();

  void reportEffectStart(QWidget* target) { emit effectStarted(target); }
  void reportEffectEnd(QWidget* target) { emit effectEnded(target); }
  void reportViewTransitionPrepare(QWidget* navigator) { emit viewTransitionPrepare(navigator); }
  void reportViewTransitionEnd(QWidget* navigator) { emit viewTransitionEnd(navigator); }

  // The navigator's switch shared by all text inputs: while suspended, view
  // transitions wait; resuming lets a waiting transition go on.
  bool transitionsSuspended() const { return m_suspended; }
  void setTransitionsSuspended(bool suspended);

 signals:
  void effectStarted(QWidget* target);
  void effectEnded(QWidget* target);
  void viewTransitionPrepare(QWidget* navigator);
  void viewTransitionEnd(QWidget* navigator);
  void transitionsSuspendedChanged(bool suspended);

 private:
  EffectNotifier() = default;
  bool m_suspended = false;
};
